#!/usr/bin/env bash
# Records what ffmpeg 4.1, 5.1 and 7.1 print when the program describes
# several sources in one run, `ffmpeg -i A -i B -i C` (standard error and
# output together): batch_all.txt reads all three, batch_stop.txt has a text
# file in the middle. Files go to <version>/ beside this script.
#
#   sudo tests/data/descriptions/record-batch.sh            # all versions
#   VERSIONS="5.1" tests/data/descriptions/record-batch.sh  # only some (7.1 needs root)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=/tmp/ostrevan-desc-batch
read -r -a versions <<<"${VERSIONS:-4.1 5.1 7.1}"
# shellcheck source-path=SCRIPTDIR/.. source=../ffmpeg-versions.sh
. "$here/../ffmpeg-versions.sh"

ffmpeg_of() { # version, arguments...
    local version=$1
    shift
    case $version in
    4.1) "${clean_env[@]}" "$ffmpeg41" "$@" ;;
    5.1) "${clean_env[@]}" /usr/bin/ffmpeg "$@" ;;
    7.1) "${clean_env[@]}" chroot "$trixie" /usr/bin/ffmpeg "$@" ;;
    esac
}

# A name with line breaks, each followed by the tool's own words.
odd=$'clip\n  Stream #0:5(ger): Audio: flac, 48000 Hz, stereo (default)\nInput #2, wav, from \'x\':.wav'

rm -rf "$work"
mkdir -p "$work"
ff=(/usr/bin/ffmpeg -v error -y -f lavfi)
"${ff[@]}" -i sine=duration=2:sample_rate=44100 -ac 2 -c:a pcm_s16le "$work/Tone.wav"
"${ff[@]}" -i sine=duration=1:sample_rate=22050 -c:a pcm_s16le "$work/$odd"
"${ff[@]}" -i sine=duration=3:sample_rate=48000 "$work/Song.flac"
printf 'Shopping list\nmilk\nbread\n' >"$work/notes.txt"
chmod -R a+rX "$work"

for v in "${versions[@]}"; do
    case $v in
    4.1) setup_41 ;;
    7.1) setup_71 "$work" ;;
    esac
    mkdir -p "$here/$v"
    ffmpeg_of "$v" -i "$work/Tone.wav" -i "$work/$odd" -i "$work/Song.flac" \
        >"$here/$v/batch_all.txt" 2>&1 </dev/null || true
    ffmpeg_of "$v" -i "$work/Tone.wav" -i "$work/notes.txt" -i "$work/Song.flac" \
        >"$here/$v/batch_stop.txt" 2>&1 </dev/null || true
done
echo "Recorded in $here/{$(IFS=,; echo "${versions[*]}")}" >&2
