#!/usr/bin/env python3
"""Measures what each container adds to its streams: the file's size less the
sizes of all its packets, as ffprobe counts them. Sources are generated (a
48 kHz stereo sine, testsrc2 320x240 at 25 fps) and encoded into each
container at two lengths, as audio alone, video alone and both; the
difference between the lengths gives the bytes a second, the rest the fixed
bytes. MPEG-TS's 4 bytes of every 188 are taken off first: they grow with the
streams' own rates, not with time.

    scripts/measure-overhead.py [ffmpeg-dir]

Prints the rows of the table in conversion/sizeestimate.cpp: fixed bytes,
bytes a second with audio alone, with video alone, and for an audio stream
beside a video one.
"""
import json
import os
import subprocess
import sys
import tempfile

bindir = sys.argv[1] if len(sys.argv) > 1 else "/usr/bin"
ffmpeg = os.path.join(bindir, "ffmpeg")
ffprobe = os.path.join(bindir, "ffprobe")

# container: (audio encoder and options, video encoder and options or None)
cases = {
    ".mkv": (["aac", "-b:a", "128k"], ["libx264", "-preset", "ultrafast"]),
    ".mp4": (["aac", "-b:a", "128k"], ["libx264", "-preset", "ultrafast"]),
    ".m4v": (["aac", "-b:a", "128k"], ["libx264", "-preset", "ultrafast"]),
    ".mov": (["aac", "-b:a", "128k"], ["libx264", "-preset", "ultrafast"]),
    ".webm": (["libopus", "-b:a", "128k"], ["libvpx-vp9", "-cpu-used", "8", "-deadline", "realtime"]),
    ".ts": (["aac", "-b:a", "128k"], ["libx264", "-preset", "ultrafast"]),
    ".avi": (["libmp3lame", "-b:a", "128k"], ["mpeg4"]),
    ".flv": (["aac", "-b:a", "128k"], ["libx264", "-preset", "ultrafast"]),
    ".mpeg": (["mp2", "-b:a", "128k"], ["mpeg2video"]),
    ".asf": (["wmav2", "-b:a", "128k"], ["wmv2"]),
    ".wmv": (["wmav2", "-b:a", "128k"], ["wmv2"]),
    ".wma": (["wmav2", "-b:a", "128k"], None),
    ".m4a": (["aac", "-b:a", "128k"], None),
    ".ogg": (["libvorbis", "-b:a", "128k"], None),
    ".opus": (["libopus", "-b:a", "128k"], None),
    ".mp3": (["libmp3lame", "-b:a", "128k"], None),
    ".aac": (["aac", "-b:a", "128k"], None),
    ".ac3": (["ac3", "-b:a", "128k"], None),
    ".flac": (["flac"], None),
    ".wav": (["pcm_s16le"], None),
    ".aiff": (["pcm_s16be"], None),
    ".au": (["pcm_s16be"], None),
    ".ra": (["ac3", "-b:a", "128k"], None),
}


def run(args):
    subprocess.run(args, check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def overhead(path, ext):
    out = subprocess.run([ffprobe, "-v", "error", "-show_entries", "packet=size", "-of", "json",
                          path], check=True, capture_output=True).stdout
    payload = sum(int(p["size"]) for p in json.loads(out).get("packets", []))
    share = 4 / 184 if ext == ".ts" else 0
    return os.path.getsize(path) - payload - payload * share


def measure(work, ext, audio, video, seconds):
    path = os.path.join(work, f"m{seconds}{'a' if audio else ''}{'v' if video else ''}{ext}")
    args = [ffmpeg, "-nostdin", "-v", "error", "-y"]
    if audio:
        args += ["-f", "lavfi", "-i", f"sine=frequency=440:sample_rate=48000:duration={seconds}"]
    if video:
        args += ["-f", "lavfi", "-i", f"testsrc2=size=320x240:rate=25:duration={seconds}"]
    if audio:
        args += ["-ac", "2", "-c:a"] + audio
    if video:
        args += ["-c:v"] + video
    run(args + [path])
    return overhead(path, ext)


def fit(work, ext, audio, video):
    short, long = 4, 16
    a = measure(work, ext, audio, video, short)
    b = measure(work, ext, audio, video, long)
    rate = (b - a) / (long - short)
    return a - rate * short, rate


def main():
    with tempfile.TemporaryDirectory() as work:
        for ext, (audio, video) in cases.items():
            fixed, audio_rate = fit(work, ext, audio, None)
            video_rate = beside = 0.0
            if video:
                fixed_v, video_rate = fit(work, ext, None, video)
                fixed_av, both = fit(work, ext, audio, video)
                beside = both - video_rate
                fixed = max(fixed, fixed_v, fixed_av)
            print(f'    {{"{ext}", {max(fixed, 0):.0f}, {audio_rate:.0f}, {video_rate:.0f}, '
                  f'{beside:.0f}}},')


main()
