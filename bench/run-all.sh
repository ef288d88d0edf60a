#!/usr/bin/env bash
# Builds the Release tree and runs every benchmark one after another (never two
# at once: they are measured side by side within each one), printing their
# tables as Markdown. The programs' own debug output goes to <work>/logs.
#
#   bench/run-all.sh [build dir] [work folder for clips, outputs and logs]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/.." && pwd)
build=${1:-/work/build-bench}
work=${2:-/tmp/ostrevan-bench}
mkdir -p "$work/logs"

cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build "$build" >"$work/logs/build.log" 2>&1 ||
    { echo "build failed, see $work/logs/build.log" >&2; exit 1; }

echo "# Ostrevan benchmarks"
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'); nproc $(nproc); $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //');" \
    "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo);" \
    "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'); $(ffmpeg -version | head -1 | cut -d' ' -f1-3);" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"

failed=()
run() { # name command...: tables to stdout, the rest to the log
    local name=$1
    shift
    "$@" 2>"$work/logs/$name.log" || failed+=("$name")
}

run soak "$build/bench/soak/bench_soak" "$work"
run overhead "$build/bench/overhead/bench_overhead" "$work"
run startup "$here/startup.sh" "$build"
run startup-profile "$here/startup-profile.sh" "$build"
run idle "$here/idle.sh" "$build"
run latency "$build/bench/latency/bench_latency" "$work"
run stop "$build/bench/stop/bench_stop" "$work"
run batch "$build/bench/batch/bench_batch" "$work"
run rows "$build/bench/rows/bench_rows" "$work"
run cli "$build/bench/cli/bench_cli" "$work"
echo
echo "### Output parser throughput (bench/parser)"
echo
echo '```'
run parser "$build/bench/parser/bench_parser"
echo '```'

echo
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine shows as noise)."
echo
if [ ${#failed[@]} -eq 0 ]; then
    echo "All goals met."
else
    echo "Goals missed or benchmark failed: ${failed[*]} (logs in $work/logs)"
    exit 1
fi
