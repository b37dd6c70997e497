#!/usr/bin/env bash
# Sets up a Debian machine for Penmark, builds it, and either starts it or runs every test.
#   scripts/dev.sh run    install what is missing, build, start Penmark
#   scripts/dev.sh test   install what is missing, build, run all tests
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
mode=${1:-run}

install_missing() {
    local wanted missing=()
    wanted=$(grep -v -E '^\s*(#|$)' "$top/scripts/debian-packages.txt")
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_penmark() {
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build"
}

install_missing
build_penmark
case "$mode" in
    run)
        exec "$build/penmark" "${@:2}"
        ;;
    test)
        cd "$build"
        ctest --output-on-failure --timeout 600 -j"$(nproc)"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
