#!/usr/bin/env bash
# Records what ffmpeg 4.1, 5.1 and 7.1 print when the program asks them to
# describe a source: the run is exactly the program's, `ffmpeg -i SOURCE`
# (standard error and output together, 2>&1). One file per case in
# <version>/<case>.txt beside this script, and manifest.json: every case's
# source and what ffprobe (Debian 12's) finds in it, the truth a reading is
# checked against.
#
#   sudo tests/data/descriptions/record.sh            # all versions
#   VERSIONS="5.1" tests/data/descriptions/record.sh  # only some (7.1 needs root)
#
#   4.1  the npm package @ffmpeg-installer/linux-x64 in $FFMPEG41_DIR
#        (default /work/ffmpeg41), installed with npm when missing.
#   5.1  this machine's /usr/bin/ffmpeg and ffprobe (Debian 12).
#   7.1  Debian 13's in the chroot $TRIXIE_ROOT (default /work/chroots/trixie),
#        made when missing (../ffmpeg-versions.sh).
#
# The sources are made once with this machine's ffmpeg, in $work, which the
# chroot sees at the same path, so every version's output names the same files.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=/tmp/ostrevan-desc
read -r -a versions <<<"${VERSIONS:-4.1 5.1 7.1}"
# shellcheck source-path=SCRIPTDIR/.. source=ffmpeg-versions.sh
. "$here/../ffmpeg-versions.sh"

setup() { # version
    case $1 in
    4.1) setup_41 ;;
    7.1) setup_71 "$work" ;;
    esac
}

ffmpeg_of() { # version, arguments...
    local version=$1
    shift
    case $version in
    4.1) "${clean_env[@]}" "$ffmpeg41" "$@" ;;
    5.1) "${clean_env[@]}" /usr/bin/ffmpeg "$@" ;;
    7.1) "${clean_env[@]}" chroot "$trixie" /usr/bin/ffmpeg "$@" ;;
    esac
}

# Names and tags that hold the tool's own words, accents and line breaks.
words_name='Stream #0:1(eng): Audio: aac - Duration: 00:10:00.00, start: 0 - Input #1, été.mkv'
newline_name=$'clip\n  Stream #0:5(ger): Audio: flac, 48000 Hz, stereo (default)\nDuration: 01:00:00.00, .mkv'

cases=()
declare -A desc src
add() { # name, description, source
    cases+=("$1")
    desc[$1]=$2
    src[$1]=$3
}
W=$work
add multitrack "H.264 1280x720 30 fps, two AAC tracks (eng 'English', fre 'Français'), an SRT subtitle, two chapters, a title." \
    "$W/Film – two languages.mkv"
add picture_subtitles "MPEG-2 720x576 25 fps, AC-3 5.1 (eng) and MP2 (fre, the default), a DVD picture subtitle (eng) and an SRT one (fre)." \
    "$W/DVD rip.mkv"
add cover_mp3 "MP3 with a cover picture (MJPEG, attached) and a title holding a stream line." \
    "$W/Song – cover.mp3"
add cover_m4a "AAC in .m4a with a cover picture (PNG, attached)." \
    "$W/Song.m4a"
add mp4_text "H.264 and AAC (eng) with a mov_text subtitle (eng) and chapters in .mp4." \
    "$W/Clip.mp4"
add prores_mov "ProRes 320x240 with PCM audio in .mov." \
    "$W/Master.mov"
add program_ts "MPEG-TS with a program: MPEG-2 video, MP2 (eng) and AC-3 (fre)." \
    "$W/Broadcast.ts"
add wav "PCM audio alone." \
    "$W/Tone.wav"
add words_in_names "A name and tags (title, a multi-line comment, a stream title, a chapter title) holding the tool's own words." \
    "$W/$words_name"
add newline_in_name "A name holding line breaks, each followed by words of the tool's description." \
    "$W/$newline_name"
add not_media "A text file, not media." \
    "$W/notes.txt"
add missing "A source that does not exist." \
    "$W/missing file.mkv"

make_sources() {
    local ff=(/usr/bin/ffmpeg -v error -y) t=$work/.make
    rm -rf "$work"
    mkdir -p "$t"
    printf '1\n00:00:00,500 --> 00:00:01,500\nHello\n\n2\n00:00:02,000 --> 00:00:02,800\nAgain\n' >"$t/en.srt"
    printf '1\n00:00:00,500 --> 00:00:01,500\nBonjour\n' >"$t/fr.srt"
    printf ';FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\ntitle=Opening\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=3000\ntitle=The end\n' >"$t/chapters.txt"
    python3 "$here/make-vobsub.py" "$t/pictures" 0.5 2

    "${ff[@]}" -f lavfi -i testsrc=duration=3:size=1280x720:rate=30 \
        -f lavfi -i sine=frequency=440:duration=3:sample_rate=48000 \
        -f lavfi -i sine=frequency=660:duration=3:sample_rate=48000 -i "$t/en.srt" -i "$t/chapters.txt" \
        -map 0 -map 1 -map 2 -map 3 -map_chapters 4 -c:v libx264 -preset ultrafast -c:a aac -ac 2 -c:s srt \
        -metadata title='Two languages' \
        -metadata:s:a:0 language=eng -metadata:s:a:0 title=English \
        -metadata:s:a:1 language=fre -metadata:s:a:1 title=Français \
        -metadata:s:s:0 language=eng -metadata:s:s:0 title='English subtitles' \
        "$work/Film – two languages.mkv"
    "${ff[@]}" -f lavfi -i testsrc=duration=3:size=720x576:rate=25 \
        -f lavfi -i sine=frequency=440:duration=3:sample_rate=48000 \
        -f lavfi -i sine=frequency=660:duration=3:sample_rate=48000 -i "$t/pictures.idx" -i "$t/fr.srt" \
        -map 0 -map 1 -map 2 -map 3 -map 4 -c:v mpeg2video -c:a:0 ac3 -ac:a:0 6 -c:a:1 mp2 -c:s:0 copy -c:s:1 srt \
        -metadata:s:a:0 language=eng -metadata:s:a:1 language=fre \
        -metadata:s:s:0 language=eng -metadata:s:s:1 language=fre \
        -disposition:a:0 0 -disposition:a:1 default -disposition:s:0 default \
        "$work/DVD rip.mkv"
    "${ff[@]}" -f lavfi -i sine=duration=3 -f lavfi -i testsrc=size=200x200:duration=1 -frames:v 1 \
        -map 0 -map 1 -c:a libmp3lame -c:v mjpeg -disposition:v attached_pic \
        -metadata title='Stream #0:5(eng): Audio: flac' -metadata artist='Duration: 09:00:00.00,' \
        "$work/Song – cover.mp3"
    "${ff[@]}" -f lavfi -i testsrc=size=160x160:duration=1 -frames:v 1 "$t/cover.png"
    "${ff[@]}" -f lavfi -i sine=duration=3 -i "$t/cover.png" \
        -map 0 -map 1 -c:a aac -c:v copy -disposition:v attached_pic -metadata title=Song "$work/Song.m4a"
    "${ff[@]}" -f lavfi -i testsrc=duration=3:size=640x360:rate=25 -f lavfi -i sine=duration=3 \
        -i "$t/en.srt" -i "$t/chapters.txt" -map 0 -map 1 -map 2 -map_chapters 3 \
        -c:v libx264 -preset ultrafast -c:a aac -c:s mov_text \
        -metadata:s:a:0 language=eng -metadata:s:s:0 language=eng "$work/Clip.mp4"
    "${ff[@]}" -f lavfi -i testsrc=duration=2:size=320x240:rate=25 -f lavfi -i sine=duration=2 \
        -c:v prores_ks -c:a pcm_s16le "$work/Master.mov"
    "${ff[@]}" -f lavfi -i testsrc=duration=3:size=320x240:rate=25 -f lavfi -i sine=duration=3 \
        -f lavfi -i sine=frequency=660:duration=3 -map 0 -map 1 -map 2 \
        -c:v mpeg2video -c:a:0 mp2 -c:a:1 ac3 -metadata:s:a:0 language=eng -metadata:s:a:1 language=fre \
        -metadata service_name='Channel One' "$work/Broadcast.ts"
    "${ff[@]}" -f lavfi -i sine=duration=2:sample_rate=44100 -ac 2 -c:a pcm_s16le "$work/Tone.wav"
    "${ff[@]}" -f lavfi -i testsrc=duration=3:size=320x240:rate=25 -f lavfi -i sine=duration=3 \
        -i "$t/chapters.txt" -map 0 -map 1 -map_chapters 2 -c:v libx264 -preset ultrafast -c:a aac \
        -metadata title="Input #0, matroska, from 'x':" \
        -metadata comment=$'First line\n  Stream #0:7(ger): Audio: flac, 48000 Hz, stereo (default)\n  Duration: 02:00:00.00, start: 0.000000\nChapter #0:5: start 1.000000, end 2.000000' \
        -metadata:s:a:0 language=eng -metadata:s:a:0 title='Chapter #0:0: start 0.000000, end 9.000000' \
        "$t/words.mkv"
    # The chapter titles get the tool's words through a second pass.
    printf ';FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\ntitle=Metadata:\\\n  Stream #0:3: Video: h264\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=3000\ntitle=Duration: 05:00:00.00,\n' >"$t/wordchapters.txt"
    "${ff[@]}" -i "$t/words.mkv" -i "$t/wordchapters.txt" -map 0 -map_chapters 1 -c copy "$work/$words_name"
    "${ff[@]}" -f lavfi -i testsrc=duration=2:size=320x240:rate=25 -f lavfi -i sine=duration=2 \
        -c:v libx264 -preset ultrafast -c:a aac -metadata:s:a:0 title=$'Line one\nInput #0, wav, from \'x\':' \
        "$work/$newline_name"
    printf 'Shopping list\nmilk\nbread\n' >"$work/notes.txt"
    rm -rf "$t"
    chmod -R a+rX "$work"
}

record() { # version, case
    mkdir -p "$here/$1"
    echo "== $1 $2" >&2
    ffmpeg_of "$1" -i "${src[$2]}" >"$here/$1/$2.txt" 2>&1 </dev/null || true
}

write_manifest() {
    local c
    for c in "${cases[@]}"; do
        printf '%s\0%s\0%s\0' "$c" "${desc[$c]}" "${src[$c]}"
    done >"$work/.cases"
    python3 - "$work/.cases" "$here/manifest.json" <<'PY'
import json, subprocess, sys

fields = open(sys.argv[1], 'rb').read().decode().split('\0')[:-1]
cases = []
for i in range(0, len(fields), 3):
    name, desc, src = fields[i:i + 3]
    probe = subprocess.run(
        ['ffprobe', '-v', 'error', '-show_entries',
         'format=duration:format_tags=title:stream=index,codec_type,codec_name,width,height,'
         'avg_frame_rate,channels,sample_rate:stream_disposition=default,attached_pic:'
         'stream_tags=language,title:chapter=start_time,end_time:chapter_tags=title',
         '-of', 'json', src], capture_output=True, text=True)
    truth = None
    if probe.returncode == 0:
        p = json.loads(probe.stdout)
        streams = []
        for s in p.get('streams', []):
            tags = s.get('tags', {})
            rate = s.get('avg_frame_rate', '0/0')
            num, den = (int(x) for x in rate.split('/'))
            streams.append({
                'index': s['index'], 'kind': s.get('codec_type', ''),
                'codec': s.get('codec_name', ''),
                'language': tags.get('language', ''), 'title': tags.get('title', ''),
                'width': s.get('width', 0), 'height': s.get('height', 0),
                'frame_rate': round(num / den, 3) if den else 0,
                'channels': s.get('channels', 0), 'sample_rate': int(s.get('sample_rate', 0)),
                'default': bool(s.get('disposition', {}).get('default')),
                'attached_pic': bool(s.get('disposition', {}).get('attached_pic')),
            })
        fmt = p.get('format', {})
        truth = {
            'duration_ms': round(float(fmt['duration']) * 1000) if 'duration' in fmt else -1,
            'title': fmt.get('tags', {}).get('title', ''),
            'streams': streams,
            'chapters': [{'start_ms': round(float(c['start_time']) * 1000),
                          'end_ms': round(float(c['end_time']) * 1000),
                          'title': c.get('tags', {}).get('title', '')}
                         for c in p.get('chapters', [])],
        }
    cases.append({'name': name, 'description': desc, 'output': name + '.txt', 'source': src,
                  'truth': truth})
with open(sys.argv[2], 'w') as f:
    json.dump({'versions': ['4.1', '5.1', '7.1'], 'run': ['-i', 'SOURCE'], 'cases': cases},
              f, indent=2, ensure_ascii=False)
    f.write('\n')
PY
}

make_sources
for v in "${versions[@]}"; do
    setup "$v"
done
for v in "${versions[@]}"; do
    for c in "${cases[@]}"; do
        record "$v" "$c"
    done
done
write_manifest
echo "Descriptions in $here/{$(IFS=,; echo "${versions[*]}")}, truth in $here/manifest.json" >&2
