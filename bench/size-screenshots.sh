#!/usr/bin/env bash
# Takes screenshots of the size before Start, to look at by eye: one film's
# estimate, a size limit that fits and one that is too small, and a list's
# size in its head in German while its files are sampled and once all are.
# The program is started on a virtual X display with the source on its
# command line, as a file manager's "Open with" would.
#
#   bench/size-screenshots.sh [build folder] [picture folder]
#
# The build folder defaults to $OSTREVAN_BUILD_DIR or ./build, the pictures to
# bench/screenshots/ (not kept in git).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${OSTREVAN_BUILD_DIR:-$top/build}}" && pwd)
app=$build/bin/appOstrevan
out=${2:-$top/bench/screenshots}

for tool in xvfb-run xdotool import ffmpeg; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
[ -x "$app" ] || { echo "no program at $app; build first" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d /tmp/ostrevan-size-shots.XXXXXX)
trap 'rm -rf "$work"' EXIT

# A minute and a half of film at 720p; twenty-four short films for a list.
mkdir -p "$work/one" "$work/films"
ffmpeg -v error -y -f lavfi -i "testsrc2=duration=90:size=1280x720:rate=25" \
    -f lavfi -i "sine=duration=90" -c:v libx264 -preset ultrafast -c:a aac "$work/one/holiday.mp4"
for i in $(seq 1 24); do
    ffmpeg -v error -y -f lavfi -i "testsrc2=duration=$((4 + i % 9 * 3)):size=320x180:rate=25" \
        -f lavfi -i "sine=frequency=$((200 + i * 10)):duration=$((4 + i % 9 * 3))" \
        -c:v libx264 -preset ultrafast -c:a aac "$work/films/$(printf "clip %02d.mp4" "$i")"
done

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$app" "$work" "$out" <<'SH'
set -euo pipefail
app=$1 work=$2 out=$3
scene=0

# Starts the program on SOURCE with the remembered choices given (INI lines)
# and the environment after them, waits for its window, and leaves its id in
# $wid.
start() {
    local source=$1 choices=$2; shift 2
    scene=$((scene + 1))
    mkdir -p "$work/home$scene/config/Ostrevan"
    printf '[choices]\n%b' "$choices" > "$work/home$scene/config/Ostrevan/Ostrevan.ini"
    env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/home$scene/config" \
        XDG_DATA_HOME="$work/home$scene/data" "$@" "$app" "$source" \
        > "$work/home$scene/log" 2>&1 &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --name "Ostrevan" | head -1)
    xdotool windowfocus --sync "$wid"
}

shoot() {
    xdotool mousemove --window "$wid" 5 5
    sleep 0.3
    import -window "$wid" "$out/$1.png"
    echo "$out/$1.png"
}

finish() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

h264='container=.mp4\nvideoCodec=H.264\naudioCodec=AAC\n'

start "$work/one/holiday.mp4" "${h264}quality=Standard\n" env
sleep 12
shoot size-1-estimate
finish

start "$work/one/holiday.mp4" "${h264}quality=Size limit\nsizeLimit=25\n" env
sleep 6
shoot size-2-limit
finish

start "$work/one/holiday.mp4" "${h264}quality=Size limit\nsizeLimit=0.5\n" env
sleep 6
shoot size-3-too-small
finish

start "$work/films" "${h264}quality=Standard\n" env LANGUAGE=de LANG=de_DE.UTF-8
sleep 8
shoot size-4-list-german-sampling
sleep 40
shoot size-5-list-german-known
finish
SH
