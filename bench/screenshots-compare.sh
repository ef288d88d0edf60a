#!/usr/bin/env bash
# Takes the screenshots twice, drawn by Qt Quick's software renderer (the
# program's default) and by OpenGL (QT_QUICK_BACKEND=rhi), and compares each
# pair: pixels that differ at all, pixels that differ by more than 8 % of the
# range (what an eye could notice), and a picture of the latter in red.
#
#   bench/screenshots-compare.sh [build folder]
#
# Pictures in bench/screenshots/{software,opengl,differences}/ (not kept in git).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-${OSTREVAN_BUILD_DIR:-$here/../build}}
out=$here/screenshots
rm -rf "$out/software" "$out/opengl" "$out/differences"
mkdir -p "$out/differences"

env -u QT_QUICK_BACKEND -u QMLSCENE_DEVICE -u QSG_RHI_BACKEND \
    "$here/screenshots.sh" "$build" "$out/software" >/dev/null
env -u QMLSCENE_DEVICE -u QSG_RHI_BACKEND QT_QUICK_BACKEND=rhi \
    "$here/screenshots.sh" "$build" "$out/opengl" >/dev/null

echo "| state (510 × 320 = 163 200 pixels) | pixels differing | differing by > 8 % |"
echo "| --- | --- | --- |"
for name in $(cd "$out/software" && ls -- *.png | sort -V | sed 's/\.png$//'); do
    picture=$out/software/$name.png
    other=$out/opengl/$name.png
    # compare exits 1 when the pictures differ; the count is on standard error.
    any=$(compare -metric AE "$picture" "$other" null: 2>&1 || true)
    seen=$(compare -metric AE -fuzz 8% -highlight-color red -lowlight-color white \
        "$picture" "$other" "$out/differences/$name.png" 2>&1 || true)
    echo "| $name | $any | $seen |"
done
