#!/usr/bin/env bash
# Takes screenshots of a list, to look at by eye: forty sounds described, in
# English, in German and on a dark desktop; a paused list; the end alert of a
# list that partly failed. The program is started on a virtual X display with
# a folder on its command line, as a file manager's "Open with" would.
#
#   bench/list-screenshots.sh [build folder] [picture folder]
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
work=$(mktemp -d /tmp/ostrevan-list-shots.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Forty short sounds of different lengths; six films for a run long enough to
# pause; ten sounds of which four are not sounds at all.
mkdir -p "$work/sounds" "$work/films" "$work/mixed"
for i in $(seq 1 40); do
    name=$(printf "%02d %s.wav" "$i" "$([ $((i % 7)) = 0 ] && echo "a much longer name for a recording made on the road" || echo "take")")
    ffmpeg -v error -y -f lavfi -i "sine=frequency=$((200 + i * 10)):duration=$((5 + i % 13))" \
        -ac 2 "$work/sounds/$name"
done
for i in 1 2 3 4 5 6; do
    ffmpeg -v error -y -f lavfi -i "testsrc2=duration=40:size=1280x720:rate=25" \
        -f lavfi -i "sine=duration=40" -c:v libx264 -preset ultrafast -c:a aac \
        "$work/films/film $i.mp4"
done
for i in 1 2 3 4 5 6; do
    ffmpeg -v error -y -f lavfi -i "sine=duration=3" "$work/mixed/sound $i.wav"
done
for name in "notes.mp3" "cut off.wav" "empty.flac" "letter.ogg"; do
    echo "not a sound" > "$work/mixed/$name"
done
: > "$work/mixed/empty.flac"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$app" "$work" "$out" <<'SH'
set -euo pipefail
app=$1 work=$2 out=$3
scene=0

# Starts the program on FOLDER with the environment given, waits for its
# window, and leaves its id in $wid.
start() {
    local folder=$1; shift
    scene=$((scene + 1))
    mkdir -p "$work/home$scene"
    env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/home$scene/config" \
        XDG_DATA_HOME="$work/home$scene/data" "$@" "$app" "$folder" \
        > "$work/home$scene/log" 2>&1 &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --name "Ostrevan" | head -1)
    xdotool windowfocus --sync "$wid"
    # The rows are described in a moment; the first frames may lag behind.
    sleep 3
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

start "$work/sounds" env
shoot list-1-forty
finish

start "$work/sounds" env LANGUAGE=de LANG=de_DE.UTF-8
shoot list-2-german
finish

start "$work/sounds" env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shoot list-3-dark
finish

# Encoded to H.265, the films take long enough to pause. Ctrl+Return starts
# from the list; Pause sits where Stop is on one file's form.
mkdir -p "$work/home$((scene + 1))/config/Ostrevan"
printf '[choices]\nvideoCodec=H.265\naudioCodec=AAC\n' > "$work/home$((scene + 1))/config/Ostrevan/Ostrevan.ini"
start "$work/films" env
xdotool key ctrl+Return
sleep 4
xdotool mousemove --window "$wid" 140 442 click 1
sleep 1
shoot list-4-paused
finish

start "$work/mixed" env
xdotool key ctrl+Return
sleep 10
shoot list-5-partly-failed
finish
SH
