#!/usr/bin/python3
"""Writes backend/codectable.inc: the codec choices that a container cannot hold.

    scripts/make-codec-table.py [--choices PROGRAM] [ffmpeg]

The containers and codecs come from the program's table of choices, which the
small tool ostrevan-choices prints (cmake --build build --target
ostrevan-choices; PROGRAM defaults to it in $OSTREVAN_BUILD_DIR or build/).
Each video codec of the window's list is tried into each container with the
audio left out, and each audio codec with the video left out, using the same
encoders and options as the conversion job. A pair fails when ffmpeg refuses
it or when the output lacks the stream (ffmpeg drops a stream that the
container's muxer has no place for without a word, e.g. any video into .wav),
or when ffmpeg cannot decode what it wrote (AAC into .wav is written, but no
decoder reads it back from there).
Choices that encode nothing ("Same as source" depends on the source, "None"
always fits) are not tried.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "backend", "codectable.inc")

CHOICES = os.path.join(os.environ.get("OSTREVAN_BUILD_DIR", os.path.join(HERE, "..", "build")),
                       "tools", "choices", "ostrevan-choices")


def read_choices(program):
    """The offered containers, and per kind the offered codecs that encode:
    label -> the options the conversion job passes for it."""
    try:
        rows = json.loads(subprocess.run([program], stdout=subprocess.PIPE, check=True).stdout)
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit("cannot read the table of choices from %s (%s); build it with "
                 "cmake --build build --target ostrevan-choices" % (program, error))
    offered = [row for row in rows if row["offered"]]
    containers = [row["extension"] for row in offered if row["kind"] == "container"]
    codecs = {kind: {row["label"]: row["options"] for row in offered
                     if row["kind"] == kind and row["encodes"]}
              for kind in ("video", "audio")}
    return containers, codecs


def run(args, timeout=120):
    # A pair the encoder and muxer never finish (SVT-AV1 into .mov on ffmpeg
    # 5.1) counts as refused.
    try:
        return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=timeout)
    except subprocess.TimeoutExpired as expired:
        return subprocess.CompletedProcess(args, -1, "", "timed out after %d s" % expired.timeout)


def stream_kinds(path):
    out = run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_type", "-of", "json",
               path])
    if out.returncode != 0:
        return set()
    return {s["codec_type"] for s in json.loads(out.stdout).get("streams", [])}


def fits(ffmpeg, clip, folder, container, options, kind):
    dst = os.path.join(folder, "out" + container)
    if os.path.exists(dst):
        os.remove(dst)
    leave_out = ["-an"] if kind == "video" else ["-vn"]
    result = run([ffmpeg, "-v", "error", "-i", clip] + options + leave_out + [dst, "-y"], timeout=40)
    return result.returncode == 0 and kind in stream_kinds(dst) and decodes(ffmpeg, dst, kind)


def main():
    parser = argparse.ArgumentParser(description="Writes backend/codectable.inc.")
    parser.add_argument("--choices", default=CHOICES, help="the ostrevan-choices program")
    parser.add_argument("ffmpeg", nargs="?", default="ffmpeg")
    arguments = parser.parse_args()
    ffmpeg = arguments.ffmpeg
    containers, codecs = read_choices(arguments.choices)
    with tempfile.TemporaryDirectory(prefix="ostrevan-codecs-") as folder:
        clip = os.path.join(folder, "clip.mkv")
        made = run([ffmpeg, "-v", "error", "-f", "lavfi", "-i",
                    "testsrc=duration=0.5:size=160x120:rate=25", "-f", "lavfi", "-i",
                    "sine=duration=0.5", "-c:v", "ffv1", "-c:a", "pcm_s16le", clip, "-y"])
        if made.returncode != 0:
            sys.exit("cannot make the test clip: " + made.stderr)
        refused = []
        for container in containers:
            for kind in ("video", "audio"):
                for label, options in codecs[kind].items():
                    if not fits(ffmpeg, clip, folder, container, options, kind):
                        refused.append((container, label))
                        print("%-6s %s: no" % (container, label))
        version = run([ffmpeg, "-version"]).stdout.splitlines()[0].split(" Copyright")[0]
    with open(TABLE, "w", encoding="utf-8") as table:
        table.write("// Made by scripts/make-codec-table.py with %s; do not edit.\n" % version)
        table.write("// Container and codec label of each pair that ffmpeg refuses or drops.\n")
        for container, label in refused:
            table.write('{"%s", "%s"},\n' % (container, label))
    print("%d pairs refused; written to %s" % (len(refused), os.path.normpath(TABLE)))
    make_container_traits(ffmpeg, containers)


# What each container holds besides one stream of each kind, for the stream
# maps: how many video and audio streams, which subtitles (as they are, or
# turned into which form), cover pictures, chapters; and which codecs of a
# source cannot be copied into it as they are.
TRAITS = os.path.join(HERE, "..", "conversion", "containertraits.inc")

# Source codecs tried as they are, each in the shapes real files bring it in:
# name -> (kind, [(container of the sample, options that make it), ...]). A
# copy fits a container only when every shape of the codec goes in and decodes
# again. B-frames come with edit lists (MP4) or without timestamps (AVI); a
# variable frame rate where a container keeps one.
B_FRAMES = ["-bf", "2"]
VFR = ["-vf", "select='not(eq(mod(n\\,5)\\,3))'", "-fps_mode", "vfr"]
SAMPLES = {
    "h264": ("video", [("mp4", ["-c:v", "libx264", "-preset", "veryfast"]),
                       ("avi", ["-c:v", "libx264", "-preset", "veryfast"]),
                       ("mkv", ["-c:v", "libx264", "-preset", "veryfast"] + VFR)]),
    "hevc": ("video", [("mp4", ["-c:v", "libx265", "-preset", "veryfast",
                                "-x265-params", "log-level=none"]),
                       ("mkv", ["-c:v", "libx265", "-preset", "veryfast",
                                "-x265-params", "log-level=none"] + VFR)]),
    "vp8": ("video", [("webm", ["-c:v", "libvpx", "-deadline", "realtime"])]),
    "vp9": ("video", [("webm", ["-c:v", "libvpx-vp9", "-deadline", "realtime"])]),
    "av1": ("video", [("mp4", ["-c:v", "libsvtav1", "-preset", "12"]),
                      ("mkv", ["-c:v", "libsvtav1", "-preset", "12"])]),
    "mpeg1video": ("video", [("mpg", ["-c:v", "mpeg1video"] + B_FRAMES)]),
    "mpeg2video": ("video", [("mpg", ["-c:v", "mpeg2video"] + B_FRAMES),
                             ("ts", ["-c:v", "mpeg2video"] + B_FRAMES)]),
    "mpeg4": ("video", [("avi", ["-c:v", "mpeg4", "-vtag", "XVID"] + B_FRAMES),
                        ("mp4", ["-c:v", "mpeg4"] + B_FRAMES)]),
    "msmpeg4v2": ("video", [("avi", ["-c:v", "msmpeg4v2"])]),
    "msmpeg4v3": ("video", [("avi", ["-c:v", "msmpeg4"])]),
    "wmv1": ("video", [("wmv", ["-c:v", "wmv1"])]),
    "wmv2": ("video", [("wmv", ["-c:v", "wmv2"])]),
    "theora": ("video", [("ogv", ["-c:v", "libtheora"])]),
    "mjpeg": ("video", [("avi", ["-c:v", "mjpeg"])]),
    "prores": ("video", [("mov", ["-c:v", "prores_ks"])]),
    "dvvideo": ("video", [("dv", ["-c:v", "dvvideo", "-s", "720x576", "-pix_fmt", "yuv420p"])]),
    "aac": ("audio", [("m4a", ["-c:a", "aac"]), ("aac", ["-c:a", "aac"])]),
    "mp3": ("audio", [("mp3", ["-c:a", "libmp3lame"])]),
    "ac3": ("audio", [("ac3", ["-c:a", "ac3"]), ("mkv", ["-c:a", "ac3"])]),
    "eac3": ("audio", [("eac3", ["-c:a", "eac3"])]),
    "dts": ("audio", [("dts", ["-c:a", "dca", "-strict", "-2"])]),
    "mp2": ("audio", [("mp2", ["-c:a", "mp2"])]),
    "vorbis": ("audio", [("ogg", ["-c:a", "libvorbis"])]),
    "opus": ("audio", [("opus", ["-c:a", "libopus"])]),
    "flac": ("audio", [("flac", ["-c:a", "flac"])]),
    "alac": ("audio", [("m4a", ["-c:a", "alac"])]),
    "pcm_s16le": ("audio", [("wav", ["-c:a", "pcm_s16le"])]),
    "pcm_s24le": ("audio", [("wav", ["-c:a", "pcm_s24le"])]),
    "pcm_mulaw": ("audio", [("wav", ["-c:a", "pcm_mulaw", "-ar", "8000"])]),
    "pcm_alaw": ("audio", [("wav", ["-c:a", "pcm_alaw", "-ar", "8000"])]),
    "wmav1": ("audio", [("wma", ["-c:a", "wmav1"])]),
    "wmav2": ("audio", [("wma", ["-c:a", "wmav2"])]),
    "subrip": ("subtitle", [("mkv", ["-c:s", "srt"])]),
    "ass": ("subtitle", [("mkv", ["-c:s", "ass"])]),
    "webvtt": ("subtitle", [("mkv", ["-c:s", "webvtt"])]),
    "mov_text": ("subtitle", [("mp4", ["-c:s", "mov_text"])]),
    "dvd_subtitle": ("subtitle", [("mkv", ["-c:s", "copy"])]),
    "dvb_subtitle": ("subtitle", [("mkv", ["-c:s", "dvbsub"])]),
}
# Codecs that no encoder of ffmpeg makes, judged as the one they stand beside.
PROXIES = {"wmv3": "wmv2"}
# Samples whose packets come without timestamps: the job has them made on input.
UNTIMED = {"avi", "mpg"}
# Bitstream filters a copy may need into a container, tried where the plain
# copy fails; the job applies the ones found.
COPY_FILTERS = {"h264": "h264_mp4toannexb", "hevc": "hevc_mp4toannexb"}

# Forms a subtitle is turned into where it does not fit as it is, in order.
TEXT_FORMS = ["mov_text", "srt", "ass", "webvtt"]
PICTURE_FORMS = ["dvdsub", "dvbsub"]


def probe_streams(path):
    out = run(["ffprobe", "-v", "error", "-show_entries",
               "stream=codec_type,codec_name:stream_disposition=attached_pic:chapter=id",
               "-of", "json", path])
    if out.returncode != 0:
        return None
    return json.loads(out.stdout)


def fits_as(path, kind, codec):
    found = probe_streams(path) if path else None
    return bool(found) and any(s.get("codec_type") == kind and s.get("codec_name") == codec
                               for s in found["streams"])


# The codec name ffprobe gives what each subtitle encoder makes.
DECODED = {"mov_text": "mov_text", "srt": "subrip", "ass": "ass", "webvtt": "webvtt",
           "dvdsub": "dvd_subtitle", "dvbsub": "dvb_subtitle"}


def decodes(ffmpeg, path, kind):
    if kind == "subtitle":
        return True
    out = run([ffmpeg, "-v", "error", "-i", path, "-map", "0:" + kind[0], "-f", "null", "-"])
    # The null muxer's own complaints are about timestamps, not about decoding.
    errors = [line for line in out.stderr.splitlines() if not line.startswith("[null @")]
    return out.returncode == 0 and not any(line.strip() for line in errors)


def write_vobsub(base):
    # ffmpeg draws no picture subtitles itself; this writes a VobSub pair.
    subprocess.run([sys.executable, os.path.join(HERE, "..", "tests", "data", "descriptions",
                                                 "make-vobsub.py"), base, "0.1", "0.3"],
                   check=True)


def make_container_traits(ffmpeg, containers):
    with tempfile.TemporaryDirectory(prefix="ostrevan-traits-") as folder:
        def path(name):
            return os.path.join(folder, name)

        def make(args, name):
            result = run([ffmpeg, "-v", "error"] + args + ["-y", path(name)])
            if result.returncode != 0:
                sys.exit("cannot make %s: %s" % (name, result.stderr))
            return path(name)

        video = ["-f", "lavfi", "-i", "testsrc=duration=0.5:size=160x120:rate=25"]
        audio = ["-f", "lavfi", "-i", "sine=duration=0.5:sample_rate=48000"]
        with open(path("text.srt"), "w") as srt:
            srt.write("1\n00:00:00,100 --> 00:00:00,400\nHello\n")
        write_vobsub(path("pictures"))
        with open(path("chapters.txt"), "w") as chapters:
            chapters.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=250\n"
                           "title=A\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=250\nEND=500\ntitle=B\n")
        # codec -> [(path, untimed), ...], one per shape.
        samples = {}
        for codec, (kind, shapes) in SAMPLES.items():
            samples[codec] = []
            for ext, options in shapes:
                if kind == "video":
                    args = video + options + ["-an"]
                elif kind == "audio":
                    args = audio + options + ["-vn"]
                else:
                    # With a sound beside it, as in a film: ffmpeg 5.1 writes a
                    # broken Matroska file of encoded subtitles alone.
                    subtitles = path("pictures.idx") if "_subtitle" in codec else path("text.srt")
                    args = audio + ["-i", subtitles, "-map", "0", "-map", "1", "-c:a", "mp2"] + options
                name = "sample-%s-%d.%s" % (codec, len(samples[codec]), ext)
                samples[codec].append((make(args, name), ext in UNTIMED))
        two_video = make(video + video + ["-map", "0", "-map", "1", "-c:v", "mjpeg"], "two-video.mkv")
        two_audio = make(audio + audio + ["-map", "0", "-map", "1", "-c:a", "pcm_s16le"],
                         "two-audio.mkv")
        three_audio = make(audio + audio + audio + ["-map", "0", "-map", "1", "-map", "2",
                                                    "-c:a", "pcm_s16le"], "three-audio.mkv")
        cover = make(audio + ["-f", "lavfi", "-i", "testsrc=duration=0.04:size=64x64",
                              "-frames:v", "1", "-map", "0", "-map", "1", "-c:a", "libmp3lame",
                              "-c:v", "mjpeg", "-disposition:v", "attached_pic"], "cover.mp3")
        chaptered = make(audio + ["-i", path("chapters.txt"), "-map_chapters", "1", "-c:a",
                                  "pcm_s16le"], "chapters.mka")

        def attempt(container, src, options, untimed=False):
            dst = path("out" + container)
            if os.path.exists(dst):
                os.remove(dst)
            generate = ["-fflags", "+genpts"] if untimed else []
            result = run([ffmpeg, "-v", "error"] + generate + ["-i", src] + options + [dst, "-y"])
            return dst if result.returncode == 0 else None

        def copied(container, codec, kind, shape, filters):
            src, untimed = shape
            dst = attempt(container, src, ["-map", "0", "-c", "copy"] + filters, untimed)
            return fits_as(dst, kind, codec) and decodes(ffmpeg, dst, kind)

        rows = []
        refused = []
        filtered = []
        for container in containers:
            copies = {}
            for codec, (kind, _) in SAMPLES.items():
                if kind == "subtitle":
                    continue
                fits = True
                for shape in samples[codec]:
                    if copied(container, codec, kind, shape, []):
                        continue
                    bsf = COPY_FILTERS.get(codec)
                    if bsf and copied(container, codec, kind, shape, ["-bsf:v", bsf]):
                        if (container, codec, bsf) not in filtered:
                            filtered.append((container, codec, bsf))
                        continue
                    print("%-6s %s from .%s: no" % (container, codec,
                                                    os.path.splitext(shape[0])[1][1:]))
                    fits = False
                    break
                copies[codec] = fits
            audio_codecs = [c for c, (k, _) in SAMPLES.items() if k == "audio"]
            fitting_audio = [c for c in audio_codecs if copies[c]]
            # Subtitles are tried beside a sound the container holds.
            beside = ["-c:a", ENCODERS[fitting_audio[0]]] if fitting_audio else ["-an"]
            for codec, (kind, _) in SAMPLES.items():
                if kind == "subtitle":
                    dst = attempt(container, samples[codec][0][0],
                                  ["-map", "0", "-c:s", "copy"] + beside)
                    copies[codec] = fits_as(dst, kind, codec)
            for codec in SAMPLES:
                if not copies[codec]:
                    refused.append((container, codec))
            for codec, proxy in PROXIES.items():
                if not copies[proxy]:
                    refused.append((container, codec))

            def counted(src, kind, codecs):
                fitting = [c for c in codecs if copies[c]]
                if not fitting:
                    return 0
                dst = attempt(container, src, ["-map", "0", "-c:" + kind[0], ENCODERS[fitting[0]]])
                found = probe_streams(dst) if dst else None
                if not found:
                    return 1
                n = sum(1 for s in found["streams"] if s.get("codec_type") == kind)
                return -1 if n >= 2 else 1

            video_codecs = [c for c, (k, _) in SAMPLES.items() if k == "video"]
            videos = counted(two_video, "video", video_codecs)
            audios = counted(two_audio, "audio", audio_codecs)

            # A limit on the streams in all, beside the per-kind ones: RealMedia
            # refuses a third stream of any kind.
            streams = -1
            if audios == -1:
                encoder = ENCODERS[fitting_audio[0]]
                for n in (3, 2, 1):
                    dst = attempt(container, three_audio,
                                  [a for i in range(n) for a in ("-map", "0:%d" % i)]
                                  + ["-c:a", encoder])
                    found = probe_streams(dst) if dst else None
                    if found and sum(1 for s in found["streams"]
                                     if s.get("codec_type") == "audio") == n:
                        streams = -1 if n == 3 else n
                        break

            def form(sample, kind_forms):
                for encoder in kind_forms:
                    dst = attempt(container, samples[sample][0][0],
                                  ["-map", "0", "-c:s", encoder] + beside)
                    if fits_as(dst, "subtitle", DECODED[encoder]):
                        return encoder
                return ""

            text = form("subrip", TEXT_FORMS)
            pictures = form("dvd_subtitle", PICTURE_FORMS)
            covers = False
            if fitting_audio:
                dst = attempt(container, cover, ["-map", "0", "-c:a", ENCODERS[fitting_audio[0]],
                                                 "-c:v", "copy"])
                found = probe_streams(dst) if dst else None
                covers = bool(found) and any(s.get("disposition", {}).get("attached_pic")
                                             for s in found["streams"])
            chapters = False
            if fitting_audio:
                dst = attempt(container, chaptered, ["-map", "0", "-map_chapters", "0", "-c:a",
                                                     ENCODERS[fitting_audio[0]]])
                found = probe_streams(dst) if dst else None
                chapters = bool(found) and len(found.get("chapters", [])) == 2
            rows.append((container, videos, audios, streams, text, pictures, covers, chapters))
            print("%-6s video %2d audio %2d in all %2d text %-8s pictures %-7s covers %-5s "
                  "chapters %s" % (container, videos, audios, streams, text or "-",
                                   pictures or "-", covers, chapters))
        version = run([ffmpeg, "-version"]).stdout.splitlines()[0].split(" Copyright")[0]
    with open(TRAITS, "w", encoding="utf-8") as table:
        table.write("// Made by scripts/make-codec-table.py with %s; do not edit.\n" % version)
        table.write("// Container; video and audio streams it holds (-1: any number); streams\n"
                    "// in all (-1: no limit beyond those per kind); the form\n"
                    "// text and picture subtitles take where they do not fit as they are\n"
                    "// (empty: none fit); cover pictures; chapters.\n")
        table.write("#ifdef CONTAINER_TRAITS\n")
        for container, videos, audios, streams, text, pictures, covers, chapters in rows:
            table.write('{"%s", %d, %d, %d, "%s", "%s", %s, %s},\n' % (
                container, videos, audios, streams, text, pictures, str(covers).lower(),
                str(chapters).lower()))
        table.write("#endif\n// The source codecs tried as they are into every container.\n")
        table.write("#ifdef COPY_TRIED\n")
        for codec in list(SAMPLES) + list(PROXIES):
            table.write('"%s",\n' % codec)
        table.write("#endif\n// Container and source codec of each pair that cannot be copied as it is.\n")
        table.write("#ifdef COPY_REFUSED\n")
        for container, codec in refused:
            table.write('{"%s", "%s"},\n' % (container, codec))
        table.write("#endif\n// Container, source codec and the bitstream filter a copy needs there.\n")
        table.write("#ifdef COPY_FILTERED\n")
        for container, codec, bsf in filtered:
            table.write('{"%s", "%s", "%s"},\n' % (container, codec, bsf))
        table.write("#endif\n")
    print("written to %s" % os.path.normpath(TRAITS))


# The encoder that makes each sample codec.
ENCODERS = {codec: next(options[i + 1] for i, o in enumerate(options) if o.startswith("-c:"))
            for codec, (_, [(_, options), *_]) in SAMPLES.items()}


if __name__ == "__main__":
    main()
