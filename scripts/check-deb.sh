#!/usr/bin/env bash
# Proves that the Debian package installs, works and goes away cleanly on
# fresh Debian 12 (bookworm) and Debian 13 (trixie) systems. Run as root:
#
#   scripts/check-deb.sh [--fresh] [--with-recommends] [bookworm] [trixie]
#
# For each release, in chroots under $OSTREVAN_CHROOTS (/work/chroots-deb):
#   <suite>-base   debootstrap --variant=minbase, made once and kept pristine
#                  (--fresh makes it again);
#   <suite>-build  where the package is built from a clone of this repository
#                  at HEAD (committed work only), for releases other than the
#                  one this machine runs: a package names the library versions
#                  of the release it was built on, so each release gets its own;
#   <suite>-test   a copy of the base made anew on every run, where the package
#                  is installed with apt-get, started, used and purged.
# On this machine's own release the package comes from scripts/make-deb.sh here.
#
# In the test chroot: apt-get install ./ostrevan_<version>_<arch>.deb (without
# Recommends unless asked, so that Depends alone must be enough); the installed
# `ostrevan` is started on an Xvfb display, converts a clip through its window
# and opens its file dialogs (tests/e2e/xvfb_scenarios.py, run from outside the
# chroot); the installed Quillrun converts a clip by itself, and so does the
# installed ostrevan-cli; then the package is
# purged, what it pulled in is removed, and no file of it may remain (nor any
# other change, without Recommends). lintian
# and the desktop entry and AppStream validators run on each release's package.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
root=${OSTREVAN_CHROOTS:-/work/chroots-deb}

fresh=0
recommends=--no-install-recommends
# Without Recommends the system must return exactly to its former packages and
# files; what Recommends bring along may keep traces of itself after purging
# (Debian 13 keeps systemd), which are then only listed.
strict=1
suites=()
for arg in "$@"; do
    case $arg in
        --fresh) fresh=1 ;;
        --with-recommends) recommends= strict=0 ;;
        bookworm | trixie) suites+=("$arg") ;;
        *) echo "usage: $0 [--fresh] [--with-recommends] [bookworm] [trixie]" >&2; exit 2 ;;
    esac
done
[ ${#suites[@]} -gt 0 ] || suites=(bookworm trixie)
[ "$(id -u)" -eq 0 ] || { echo "$0: chroots need root" >&2; exit 2; }

host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$("$(dirname "$0")/debian-mirror.sh")

need=(debootstrap lintian xvfb xauth xdotool ffmpeg python3 python3-xlib git)
"$top/scripts/install-deps.sh" "${need[@]}"

log() { printf '\n=== %s\n' "$*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
in_chroot() {
    local dir=$1
    shift
    chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# Mounts what programs in a chroot expect; every mount is recorded and undone on exit.
mounted=()
mount_into() {
    local dir=$1
    mount -t proc proc "$dir/proc" && mounted+=("$dir/proc")
    mount -t sysfs sysfs "$dir/sys" && mounted+=("$dir/sys")
    mount --bind /dev "$dir/dev" && mounted+=("$dir/dev")
    mount --bind /dev/pts "$dir/dev/pts" && mounted+=("$dir/dev/pts")
    cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
}
bind_into() {
    mkdir -p "$2$1"
    mount --bind "$1" "$2$1" && mounted+=("$2$1")
}
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" || umount -l "${mounted[i]}" || true
    done
    mounted=()
}
# Removes a chroot only when nothing is mounted inside it any more.
remove_tree() {
    local dir=$1
    [ -e "$dir" ] || return 0
    if findmnt -rn -o TARGET | grep -q "^$dir/"; then
        fail "$dir still has mounts inside; not removing it"
    fi
    rm -rf --one-file-system "$dir"
}

shared=$(mktemp -d /tmp/ostrevan-deb-check.XXXXXX)
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
    unmount_all
    rm -rf "$shared"
}
trap cleanup EXIT

base_of() {
    local suite=$1 base=$root/$1-base
    if [ $fresh -eq 1 ]; then
        remove_tree "$base"
        remove_tree "$root/$suite-build"
    fi
    if [ ! -d "$base" ]; then
        log "$suite: debootstrap --variant=minbase from $mirror"
        remove_tree "$base.tmp"
        mkdir -p "$root"
        debootstrap --variant=minbase "$suite" "$base.tmp" "$mirror" > "$root/$suite-base.log" 2>&1 \
            || fail "debootstrap $suite; see $root/$suite-base.log"
        mv "$base.tmp" "$base"
    fi
}

# Lintian and the validators on one release's package, in a system of that release.
check_package() {
    local dir=$1 deb=$2 metainfo=$3 desktop=$4
    log "lintian $(basename "$deb")"
    in_chroot "$dir" lintian --display-info --pedantic --fail-on error "$deb" || fail "lintian reports errors"
    log "desktop-file-validate, appstreamcli validate"
    in_chroot "$dir" desktop-file-validate "$desktop" || fail "desktop entry"
    in_chroot "$dir" appstreamcli validate --no-net "$metainfo" || fail "AppStream data"
}

# Builds the package of a release in its build chroot, from HEAD of this repository.
build_in_chroot() {
    local suite=$1 dir=$root/$1-build
    local head
    head=$(git -C "$top" rev-parse HEAD)
    if [ ! -d "$dir" ]; then
        cp -a "$root/$suite-base" "$dir.tmp"
        mv "$dir.tmp" "$dir"
    fi
    git -C "$top" diff --quiet HEAD || echo "note: uncommitted changes are not in the $suite build"
    # A kept clone brought to HEAD: only changed files are rebuilt.
    local clone=$dir/root/ostrevan
    [ -d "$clone/.git" ] || git clone -q --no-local "$top" "$clone"
    git -C "$clone" fetch -q "$top" "$head"
    git -C "$clone" checkout -q --force "$head"
    git -C "$clone" clean -q -fdx -e /build-deb/
    log "$suite: building the package at ${head:0:12} in $dir"
    mount_into "$dir"
    in_chroot "$dir" apt-get update -q > /dev/null
    in_chroot "$dir" /root/ostrevan/scripts/make-deb.sh > "$root/$suite-build.log" 2>&1 \
        || fail "make-deb.sh in $suite; see $root/$suite-build.log"
    in_chroot "$dir" /root/ostrevan/scripts/install-deps.sh lintian > /dev/null
    deb=$(ls "$clone"/build-deb/ostrevan_*.deb)
    check_package "$dir" "/root/ostrevan/build-deb/$(basename "$deb")" \
        /root/ostrevan/build-deb/resources/org.ostrevan.Ostrevan.metainfo.xml \
        /root/ostrevan/resources/ostrevan.desktop
    unmount_all
}

# Every path outside the places where the system keeps its state and the user their files.
snapshot() {
    (cd "$1" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run \
        -o -path ./tmp -o -path ./root -o -path ./var/lib/apt -o -path ./var/lib/dpkg \
        -o -path ./var/cache -o -path ./var/log -o -path ".$shared" \) -prune -o -print | sort)
}

start_xvfb() {
    [ -z "$xvfb_pid" ] || return 0
    # The server picks a free display itself: others may hold numbers that no
    # file in /tmp shows (abstract sockets, other chroots).
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$shared/display" \
        > "$shared/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [ -s "$shared/display" ]; then
            export DISPLAY=:$(head -1 "$shared/display")
            xdpyinfo > /dev/null 2>&1 && return 0
        fi
        sleep 0.2
    done
    cat "$shared/xvfb.log"
    fail "Xvfb did not start"
}

test_in_chroot() {
    local suite=$1 deb=$2 dir=$root/$1-test
    log "$suite: fresh test chroot $dir"
    remove_tree "$dir"
    cp -a "$root/$suite-base" "$dir"
    cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
    local before_files=$shared/$suite-files-before before_pkgs=$shared/$suite-packages-before
    snapshot "$dir" > "$before_files"
    in_chroot "$dir" dpkg-query -W -f '${Package}\n' | sort > "$before_pkgs"

    mount_into "$dir"
    bind_into "$shared" "$dir"
    local name
    name=$(basename "$deb")
    cp "$deb" "$dir/tmp/$name"
    chmod 644 "$dir/tmp/$name"

    log "$suite: apt-get install $recommends ./$name"
    in_chroot "$dir" apt-get update -q > /dev/null
    in_chroot "$dir" sh -c "cd /tmp && apt-get install -y -q $recommends ./$name" \
        > "$shared/$suite-install.log" 2>&1 || { cat "$shared/$suite-install.log"; fail "install"; }
    grep 'newly installed' "$shared/$suite-install.log" || true
    in_chroot "$dir" dpkg -L ostrevan > "$shared/$suite-owned"
    in_chroot "$dir" dpkg-query -W -f '${Version}\n' ostrevan | sed 's/^/installed ostrevan /'

    log "$suite: the installed ostrevan on Xvfb converts through its window, opens its file dialogs"
    start_xvfb
    # The program runs in the chroot; the driver, outside, sees it through X and /proc.
    local program=$shared/ostrevan-in-$suite
    cat > "$program" << EOF
#!/bin/sh
exec chroot "$dir" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY=$DISPLAY /usr/bin/ostrevan
EOF
    chmod +x "$program"
    local scenario
    for scenario in convert browse; do
        TMPDIR=$shared /usr/bin/python3 "$top/tests/e2e/xvfb_scenarios.py" "$program" $scenario \
            || fail "scenario $scenario with the installed program in $suite"
    done

    log "$suite: the installed Quillrun converts by itself"
    local clip=$shared/clip.mp4 out=$shared/$suite-tool-out.mkv
    [ -f "$clip" ] || ffmpeg -v error -f lavfi -i testsrc=duration=2:size=160x120:rate=25 \
        -f lavfi -i sine=duration=2 -c:v libx264 -preset ultrafast -c:a aac "$clip"
    in_chroot "$dir" /usr/lib/ostrevan/Quillrun/Quillrun -i "$clip" -c:v libx264 -c:a libopus "$out" -y \
        > "$shared/$suite-tool.log" 2>&1 || { tail -20 "$shared/$suite-tool.log"; fail "Quillrun"; }
    local streams
    streams=$(ffprobe -v error -show_entries stream=codec_name -of csv=p=0 "$out" | sort | tr '\n' ' ')
    [ "$streams" = "h264 opus " ] || fail "Quillrun's output has streams: $streams"
    echo "Quillrun made $(basename "$out") with streams: $streams"

    log "$suite: the installed ostrevan-cli converts, loading no window library"
    local cli_out=$shared/$suite-cli-out.mp4
    in_chroot "$dir" /usr/bin/ostrevan-cli --video H.264 --audio AAC -o "$cli_out" "$clip" \
        > "$shared/$suite-cli.log" 2>&1 || { cat "$shared/$suite-cli.log"; fail "ostrevan-cli"; }
    streams=$(ffprobe -v error -show_entries stream=codec_name -of csv=p=0 "$cli_out" | sort | tr '\n' ' ')
    [ "$streams" = "aac h264 " ] || fail "ostrevan-cli's output has streams: $streams"
    in_chroot "$dir" ldd /usr/bin/ostrevan-cli | grep -E 'libQt6(Gui|Qml|Quick)' \
        && fail "ostrevan-cli links a window library"
    in_chroot "$dir" man -w ostrevan-cli > /dev/null 2>&1 || [ -f "$dir/usr/share/man/man1/ostrevan-cli.1.gz" ] \
        || fail "no manual page of ostrevan-cli"
    echo "ostrevan-cli made $(basename "$cli_out") with streams: $streams"

    log "$suite: apt-get purge ostrevan, then autoremove --purge"
    in_chroot "$dir" apt-get purge -y -q ostrevan > "$shared/$suite-purge.log" 2>&1 \
        || { cat "$shared/$suite-purge.log"; fail "purge"; }
    # Also what only a base package's Recommends keeps (Debian 13's libc6 recommends
    # libidn2-0): a minbase system never had those.
    in_chroot "$dir" apt-get autoremove --purge -y -q -o APT::AutoRemove::RecommendsImportant=false \
        -o APT::AutoRemove::SuggestsImportant=false >> "$shared/$suite-purge.log" 2>&1 \
        || { cat "$shared/$suite-purge.log"; fail "autoremove"; }
    in_chroot "$dir" dpkg-query -W -f '${Status}\n' ostrevan 2> /dev/null | grep -q ' installed$' \
        && fail "dpkg still knows ostrevan"
    local path left=0
    while IFS= read -r path; do
        [ "$path" = /. ] && continue
        if [ -d "$dir$path" ] && [ ! -L "$dir$path" ]; then
            # A folder may stay when another package still owns it.
            in_chroot "$dir" dpkg -S "$path" > /dev/null 2>&1 && continue
        elif [ ! -e "$dir$path" ] && [ ! -L "$dir$path" ]; then
            continue
        fi
        echo "left behind: $path"
        left=1
    done < "$shared/$suite-owned"
    [ $left -eq 0 ] || fail "files of the package remain in $suite"
    echo "all $(grep -vc '^/\.$' "$shared/$suite-owned") paths of the package are gone"
    in_chroot "$dir" dpkg-query -W -f '${Package}\n' | sort > "$shared/$suite-packages-after"
    if diff "$before_pkgs" "$shared/$suite-packages-after"; then
        echo "the same $(wc -l < "$before_pkgs") packages as before the install"
    else
        [ $strict -eq 0 ] || fail "the installed packages differ from before"
        echo "(packages that stay: above)"
    fi
    unmount_all
    local changed
    changed=$(diff "$before_files" <(snapshot "$dir") | sed -n 's/^[<>] //p' || true)
    if [ -z "$changed" ]; then
        echo "no file outside /root, /tmp and the package manager's state differs from before"
    else
        echo "$(wc -l <<< "$changed") paths changed since before the install, outside /root and /tmp:"
        head -20 <<< "$changed" | sed 's/^/    /'
        [ $strict -eq 0 ] || fail "files differ from before the install"
        if grep -qiE 'ostrevan|quillrun' <<< "$changed"; then
            fail "files of the program remain"
        fi
    fi
}

for suite in "${suites[@]}"; do
    base_of "$suite"
    if [ "$suite" = "$host_suite" ]; then
        log "$suite: building the package here with scripts/make-deb.sh"
        "$top/scripts/make-deb.sh" > "$root/$suite-host-build.log" 2>&1 \
            || fail "make-deb.sh; see $root/$suite-host-build.log"
        deb=$(ls "$top"/build-deb/ostrevan_*.deb)
        log "lintian $(basename "$deb")"
        lintian --display-info --pedantic --fail-on error "$deb" || fail "lintian reports errors"
        log "desktop-file-validate, appstreamcli validate"
        desktop-file-validate "$top/resources/ostrevan.desktop" || fail "desktop entry"
        appstreamcli validate --no-net "$top/build-deb/resources/org.ostrevan.Ostrevan.metainfo.xml" \
            || fail "AppStream data"
    else
        build_in_chroot "$suite"
        deb=$(ls "$root/$suite-build/root/ostrevan/build-deb"/ostrevan_*.deb)
    fi
    echo "Depends: $(dpkg-deb -f "$deb" Depends)"
    test_in_chroot "$suite" "$deb"
    log "$suite: PASS"
done
