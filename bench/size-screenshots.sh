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
source "$(dirname "$0")/lib.sh"
shots_setup "${1:-}" "${2:-}" size-shots ffmpeg

# A minute and a half of film at 720p; twenty-four short films for a list.
mkdir -p "$work/one" "$work/films"
ffmpeg -v error -y -f lavfi -i "testsrc2=duration=90:size=1280x720:rate=25" \
    -f lavfi -i "sine=duration=90" -c:v libx264 -preset ultrafast -c:a aac "$work/one/holiday.mp4"
for i in $(seq 1 24); do
    ffmpeg -v error -y -f lavfi -i "testsrc2=duration=$((4 + i % 9 * 3)):size=320x180:rate=25" \
        -f lavfi -i "sine=frequency=$((200 + i * 10)):duration=$((4 + i % 9 * 3))" \
        -c:v libx264 -preset ultrafast -c:a aac "$work/films/$(printf "clip %02d.mp4" "$i")"
done

h264='container=.mp4\nvideoCodec=H.264\naudioCodec=AAC\n'

shot_start "$work/one/holiday.mp4" "${h264}quality=Standard\n" env
sleep 12
shoot size-1-estimate
shot_finish

shot_start "$work/one/holiday.mp4" "${h264}quality=Size limit\nsizeLimit=25\n" env
sleep 6
shoot size-2-limit
shot_finish

shot_start "$work/one/holiday.mp4" "${h264}quality=Size limit\nsizeLimit=0.5\n" env
sleep 6
shoot size-3-too-small
shot_finish

shot_start "$work/films" "${h264}quality=Standard\n" env LANGUAGE=de LANG=de_DE.UTF-8
sleep 8
shoot size-4-list-german-sampling
sleep 40
shoot size-5-list-german-known
shot_finish
