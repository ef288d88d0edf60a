#!/usr/bin/env bash
# Start-up: time from launching a program to its window being visible under
# Xvfb, and its resident memory 3 s after the launch, for our program, a bare
# Qt Quick window with the same imports (empty, and with one label), QWinFF
# and MystiQ, in rotation.
#
#   bench/startup.sh [build dir] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
build=${1:-/work/build-bench}
runs=${2:-7}

ensure_packages qwinff mystiq xvfb xdotool

names=(appOstrevan bare bare+label qwinff mystiq)
program_commands "$build"
start_session

# name → appends "ms kB" to $work/<name>; a start that fails is counted and tried again.
measure() {
    local tries
    for tries in 1 2 3; do
        LAUNCH_LOG="$work/$1.log" launch_until_visible ${cmd[$1]} && break
        echo x >>"$work/$1.failed"
        tail -3 "$work/$1.log" >&2
        [ "$tries" -eq 3 ] && return 1
    done
    sleep_until_ms 3000
    echo "$WINDOW_MS $(resident_kb "$LAUNCHED")" >>"$work/$1"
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

echo
echo "### Start-up under Xvfb ($runs runs each, rotating order)"
echo
echo "| program | window visible after, ms: median (min–max) | VmRSS 3 s after launch, MB: median (min–max) | failed starts |"
echo "| --- | --- | --- | --- |"
for name in "${names[@]}"; do
    echo "| $name | $(cut -d' ' -f1 "$work/$name" | summary 0) | $(awk '{ print $2 / 1024 }' "$work/$name" | summary 1) | $(cat "$work/$name.failed" 2>/dev/null | wc -l) |"
done

t() { cut -d' ' -f1 "$work/$1" | median; }
m() { cut -d' ' -f2 "$work/$1" | median; }
echo
echo "### Start-up: goals (ratios of medians)"
echo
echo "| figure | ratio | goal | met |"
echo "| --- | --- | --- | --- |"
echo "| time: ours / QWinFF | $(ratio "$(t appOstrevan)" "$(t qwinff)") | < 0.5 | $(within "$(t appOstrevan)" "$(t qwinff)" 0.4999) |"
echo "| time: ours / MystiQ | $(ratio "$(t appOstrevan)" "$(t mystiq)") | < 0.5 | $(within "$(t appOstrevan)" "$(t mystiq)" 0.4999) |"
echo "| time: ours / bare Qt Quick | $(ratio "$(t appOstrevan)" "$(t bare)") | ≤ 1.10 | $(within "$(t appOstrevan)" "$(t bare)" 1.10) |"
echo "| memory: ours / bare Qt Quick | $(ratio "$(m appOstrevan)" "$(m bare)") | ≤ 1.10 | $(within "$(m appOstrevan)" "$(m bare)" 1.10) |"
echo "| time: ours / bare Qt Quick with one label | $(ratio "$(t appOstrevan)" "$(t bare+label)") | (for comparison) | $(within "$(t appOstrevan)" "$(t bare+label)" 1.10) |"
echo "| memory: ours / bare Qt Quick with one label | $(ratio "$(m appOstrevan)" "$(m bare+label)") | (for comparison) | $(within "$(m appOstrevan)" "$(m bare+label)" 1.10) |"

[ "$(within "$(t appOstrevan)" "$(t qwinff)" 0.4999)" = yes ] &&
    [ "$(within "$(t appOstrevan)" "$(t mystiq)" 0.4999)" = yes ] &&
    [ "$(within "$(t appOstrevan)" "$(t bare)" 1.10)" = yes ] &&
    [ "$(within "$(m appOstrevan)" "$(m bare)" 1.10)" = yes ]
