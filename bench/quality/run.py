#!/usr/bin/python3
"""Size, SSIM and time of each video codec at each quality level, and the
audio levels' sizes, with the options of the program's table of choices.

    bench/quality/run.py [--choices PROGRAM] [--seconds N] [--size WxH]

The table comes from ostrevan-choices (cmake --build build --target
ostrevan-choices). Two sources of different motion are made with ffmpeg:
a slow pan over a still picture and a busy, fast-changing one. SSIM is
ffmpeg's ssim filter against the source; sizes are of the video alone.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CHOICES = os.path.join(os.environ.get("OSTREVAN_BUILD_DIR", os.path.join(HERE, "..", "..", "build")),
                       "tools", "choices", "ostrevan-choices")
LEVELS = ["High", "Standard", "Small"]
# Two kinds of motion at 25 fps: a calm test card with little moving, and a
# busy zoom with grain on every picture.
SOURCES = {
    "calm": "testsrc2=size={size}:rate=25",
    "busy": "mandelbrot=size={size}:rate=25,noise=alls=12:allf=t",
}
CONTAINER = {"H.264": ".mp4", "H.265": ".mp4", "MPEG-2": ".mpeg", "MJPEG": ".avi",
             "ProRes": ".mov", "VP9": ".webm", "AV1": ".mkv"}
AUDIO_CONTAINER = {"AAC": ".m4a", "AC-3": ".ac3", "MP3": ".mp3", "Opus": ".opus",
                   "Vorbis": ".ogg"}


def run(args):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--choices", default=CHOICES)
    parser.add_argument("--seconds", type=float, default=6)
    parser.add_argument("--size", default="960x540")
    arguments = parser.parse_args()
    rows = json.loads(run([arguments.choices]).stdout)
    video = [r for r in rows if r["kind"] == "video" and r["levels"]]
    audio = [r for r in rows if r["kind"] == "audio" and r["levels"]]
    with tempfile.TemporaryDirectory(prefix="ostrevan-quality-") as folder:
        print("| Source | Codec | Level | Size (kB) | SSIM | Seconds |")
        print("|---|---|---|---:|---:|---:|")
        for name, graph in SOURCES.items():
            src = os.path.join(folder, name + ".mkv")
            made = run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                        graph.format(size=arguments.size), "-t",
                        str(arguments.seconds), "-c:v", "ffv1", src, "-y"])
            if made.returncode != 0:
                sys.exit(made.stderr)
            for row in video:
                for level, options in zip(LEVELS, row["levels"]):
                    dst = os.path.join(folder, "out" + CONTAINER.get(row["label"], ".mkv"))
                    began = time.monotonic()
                    done = run(["ffmpeg", "-v", "error", "-i", src] + row["options"] + options
                               + ["-an", dst, "-y"])
                    seconds = time.monotonic() - began
                    if done.returncode != 0:
                        print("| %s | %s | %s | failed: %s |" % (name, row["label"], level,
                                                                done.stderr.strip()[:80]))
                        continue
                    ssim = run(["ffmpeg", "-i", dst, "-i", src, "-lavfi",
                                "[0:v]format=yuv420p[a];[1:v]format=yuv420p[b];[a][b]ssim",
                                "-f", "null", "-"])
                    found = re.search(r"All:([0-9.]+)", ssim.stderr)
                    print("| %s | %s | %s | %d | %s | %.1f |" % (
                        name, row["label"], level, os.path.getsize(dst) / 1000,
                        found.group(1) if found else "?", seconds), flush=True)
        print()
        print("| Codec | Level | Size of %g s of music (kB) |" % arguments.seconds)
        print("|---|---|---:|")
        music = os.path.join(folder, "music.wav")
        run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i",
             "aevalsrc=0.3*sin(2*PI*(220+110*sin(2*PI*t/3))*t)|0.3*sin(2*PI*330*t)+0.05*random(0):s=48000",
             "-t", str(arguments.seconds), music, "-y"])
        for row in audio:
            for level, options in zip(LEVELS, row["levels"]):
                dst = os.path.join(folder, "out" + AUDIO_CONTAINER.get(row["label"], ".mka"))
                done = run(["ffmpeg", "-v", "error", "-i", music] + row["options"] + options
                           + [dst, "-y"])
                size = os.path.getsize(dst) / 1000 if done.returncode == 0 else float("nan")
                print("| %s | %s | %.0f |" % (row["label"], level, size), flush=True)


if __name__ == "__main__":
    main()
