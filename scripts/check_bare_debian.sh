#!/usr/bin/env bash
# Runs the README's test command on a bare Debian root, as a new user's machine would have it:
# a copy of ROOT (a folder or a tar of a `debootstrap` root, left untouched) with nothing in it but
# a clone of this repository's HEAD. Everything else must come from scripts/dev.sh.
#   scripts/check_bare_debian.sh [--cpus LIST] [--keep] ROOT
#     --cpus LIST  run on these CPUs only (taskset syntax, e.g. 0-5), on a machine shared with others
#     --keep       leave the copy of the root in place afterwards (its path is printed)
# Make a root once with: debootstrap bookworm ROOT http://deb.debian.org/debian
# Needs root (chroot, mount). Only committed work is checked: the clone is of HEAD.
set -euo pipefail

usage() {
    echo "usage: $0 [--cpus LIST] [--keep] ROOT_TARBALL_OR_DIR" >&2
    exit 2
}

cpus="" keep=0
while [ $# -gt 1 ]; do
    case "$1" in
        --cpus) cpus=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        *) usage ;;
    esac
done
[ $# -eq 1 ] || usage
source_root=$1

if [ "$(id -u)" -ne 0 ]; then
    echo "$0: chroot and mount need root; run it again with sudo." >&2
    exit 1
fi
[ -e "$source_root" ] || { echo "$0: no such root: $source_root" >&2; exit 1; }

top=$(cd "$(dirname "$0")/.." && pwd)
head=$(git -C "$top" rev-parse HEAD)
[ -z "$(git -C "$top" status --porcelain)" ] || echo "Note: uncommitted changes are not checked; HEAD is $head."

work=$(mktemp -d "${TMPDIR:-/var/tmp}/penmark_bare_debian.XXXXXX")
root="$work/root"
mounted=()

cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" || umount -l "${mounted[i]}" || true
    done
    if [ "$keep" -eq 1 ]; then
        echo "The root is kept in $root"
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT

mount_in_root() {   # TYPE-OR---bind SOURCE TARGET
    if [ "$1" = --bind ]; then mount --bind "$2" "$root$3"; else mount -t "$1" "$2" "$root$3"; fi
    mounted+=("$root$3")
}

mkdir -p "$root"
if [ -d "$source_root" ]; then
    cp -a "$source_root/." "$root/"
else
    tar -C "$root" -xf "$source_root"
fi

# The machine's own package sources, and its name server.
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    rm -f "$root/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mount_in_root proc proc /proc
mount_in_root sysfs sysfs /sys
mount_in_root --bind /dev /dev
mount_in_root --bind /dev/pts /dev/pts

git clone -q "$top" "$root/root/penmark"
git -C "$root/root/penmark" checkout -q --detach "$head"

limit=()
[ -z "$cpus" ] || limit=(taskset -c "$cpus")
echo "Checking $head in a bare root at $root"
started=$(date +%s)
status=0
"${limit[@]}" chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -lc 'cd ~/penmark && scripts/dev.sh test' || status=$?
elapsed=$(($(date +%s) - started))
printf 'scripts/dev.sh test %s after %d min %d s\n' "$([ $status -eq 0 ] && echo passed || echo "failed ($status)")" \
    $((elapsed / 60)) $((elapsed % 60))
exit $status
