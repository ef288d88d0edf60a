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
container's muxer has no place for without a word, e.g. any video into .wav).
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


def run(args):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          timeout=120)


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
    result = run([ffmpeg, "-v", "error", "-i", clip] + options + leave_out + [dst, "-y"])
    return result.returncode == 0 and kind in stream_kinds(dst)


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


if __name__ == "__main__":
    main()
