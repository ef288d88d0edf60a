#!/usr/bin/env bash
# Runs ./test on Debian 13 (Qt 6.8, ffmpeg 7.1) in a chroot, from this machine.
#
#   scripts/test-debian13.sh [--root DIR] [--fresh] [SOURCE]
#
# --root DIR  where the chroot lives (default /var/tmp/ostrevan-debian13); made
#             with debootstrap when it does not hold a system yet, reused otherwise
# --fresh     build from nothing instead of reusing the chroot's last build
# SOURCE      a path or URL to clone (default: the repository this script is in,
#             at its HEAD; uncommitted changes are not part of the run)
#
# The project is cloned into the chroot at /root/ostrevan and ./test runs there,
# so its own scripts install what it needs with apt-get, as on a fresh machine.
# The log is kept in the chroot as /root/test-debian13.log. Needs root (or sudo).
set -euo pipefail

root=/var/tmp/ostrevan-debian13
fresh=no
source=
while [ $# -gt 0 ]; do
    case $1 in
    --root) root=$2; shift 2 ;;
    --fresh) fresh=yes; shift ;;
    -h | --help) sed -n '2,15s/^# \{0,1\}//p' "$0"; exit 0 ;;
    -*) echo "Unknown option: $1" >&2; exit 2 ;;
    *) source=$1; shift ;;
    esac
done

if [ "$(id -u)" -ne 0 ]; then
    again=(--root "$root")
    [ "$fresh" = yes ] && again+=(--fresh)
    exec sudo "$0" "${again[@]}" ${source:+"$source"}
fi

here=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "$source" ]; then
    source=$here
    commit=$(git -C "$here" rev-parse HEAD)
else
    commit=$(git ls-remote "$source" HEAD | cut -f1)
fi
root=$(realpath -m "$root")
case $root/ in
"$here"/*) echo "The chroot must lie outside the repository: $root" >&2; exit 2 ;;
esac


need() { # command, package
    command -v "$1" >/dev/null && return 0
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$2"
}

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" || true
    done
}
trap cleanup EXIT

mount_into() { # what, where in the chroot
    mountpoint -q "$root$2" && return 0
    mkdir -p "$root$2"
    mount --rbind "$1" "$root$2"
    mount --make-rslave "$root$2"
    mounted+=("$root$2")
}

need git git
if [ ! -x "$root/usr/bin/apt-get" ]; then
    need debootstrap debootstrap
    mirror=$("$here/scripts/debian-mirror.sh")
    echo "Making a Debian 13 system in $root from $mirror"
    debootstrap --variant=minbase trixie "$root" "$mirror"
fi
# No services start inside the chroot while packages are installed.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mount_into /proc /proc
mount_into /sys /sys
mount_into /dev /dev

clone=$root/root/ostrevan
if [ -d "$clone/.git" ]; then
    git -C "$clone" remote set-url origin "$source"
    git -C "$clone" fetch --quiet origin '+refs/heads/*:refs/remotes/origin/*'
else
    rm -rf "$clone"
    git clone --quiet --no-hardlinks "$source" "$clone"
fi
# Only changed files get new times, so the kept build stays incremental.
git -C "$clone" checkout --quiet --force --detach "$commit"
git -C "$clone" clean --quiet -ffdx
[ "$fresh" = yes ] && rm -rf "$root/root/ostrevan-build" "$root/root/ostrevan-build-sanitize"

log=$root/root/test-debian13.log
echo "Running ./test on Debian 13 at $(git -C "$clone" log -1 --format='%h %s')"
status=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    OSTREVAN_BUILD_DIR=/root/ostrevan-build \
    /bin/bash -c 'cd /root/ostrevan && ./test' 2>&1 | tee "$log" || status=$?

echo
if [ "$status" -eq 0 ]; then
    echo "PASS: ./test passed on Debian 13 (log: $log)"
else
    echo "FAIL: ./test failed on Debian 13 with status $status (log: $log)"
    grep -E '^[[:space:]]*[0-9]+ - .*\((Failed|Subprocess|Timeout|Not Run|SEGFAULT|Exception)' "$log" |
        awk '!seen[$0]++' || true
fi
exit "$status"
