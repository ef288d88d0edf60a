#!/usr/bin/python3
"""Writes a VobSub pair, BASE.idx and BASE.sub: DVD picture subtitles (a filled
box) shown at the given times, for sources that ffmpeg cannot make itself (it
draws no text into pictures).

    make-vobsub.py BASE SECONDS...
"""

import struct
import sys


def subpicture(width, height):
    # Every line is one run of colour 1 to the line's end (a 16-bit code).
    line = bytes([0x00, 0x04])
    top = line * ((height + 1) // 2)
    bottom = line * (height // 2)
    pixels = top + bottom
    show_at = 4 + len(pixels)
    area = bytes([0, width - 1 >> 8, (width - 1) & 255, 0, height - 1 >> 8, (height - 1) & 255])
    show = (b"\x01" + b"\x03\x32\x10" + b"\x04\xff\xf0" + b"\x05" + area + b"\x06" +
            struct.pack(">HH", 4, 4 + len(top)) + b"\xff")
    hide_at = show_at + 4 + len(show)
    body = (pixels + struct.pack(">HH", 0, hide_at) + show +
            struct.pack(">HH", 100, hide_at) + b"\x02\xff")
    return struct.pack(">HH", 4 + len(body), show_at) + body


def timestamp(pts):
    return bytes([0x21 | ((pts >> 29) & 0x0e), (pts >> 22) & 0xff, 0x01 | ((pts >> 14) & 0xfe),
                  (pts >> 7) & 0xff, 0x01 | ((pts << 1) & 0xfe)])


def pack(pts, payload):
    header = (b"\x00\x00\x01\xba" +
              bytes([0x44 | ((pts >> 27) & 0x38) | ((pts >> 28) & 0x03), (pts >> 20) & 0xff,
                     0x04 | ((pts >> 12) & 0xf8) | ((pts >> 13) & 0x03), (pts >> 5) & 0xff,
                     0x04 | ((pts << 3) & 0xf8), 0x01, 0x01, 0x89, 0xc3, 0xf8]))
    data = b"\x81\x80\x05" + timestamp(pts) + b"\x20" + payload
    block = header + b"\x00\x00\x01\xbd" + struct.pack(">H", len(data)) + data
    padding = 2048 - len(block)
    return block + b"\x00\x00\x01\xbe" + struct.pack(">H", padding - 6) + b"\xff" * (padding - 6)


def main():
    base, times = sys.argv[1], [float(t) for t in sys.argv[2:]]
    sub = b""
    idx = ["# VobSub index file, v7 (do not modify this line!)", "size: 720x576",
           "palette: " + ", ".join(["000000", "ffffff", "808080", "ff0000"] + ["000000"] * 12),
           "", "id: en, index: 0"]
    for t in times:
        ms = int(t * 1000)
        idx.append("timestamp: %02d:%02d:%02d:%03d, filepos: %09x" % (
            ms // 3600000, ms // 60000 % 60, ms // 1000 % 60, ms % 1000, len(sub)))
        sub += pack(int(t * 90000), subpicture(64, 16))
    with open(base + ".sub", "wb") as f:
        f.write(sub)
    with open(base + ".idx", "w") as f:
        f.write("\n".join(idx) + "\n")


if __name__ == "__main__":
    main()
