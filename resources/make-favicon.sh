#!/bin/sh
# Regenerates favicon.ico (and the installed theme icons in icons/) from favicon.svg: three 32-bit RGBA images of 16, 32 and 48 px, the
# sizes Windows asks for in title bars, the taskbar and Explorer. Needs rsvg-convert (Debian
# librsvg2-bin) and ImageMagick's convert. Run it after editing the SVG and commit both files.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each size is rendered from the vector source rather than scaled down from one bitmap,
# which keeps the 16 px edges sharp.
for size in 16 32 48; do
    rsvg-convert -w "$size" -h "$size" "$here/favicon.svg" -o "$work/$size.png"
done

convert "$work/16.png" "$work/32.png" "$work/48.png" -alpha on -type TrueColorAlpha \
    "$here/favicon.ico"

for size in 16 32 48; do
    cp "$work/$size.png" "$here/icons/ostrevan-$size.png"
done

identify "$here/favicon.ico"
