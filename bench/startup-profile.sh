#!/usr/bin/env bash
# Where our start-up goes, beside the bare Qt Quick windows (empty, and with
# one label) drawn like ours by Qt Quick's software renderer: the files each
# opens, processor time by library in the first 1.5 s (perf), the first frame
# (Qt's render loop log), and memory drawn in software and with OpenGL
# (Mesa's llvmpipe under Xvfb).
#
#   bench/startup-profile.sh [build dir] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
build=${1:-/work/build-bench}
runs=${2:-5}

names=(appOstrevan bare+software bare+label+software)
program_commands "$build"
start_session
for name in "${names[@]}" appOstrevan+opengl bare bare+label; do # fill this home's caches
    launch_until_visible ${cmd[$name]} && sleep_until_ms 1500 && finish_launched
done

# Runs a program for 1.5 s under the given wrapper command.
for_a_while() { timeout -s TERM 1.5 "$@" >/dev/null 2>&1 || true; }

echo
echo "### Start-up profile: files opened in the first 1.5 s"
echo
echo "| program | fontconfig setup | font files | font caches | shader caches | image format plugins | QML modules' plugins | all files |"
echo "| --- | --- | --- | --- | --- | --- | --- | --- |"
for name in "${names[@]}"; do
    for_a_while strace -f -qq -e trace=openat -o "$work/$name.strace" ${cmd[$name]}
    grep -v ' = -1 ' "$work/$name.strace" | grep -o '"[^"]*"' | sort -u >"$work/$name.files"
    count() { grep -cE "$1" "$work/$name.files" || true; }
    echo "| $name | $(count 'fonts/|fontconfig/conf') | $(count '\.(ttf|otf|pfb)"') | $(count 'cache/fontconfig') | $(count 'shader_?cache') | $(count 'plugins/imageformats/.') | $(count 'qt6/qml/.*\.so') | $(wc -l <"$work/$name.files") |"
done

if perf record -q -e cpu-clock -o "$work/probe.data" true >/dev/null 2>&1; then
    echo
    echo "### Start-up profile: processor time in the first 1.5 s by library, ms (perf, median of $runs)"
    echo
    groups=("dynamic linking" "kernel" "Qt QML" "Qt other" "OpenGL (llvmpipe)" "fonts" "libc and other")
    echo "| program | $(IFS='|'; echo "${groups[*]}" | sed 's/|/ | /g') | total |"
    echo "| --- |$(printf ' --- |%.0s' "${groups[@]}") --- |"
    for name in "${names[@]}"; do
        for run in $(seq "$runs"); do
            # One sample per 0.25 ms of processor time, any thread.
            for_a_while perf record -q -e cpu-clock -c 250000 -o "$work/perf.data" ${cmd[$name]}
            perf report -i "$work/perf.data" --sort dso -n --stdio -g none 2>/dev/null |
                awk '!/^#/ && NF >= 3 {
                    dso = $3; n = $2
                    if (dso ~ /^ld-linux/) g = 1
                    else if (dso ~ /kernel/) g = 2
                    else if (dso ~ /^libQt6Qml/) g = 3
                    else if (dso ~ /^libQt6/) g = 4
                    else if (dso ~ /LLVM|swrast|GLX|glapi|JIT|gallium|libGL/) g = 5
                    else if (dso ~ /fontconfig|freetype|expat|harfbuzz|png/) g = 6
                    else g = 7
                    s[g] += n
                }
                END { for (g = 1; g <= 7; g++) printf "%.0f ", s[g] * 0.25; print "" }' >>"$work/$name.perf"
        done
        row="| $name |"
        for col in $(seq 7) 8; do
            if [ "$col" -le 7 ]; then
                row+=" $(cut -d' ' -f"$col" "$work/$name.perf" | median) |"
            else
                row+=" $(awk '{ t = 0; for (i = 1; i <= 7; i++) t += $i; print t }' "$work/$name.perf" | median) |"
            fi
        done
        echo "$row"
    done
else
    echo
    echo "(perf cannot record here: no processor time by library)"
fi

echo
echo "### Start-up profile: first frames (Qt's render loop log, one run)"
echo
echo "| program | first frames rendered in, ms |"
echo "| --- | --- |"
for name in "${names[@]}"; do
    # "Frame rendered with 'software' renderloop in 3ms" or "frame rendered in 2ms".
    frames=$(QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" timeout -s TERM 1.5 ${cmd[$name]} 2>&1 |
        grep -oE "rendered (with '[a-z]+' renderloop )?in [0-9]+ms" | head -4 | grep -oE '[0-9]+' |
        paste -sd' ' | sed 's/ /, /g' || true)
    echo "| $name | $frames |"
done

echo
echo "### Start-up profile: VmRSS 3 s after launch, OpenGL (llvmpipe) and Qt Quick's software renderer, MB ($runs runs)"
echo
echo "| program | OpenGL: median (min–max) | software: median (min–max) |"
echo "| --- | --- | --- |"
for name in appOstrevan bare bare+label; do
    for backend in opengl software; do
        for run in $(seq "$runs"); do
            # Named either way: ours draws in software unless told otherwise.
            if [ "$backend" = software ]; then
                QT_QUICK_BACKEND=software launch_until_visible ${cmd[$name]}
            else
                QT_QUICK_BACKEND=rhi launch_until_visible ${cmd[$name]}
            fi
            sleep_until_ms 3000
            echo $(( $(resident_kb "$LAUNCHED") )) >>"$work/$name.$backend"
            finish_launched
        done
    done
    echo "| $name | $(awk '{ print $1 / 1024 }' "$work/$name.opengl" | summary 1) | $(awk '{ print $1 / 1024 }' "$work/$name.software" | summary 1) |"
done
