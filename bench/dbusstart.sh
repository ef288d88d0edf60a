#!/usr/bin/env bash
# The session bus's share of a start, from inside fresh processes on a private
# bus: the one-window check of a start with a file (no window open) and taking
# the name once the window is up. Alternates the two; medians of N runs.
#
#   bench/dbusstart.sh [build dir] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-/work/build-bench}
runs=${2:-21}
if [ "${OSTREVAN_DBUSSTART_BUS:-}" != 1 ]; then
    OSTREVAN_DBUSSTART_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
. "$here/lib.sh"
program=$build/bench/dbusstart/bench_dbusstart
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=offscreen "$program" >>"$out"
    QT_QPA_PLATFORM=offscreen "$program" --file >>"$out"
done
echo
echo "### The session bus at start ($runs runs each): median (min–max)"
echo
echo "| step | processor time, ms | wall time, ms | resident memory added, MB |"
echo "| --- | --- | --- | --- |"
for step in listen handover; do
    col() { awk -v s="$step" -v c="$1" '$1 == s { print $c }' "$out" | summary "$2"; }
    echo "| $step | $(col 2 2) | $(col 3 2) | $(col 4 2) |"
done
