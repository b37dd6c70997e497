#!/usr/bin/env bash
# Sets up a Debian machine for Penmark, builds it, and either starts it or runs every test.
#   scripts/dev.sh run    install what is missing, build, start Penmark
#   scripts/dev.sh test   install what is missing, build, run all tests, then run them
#                         again in a build with AddressSanitizer and UndefinedBehaviorSanitizer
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

run_tests() {
    (cd "$1" && ctest --output-on-failure --timeout 900 -j"$(nproc)")
}

# The same tests in a second build folder, with the sanitizers watching every test.
sanitized_tests() {
    local asan="$top/build-asan"
    cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPENMARK_SANITIZE=ON >/dev/null
    cmake --build "$asan"
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$asan"
}

install_missing
build_penmark
case "$mode" in
    run)
        exec "$build/penmark" "${@:2}"
        ;;
    test)
        run_tests "$build"
        sanitized_tests
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
