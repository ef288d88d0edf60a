#!/usr/bin/env bash
# Idle cost: processor time (utime + stime, all threads) over 10 s with the
# window shown and left alone, as a share of one core. The bare Qt Quick
# window and the two other front ends run the same way for comparison.
#
#   bench/idle.sh [build dir] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
build=${1:-/work/build-bench}
runs=${2:-5}
window_s=10

ensure_packages qwinff mystiq xvfb xdotool

names=(appOstrevan bare qwinff mystiq)
program_commands "$build"
start_session
hz=$(getconf CLK_TCK)

for run in $(seq "$runs"); do
    for i in "${!names[@]}"; do
        name=${names[$(( (i + run) % ${#names[@]} ))]}
        launch_until_visible ${cmd[$name]}
        sleep_until_ms 3000 # start-up work done
        before=$(cpu_ticks "$LAUNCHED")
        before_ns=$(cpu_ns "$LAUNCHED")
        sleep "$window_s"
        after=$(cpu_ticks "$LAUNCHED")
        after_ns=$(cpu_ns "$LAUNCHED")
        awk -v t=$(( after - before )) -v hz="$hz" -v s="$window_s" \
            'BEGIN { printf "%.3f\n", 100 * t / hz / s }' >>"$work/$name"
        awk -v ns=$(( after_ns - before_ns )) -v s="$window_s" \
            'BEGIN { printf "%.4f\n", 100 * ns / 1e9 / s }' >>"$work/$name.ns"
        finish_launched
    done
done

echo
echo "### Idle cost: share of one core over ${window_s} s, window idle ($runs runs each; clock tick $((1000 / hz)) ms = $(awk -v hz="$hz" -v s="$window_s" 'BEGIN { printf "%.2f", 100 / hz / s }') %)"
echo
echo "| program | % of one core (utime + stime): median (min–max) | % of one core (scheduler, ns): median (min–max) |"
echo "| --- | --- | --- |"
for name in "${names[@]}"; do
    echo "| $name | $(summary 2 <"$work/$name") | $(summary 4 <"$work/$name.ns") |"
done
ours=$(median <"$work/appOstrevan")
echo
echo "| figure | value | goal | met |"
echo "| --- | --- | --- | --- |"
met=$(awk -v v="$ours" 'BEGIN { print v < 0.5 ? "yes" : "NO" }')
echo "| appOstrevan idle | $ours % | < 0.5 % | $met |"
[ "$met" = yes ]
