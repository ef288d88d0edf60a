# shellcheck shell=bash
# Sourced by the record.sh scripts beside it: the ffmpeg builds that
# recordings are made with besides this machine's own (5.1, /usr/bin).
#   4.1  the npm package @ffmpeg-installer/linux-x64, installed into
#        $FFMPEG41_DIR (default /work/ffmpeg41) when missing. It has no ffprobe.
#   7.1  Debian 13's, in a chroot at $TRIXIE_ROOT (default /work/chroots/trixie),
#        made with `debootstrap --variant=minbase trixie` from the mirror this
#        machine's apt uses when missing, then `apt-get install ffmpeg` inside.
# Whatever is mounted for them is unmounted when the script exits.

data_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ffmpeg41_dir=${FFMPEG41_DIR:-/work/ffmpeg41}
ffmpeg41=$ffmpeg41_dir/node_modules/@ffmpeg-installer/linux-x64/ffmpeg
trixie=${TRIXIE_ROOT:-/work/chroots/trixie}
# Every version runs with the same small environment, so that nothing of the
# caller's (locale, home) shows in what it prints.
# shellcheck disable=SC2034 # used by the scripts that source this one
clean_env=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/tmp)

mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
}
trap cleanup EXIT

mount_once() { # mountpoint, mount arguments...
    local at=$1
    shift
    mountpoint -q "$at" && return 0
    mkdir -p "$at"
    mount "$@" "$at"
    mounted+=("$at")
}

setup_41() {
    if [ ! -x "$ffmpeg41" ]; then
        mkdir -p "$ffmpeg41_dir"
        npm install --no-save --prefix "$ffmpeg41_dir" @ffmpeg-installer/linux-x64@4.1.0
        chmod +x "$ffmpeg41" # npm may skip the package's own chmod script
    fi
}

# The chroot sees the working folder at the same path, so that every version's
# output names the same files.
setup_71() { # working folder
    local work=$1
    [ "$(id -u)" -eq 0 ] || { echo "record.sh: 7.1 runs in a chroot: run as root" >&2; exit 1; }
    if [ ! -x "$trixie/usr/bin/apt-get" ]; then
        command -v debootstrap >/dev/null || { apt-get update && apt-get install -y debootstrap; }
        debootstrap --variant=minbase trixie "$trixie" "$("$data_dir/../../scripts/debian-mirror.sh")"
    fi
    mount_once "$trixie/proc" --bind /proc
    mount_once "$trixie/sys" --bind /sys
    mount_once "$trixie/dev" --bind /dev
    if [ ! -x "$trixie/usr/bin/ffprobe" ]; then
        chroot "$trixie" apt-get update
        chroot "$trixie" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends ffmpeg
    fi
    # Recursive, so that a file system mounted inside the folder is seen there too.
    umount -R "$trixie$work" 2>/dev/null || true
    mount_once "$trixie$work" --rbind "$work"
}
