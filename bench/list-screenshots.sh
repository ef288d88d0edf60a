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
source "$(dirname "$0")/lib.sh"
shots_setup "${1:-}" "${2:-}" list-shots ffmpeg

# The rows are described in a moment; the first frames may lag behind.
start() {
    shot_start "$@"
    sleep 3
}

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

start "$work/sounds" "" env
shoot list-1-forty
shot_finish

start "$work/sounds" "" env LANGUAGE=de LANG=de_DE.UTF-8
shoot list-2-german
shot_finish

start "$work/sounds" "" env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shoot list-3-dark
shot_finish

# Encoded to H.265, the films take long enough to pause. Ctrl+Return starts
# from the list; Pause sits where Stop is on one file's form.
start "$work/films" 'videoCodec=H.265\naudioCodec=AAC\n' env
xdotool key ctrl+Return
sleep 4
xdotool mousemove --window "$wid" 140 442 click 1
sleep 1
shoot list-4-paused
shot_finish

start "$work/mixed" "" env
xdotool key ctrl+Return
sleep 10
shoot list-5-partly-failed
shot_finish
