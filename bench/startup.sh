#!/usr/bin/env bash
# Start-up as a person sees it: time from launching a program until the X
# server maps its window (the server's own event, no polling), and its memory
# 3 s after the launch: private (its own pages), PSS and RSS. Our program
# (drawn in software, its default, and with OpenGL), the bare Qt Quick window
# (OpenGL, Qt's default, and software), QWinFF and MystiQ, in rotation.
#
#   bench/startup.sh [build dir] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
build=${1:-/work/build-bench}
runs=${2:-7}

ensure_packages qwinff mystiq xvfb xdotool python3-xlib

names=(appOstrevan appOstrevan+opengl bare bare+software qwinff mystiq)
program_commands "$build"
start_session

# name → appends "ms rss pss private dirty" (kB) to $work/<name>; a start that fails
# is counted and tried again.
measure() {
    local tries
    for tries in 1 2 3; do
        LAUNCH_LOG="$work/$1.log" launch_until_visible ${cmd[$1]} && break
        echo x >>"$work/$1.failed"
        tail -3 "$work/$1.log" >&2
        [ "$tries" -eq 3 ] && return 1
    done
    sleep_until_ms 3000
    echo "$WINDOW_MS $(memory_kb "$LAUNCHED")" >>"$work/$1"
    finish_launched
}

for name in "${names[@]}"; do # first start of each: caches and settings, not measured
    measure "$name"
    rm "$work/$name"
done
for run in $(seq "$runs"); do
    # Rotate the order, so that no program always follows the same one.
    for i in "${!names[@]}"; do
        measure "${names[$(( (i + run) % ${#names[@]} ))]}"
    done
done

mb() { awk -v c="$2" '{ print $c / 1024 }' "$work/$1" | summary 1; }
echo
echo "### Start-up under Xvfb ($runs runs each, rotating order): median (min–max)"
echo
echo "| program | window mapped after, ms | private memory at 3 s, MB | of which dirty, MB | PSS, MB | RSS, MB | failed starts |"
echo "| --- | --- | --- | --- | --- | --- | --- |"
for name in "${names[@]}"; do
    echo "| $name | $(cut -d' ' -f1 "$work/$name" | summary 0) | $(mb "$name" 4) | $(mb "$name" 5) | $(mb "$name" 3) | $(mb "$name" 2) | $(cat "$work/$name.failed" 2>/dev/null | wc -l) |"
done

t() { cut -d' ' -f1 "$work/$1" | median; }
rss() { cut -d' ' -f2 "$work/$1" | median; }
pss() { cut -d' ' -f3 "$work/$1" | median; }
own() { cut -d' ' -f4 "$work/$1" | median; }
dirty() { cut -d' ' -f5 "$work/$1" | median; }
faster=$(awk -v a="$(t qwinff)" -v b="$(t mystiq)" 'BEGIN { print a < b ? a : b }')
row() { # figure, ours, theirs, goal factor or "", goal text
    local met=—
    [ -n "${4:-}" ] && met=$(within "$2" "$3" "$4")
    echo "| $1 | $(ratio "$2" "$3") | ${5:-(for comparison)} | $met |"
}
echo
echo "### Start-up: ratios of medians, ours (appOstrevan) / other"
echo
echo "| figure | ratio | goal | met |"
echo "| --- | --- | --- | --- |"
row "time: ours / faster of QWinFF and MystiQ" "$(t appOstrevan)" "$faster" 0.30 "≤ 0.30"
row "time: ours / QWinFF" "$(t appOstrevan)" "$(t qwinff)"
row "time: ours / MystiQ" "$(t appOstrevan)" "$(t mystiq)"
row "time: ours / bare Qt Quick (OpenGL)" "$(t appOstrevan)" "$(t bare)"
row "time: ours / bare Qt Quick (software)" "$(t appOstrevan)" "$(t bare+software)"
row "time: ours / ours with OpenGL" "$(t appOstrevan)" "$(t appOstrevan+opengl)"
row "private: ours / QWinFF" "$(own appOstrevan)" "$(own qwinff)" 1.00 "≤ 1.00"
row "private: ours / MystiQ" "$(own appOstrevan)" "$(own mystiq)"
row "private: ours / bare Qt Quick (OpenGL)" "$(own appOstrevan)" "$(own bare)"
row "private: ours / bare Qt Quick (software)" "$(own appOstrevan)" "$(own bare+software)"
row "private dirty: ours / QWinFF" "$(dirty appOstrevan)" "$(dirty qwinff)"
row "private dirty: ours / MystiQ" "$(dirty appOstrevan)" "$(dirty mystiq)"
row "RSS: ours / QWinFF" "$(rss appOstrevan)" "$(rss qwinff)" 0.9999 "< 1"
row "RSS: ours / MystiQ" "$(rss appOstrevan)" "$(rss mystiq)" 0.9999 "< 1"
row "RSS: ours / bare Qt Quick (OpenGL)" "$(rss appOstrevan)" "$(rss bare)"
row "RSS: ours / bare Qt Quick (software)" "$(rss appOstrevan)" "$(rss bare+software)"
row "PSS: ours / QWinFF" "$(pss appOstrevan)" "$(pss qwinff)"
row "PSS: ours / MystiQ" "$(pss appOstrevan)" "$(pss mystiq)"

[ "$(within "$(t appOstrevan)" "$faster" 0.30)" = yes ] &&
    [ "$(within "$(own appOstrevan)" "$(own qwinff)" 1.00)" = yes ] &&
    [ "$(within "$(rss appOstrevan)" "$(rss qwinff)" 0.9999)" = yes ] &&
    [ "$(within "$(rss appOstrevan)" "$(rss mystiq)" 0.9999)" = yes ]
