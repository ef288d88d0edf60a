#!/usr/bin/env bash
# Records the console output of ffmpeg 4.1, 5.1 and 7.1 for the cases below,
# each into <version>/<case>.txt beside this script, and writes manifest.json:
# the exact arguments of every case and what each version really did (exit
# code, whether the destination exists, its size, whether it plays).
#
#   sudo tests/data/transcripts/record.sh            # all versions
#   VERSIONS="5.1" tests/data/transcripts/record.sh  # only some
#   CASES="image_sequence" tests/data/transcripts/record.sh  # only some cases;
#                                    the manifest keeps the others as they are
#
# Runs as root: it mounts a tiny tmpfs (disk full), runs ffmpeg as `nobody`
# (folder not writable) and runs Debian 13's ffmpeg in a chroot.
#   4.1  the npm package @ffmpeg-installer/linux-x64, installed into
#        $FFMPEG41_DIR (default /work/ffmpeg41) when missing. It has no
#        ffprobe: its own `ffmpeg -i` judges whether an output plays.
#   5.1  this machine's /usr/bin/ffmpeg and ffprobe (Debian 12).
#   7.1  Debian 13's, in a chroot at $TRIXIE_ROOT (default /work/chroots/trixie),
#        made with `debootstrap --variant=minbase trixie` from the mirror this
#        machine's apt uses when missing, then `apt-get install ffmpeg` inside.
#
# Every version converts the same inputs, made once with this machine's ffmpeg
# from lavfi sources, in one working folder ($work) that the chroot sees at the
# same path, so the transcripts name the same files. The arguments have the
# program's form: -i SRC, -c:v ENC or -vn, -c:a ENC or -an, DST, -y. Standard
# input is a pipe held open for the whole run, as the program's is; the stop
# cases write "q" into it, as the program's Stop does.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=/tmp/ostrevan-rec
read -r -a versions <<<"${VERSIONS:-4.1 5.1 7.1}"
read -r -a only_cases <<<"${CASES:-}"

[ "$(id -u)" -eq 0 ] || { echo "record.sh: run as root" >&2; exit 1; }
# shellcheck source-path=SCRIPTDIR/.. source=ffmpeg-versions.sh
. "$here/../ffmpeg-versions.sh"

# ffmpeg (or ffprobe) of a version, as root or as nobody.
tool() { # version, user, program, arguments...
    local version=$1 user=$2 program=$3
    shift 3
    case $version in
    4.1) [ "$program" = ffmpeg ] || { echo "no $program in 4.1" >&2; return 2; }
        set -- "$ffmpeg41" "$@" ;;
    5.1) set -- "/usr/bin/$program" "$@" ;;
    7.1) if [ "$user" = nobody ]; then
            set -- chroot --userspec=nobody:nogroup "$trixie" "/usr/bin/$program" "$@"
        else
            set -- chroot "$trixie" "/usr/bin/$program" "$@"
        fi
        user=root ;;
    esac
    if [ "$user" = nobody ]; then
        set -- setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
    fi
    "${clean_env[@]}" "$@"
}

# Runs a command with standard input a pipe that stays open until the command
# ends; stop is "none", "now" (q written before the tool reads anything) or a
# number of seconds after which q is written. Sets rc.
run_piped() { # stop, output file, command...
    local stop=$1 out=$2 fifo=$work/.stdin pid w
    shift 2
    rm -f "$fifo"
    mkfifo "$fifo"
    "$@" <"$fifo" >"$out" 2>&1 &
    pid=$!
    exec {w}>"$fifo"
    case $stop in
    none) ;;
    now) (trap '' PIPE; printf q >&"$w") 2>/dev/null || true ;;
    *) sleep "$stop"
        (trap '' PIPE; printf q >&"$w") 2>/dev/null || true ;;
    esac
    rc=0
    wait "$pid" || rc=$?
    exec {w}>&-
    rm -f "$fifo"
}

make_inputs() {
    local ff=/usr/bin/ffmpeg
    mkdir -p "$work"
    chmod 0755 "$work"
    # 10 s of picture and tone; the source of most cases.
    "$ff" -v error -f lavfi -i testsrc=duration=10:size=320x240:rate=25 \
        -f lavfi -i sine=frequency=440:duration=10 -c:v mpeg4 -q:v 4 -c:a mp2 -y "$work/clip.mkv"
    # Long enough that a Stop after a few seconds lands mid-run.
    "$ff" -v error -f lavfi -i testsrc=duration=120:size=640x480:rate=25 \
        -f lavfi -i sine=frequency=440:duration=120 -c:v mpeg4 -q:v 4 -c:a mp2 -y "$work/long.mkv"
    # A broadcast-like MPEG-TS with 16 KiB of garbage (seeded, so always the
    # same bytes) written over its middle.
    "$ff" -v error -f lavfi -i testsrc=duration=10:size=320x240:rate=25 \
        -f lavfi -i sine=frequency=440:duration=10 -c:v mpeg2video -b:v 1M -c:a mp2 -y "$work/damaged.ts"
    python3 - "$work/damaged.ts" <<'EOF'
import random, sys
random.seed(8)
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
mid = len(data) // 2
data[mid:mid + 16384] = bytes(random.getrandbits(8) for _ in range(16384))
open(path, 'wb').write(data)
EOF
    # A picture of odd height, as some real MPEG-2 films have (testsrc keeps
    # odd sides; testsrc2 rounds them down).
    "$ff" -v error -f lavfi -i testsrc=duration=2:size=720x405:rate=25 \
        -f lavfi -i sine=frequency=440:duration=2 -c:v mpeg2video -c:a mp2 -y "$work/odd.mpg"
    # Text under the names of sound files.
    printf 'Shopping list\nbread\nmilk\n' >"$work/notes.mp3"
    printf 'Shopping list\nbread\nmilk\n' >"$work/notes.ogg"
    # A WAV header with no samples after it.
    "$ff" -v error -f lavfi -i anullsrc=r=44100:cl=stereo -t 0 -c:a pcm_s16le -y "$work/empty.wav"
    # Phrases of ffmpeg's failure lines in the name and in the tags.
    "$ff" -v error -i "$work/clip.mkv" -c copy \
        -metadata title='Conversion failed!' \
        -metadata comment=$'No such file or directory\nInvalid data found when processing input\nDuration: 00:10:00.00, start: 0.000000, bitrate: 1 kb/s' \
        -metadata artist='Error while decoding stream #0:0: Invalid data found when processing input' \
        -metadata:s:a:0 title='Duration: 00:10:00.00,' \
        -y "$work/$phrase_src_name"
    cp "$work/clip.mkv" "$work/$newline_src_name"
    mkdir -p "$work/locked"
    chmod 0555 "$work/locked"
    chmod 0644 "$work"/*.mkv "$work"/*.ts "$work"/*.wav "$work"/*.mpg "$work"/notes.*
}

phrase_src_name='No such file or directory - Conversion failed! - Invalid data found when processing input - Duration: 00:10:00.00, start.mkv'
phrase_dst_name='Conversion failed! Error opening input Duration: 00:10:00.00, out.mp4'
newline_src_name=$'clip\nConversion failed!.mkv'
newline_dst_name=$'out\nNo such file or directory.mp4'
# ffmpeg's log prints the ESC as "?": the name is then no longer the one given.
control_dst_name=$'out\x1bmuxing overhead: 1%.mkv'

cases=()
# For a sequence of pictures: its first picture, and all of them.
declare -A desc src dst codecs stop user first_picture pictures
add() { # name, description, source, codec arguments, destination, [stop], [user]
    cases+=("$1")
    desc[$1]=$2
    src[$1]=$3
    codecs[$1]=$4
    dst[$1]=$5
    stop[$1]=${6:-none}
    user[$1]=${7:-root}
}

W=$work
add success "A plain conversion that works: mpeg4/mp2 in Matroska to H.264/AAC in MP4." \
    "$W/clip.mkv" "-c:v libx264 -c:a aac" "$W/out.mp4"
add stop_midrun "Stop mid-run: q written on standard input 3 s into a 120 s conversion; ffmpeg finishes the file it has." \
    "$W/long.mkv" "-c:v libx264 -c:a aac" "$W/out.mp4" 3
add stop_instant "Stop at once: q is in the pipe before ffmpeg reads its first key, before anything is encoded." \
    "$W/long.mkv" "-c:v libx264 -c:a aac" "$W/out.mp4" now
add disk_full "Disk full: the destination lies on a 64 KiB tmpfs mounted for the purpose at $W/full." \
    "$W/clip.mkv" "-c:v libx264 -c:a aac" "$W/full/out.mp4"
add missing_source "The source does not exist." \
    "$W/missing.mkv" "-c:v libx264 -c:a aac" "$W/out.mp4"
add folder_not_writable "The destination folder is not writable: $W/locked is mode 0555 and ffmpeg runs as nobody (setpriv; in the chroot, chroot --userspec)." \
    "$W/clip.mkv" "-c:v libx264 -c:a aac" "$W/locked/out.mp4" none nobody
add codec_refused_mp4 "A codec the container refuses: G.711 mu-law audio into MP4." \
    "$W/clip.mkv" "-c:v libx264 -c:a pcm_mulaw" "$W/out.mp4"
add codec_refused_flv "A codec the container refuses: ProRes video into FLV." \
    "$W/clip.mkv" "-c:v prores_ks -c:a aac" "$W/out.flv"
add unknown_extension "A destination extension that names no container (out.xyz)." \
    "$W/clip.mkv" "-c:v libx264 -c:a aac" "$W/out.xyz"
add no_streams "No streams selected: video None and audio None (-vn -an)." \
    "$W/clip.mkv" "-vn -an" "$W/out.mp4"
add damaged_input "A damaged MPEG-TS (mpeg2video/mp2, 16 KiB of garbage over its middle): decoding errors, then ffmpeg finishes." \
    "$W/damaged.ts" "-c:v libx264 -c:a aac" "$W/out.mp4"
add no_samples "A WAV with no samples, copied into Matroska: ffmpeg says the output is empty." \
    "$W/empty.wav" "-vn -c:a copy" "$W/out.mkv"
add no_samples_aac "A WAV with no samples, encoded to AAC in MP4: no complaint, an output with no duration." \
    "$W/empty.wav" "-vn -c:a aac" "$W/out.m4a"
add h264_into_wav "H.264 video into WAV, which holds audio only, with G.711 audio, which WAV takes." \
    "$W/clip.mkv" "-c:v libx264 -c:a pcm_mulaw" "$W/out.wav"
add h264_only_into_wav "H.264 video into WAV, audio None (-an): nothing WAV can hold is left." \
    "$W/clip.mkv" "-c:v libx264 -an" "$W/out.wav"
add phrases_in_names "Success whose source and destination names, and whose tags (title, multi-line comment, artist, stream title), hold failure phrases and a Duration line." \
    "$W/$phrase_src_name" "-c:v libx264 -c:a aac" "$W/$phrase_dst_name"
add newline_in_name "Success whose source and destination names hold a line break followed by a failure phrase." \
    "$W/$newline_src_name" "-c:v libx264 -c:a aac" "$W/$newline_dst_name"
add control_char_in_name "The destination folder is not writable (as folder_not_writable) and the destination's name holds an ESC, which ffmpeg's log prints as \"?\", followed by \"muxing overhead: \"." \
    "$W/clip.mkv" "-c:v libx264 -c:a aac" "$W/locked/$control_dst_name" none nobody
add image_sequence "A sequence of pictures: MJPEG into $W/frame%03d.jpg, audio None; ffmpeg writes frame001.jpg, frame002.jpg, ... The results are those of the first picture; whether it plays, of the sequence." \
    "$W/clip.mkv" "-c:v mjpeg -an" "$W/frame%03d.jpg"
first_picture[image_sequence]=$W/frame001.jpg
add odd_height "An MPEG-2 film of 720x405, an odd height, to x264/aac in MP4: x264 refuses the picture before the first frame." \
    "$W/odd.mpg" "-c:v libx264 -c:a aac" "$W/out.mp4"
add text_as_mp3 "A text file named .mp3, to x264/aac in MP4: ffmpeg takes it for MP3 and cannot read it." \
    "$W/notes.mp3" "-c:v libx264 -c:a aac" "$W/out.mp4"
add text_as_ogg "A text file named .ogg, to x264/aac in MP4: ffmpeg takes it for Ogg and cannot read it." \
    "$W/notes.ogg" "-c:v libx264 -c:a aac" "$W/out.mp4"
pictures[image_sequence]="$W/frame[0-9][0-9][0-9].jpg"

meta=$work/.meta
prepare() {
    if mountpoint -q "$work/full"; then umount "$work/full"; fi
    rm -rf "$work"
    make_inputs
    mkdir -p "$meta"
    mount_once "$work/full" -t tmpfs -o size=64k,mode=0755 tmpfs
}

record_case() { # version, case
    local v=$1 c=$2 d=${dst[$2]} args m
    read -r -a codec_args <<<"${codecs[$c]}"
    args=(-i "${src[$c]}" "${codec_args[@]}" "$d" -y)
    local written=${first_picture[$c]:-$d}
    m=$meta/$v/$c
    mkdir -p "$meta/$v" "$here/$v" "$meta/args"
    printf '%s\0' "${args[@]}" >"$meta/args/$c"
    remove_output "$c"
    echo "== $v $c" >&2
    run_piped "${stop[$c]}" "$here/$v/$c.txt" tool "$v" "${user[$c]}" ffmpeg "${args[@]}"
    echo "$rc" >"$m.rc"
    if [ -f "$written" ]; then
        stat -c %s "$written" >"$m.size"
        if [ "$v" = 4.1 ]; then
            tool "$v" root ffmpeg -hide_banner -i "$d" >"$m.probe" 2>&1 </dev/null || true
        else
            tool "$v" root ffprobe -v error -show_entries format=duration:stream=index \
                -of default=noprint_wrappers=1 "$d" >"$m.probe" 2>&1 </dev/null || true
        fi
    fi
    remove_output "$c"
}

remove_output() { # case
    local c=$1
    rm -f "${dst[$c]}"
    if [ -n "${pictures[$c]:-}" ]; then
        # shellcheck disable=SC2086 # the pattern is meant to be expanded
        rm -f ${pictures[$c]}
    fi
}

write_manifest() {
    local c
    for c in "${cases[@]}"; do
        printf '%s\0%s\0%s\0%s\0%s\0%s\0' "$c" "${desc[$c]}" "${src[$c]}" "${dst[$c]}" \
            "${stop[$c]}" "${user[$c]}"
    done >"$meta/cases"
    python3 - "$meta" "$here/manifest.json" "${versions[@]}" <<'EOF'
import json, os, re, sys

meta, out, versions = sys.argv[1], sys.argv[2], sys.argv[3:]
fields = open(os.path.join(meta, 'cases'), 'rb').read().decode().split('\0')[:-1]
old = {}
if os.path.exists(out):
    old = {c['name']: c for c in json.load(open(out))['cases']}

def playable(text):
    streams = len(re.findall(r'^index=\d+$', text, re.M)) or len(re.findall(r'^\s*Stream #', text, re.M))
    m = re.search(r'^duration=([\d.]+)$', text, re.M)
    if m:
        duration = float(m.group(1))
    else:
        m = re.search(r'^\s*Duration: (\d+):(\d+):([\d.]+)', text, re.M)
        duration = int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)) if m else 0.0
    return streams > 0 and duration > 0

cases = []
for i in range(0, len(fields), 6):
    name, desc, src, dst, stop, user = fields[i:i + 6]
    if not os.path.exists(os.path.join(meta, 'args', name)):
        # Not recorded this time: kept as it was.
        if name in old:
            cases.append(old[name])
        continue
    args = open(os.path.join(meta, 'args', name), 'rb').read().decode().split('\0')[:-1]
    results = dict(old.get(name, {}).get('results', {}))
    for v in versions:
        base = os.path.join(meta, v, name)
        r = {'exit_code': int(open(base + '.rc').read()), 'exists': os.path.exists(base + '.size')}
        r['size'] = int(open(base + '.size').read()) if r['exists'] else None
        r['playable'] = r['exists'] and playable(open(base + '.probe', errors='replace').read())
        results[v] = r
    cases.append({
        'name': name, 'description': desc, 'transcript': name + '.txt',
        'arguments': args, 'source': src, 'destination': dst,
        'stop': {'none': None, 'now': 'q at once'}.get(stop, 'q after %s s' % stop),
        'user': user,
        'results': dict(sorted(results.items())),
    })
with open(out, 'w') as f:
    builds = {}
    for v in ['4.1', '5.1', '7.1']:
        first = os.path.join(os.path.dirname(out), v, 'success.txt')
        if os.path.exists(first):
            builds[v] = open(first, errors='replace').readline().split(' Copyright')[0].strip()
    json.dump({'versions': ['4.1', '5.1', '7.1'], 'builds': builds,
               'work_folder': os.path.dirname(meta), 'cases': cases},
              f, indent=2, ensure_ascii=False)
    f.write('\n')
EOF
}

prepare
for v in "${versions[@]}"; do
    case $v in
    4.1) setup_41 ;;
    7.1) setup_71 "$work" ;;
    esac
done
selected=("${cases[@]}")
if [ ${#only_cases[@]} -gt 0 ]; then
    for c in "${only_cases[@]}"; do
        [ -n "${desc[$c]:-}" ] || { echo "record.sh: no case $c" >&2; exit 1; }
    done
    selected=("${only_cases[@]}")
fi
for v in "${versions[@]}"; do
    for c in "${selected[@]}"; do
        record_case "$v" "$c"
    done
done
write_manifest
echo "Transcripts in $here/{$(IFS=,; echo "${versions[*]}")}, results in $here/manifest.json" >&2
