#!/usr/bin/env bash
# Runs the test suite N times (default 5) while every core is kept busy, as on
# a machine that is also building, and prints each run's failures and time.
#
#   scripts/test-busy.sh [N] [--sanitize]
#
# The suite runs as ./test runs it; with --sanitize, the unit tests of the
# ASan/UBSan build (build-sanitize) instead. The load is Debian's stress-ng,
# one worker per core, or plain busy loops where it cannot be installed.
# Each run's whole output is kept in <build>/test-busy/. Exits non-zero when
# any run failed. Not part of ./test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${OSTREVAN_BUILD_DIR:-$top/build}

runs=5
sanitize=0
for arg in "$@"; do
    case $arg in
    --sanitize) sanitize=1 ;;
    '' | *[!0-9]*)
        echo "usage: $0 [N] [--sanitize]" >&2
        exit 2
        ;;
    *) runs=$arg ;;
    esac
done

"$top/scripts/install-deps.sh" stress-ng || echo "stress-ng could not be installed: busy loops instead"
if [ $sanitize -eq 1 ]; then
    build=$build-sanitize
    OSTREVAN_BUILD_DIR=$build CMAKE_BUILD_TYPE=Debug "$top/scripts/build.sh" -DOSTREVAN_SANITIZE=ON
    ctest_args=(-L unit)
else
    OSTREVAN_BUILD_DIR=$build "$top/scripts/build.sh"
    ctest_args=()
fi

cores=$(nproc)
load=()
stop_load() {
    # Only what this script started, by process id.
    for pid in "${load[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${load[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_load EXIT
trap 'exit 130' INT TERM
if command -v stress-ng >/dev/null; then
    stress-ng --cpu "$cores" --quiet &
    load+=($!)
    echo "Load: stress-ng, $cores CPU workers"
else
    for _ in $(seq "$cores"); do
        (while :; do :; done) &
        load+=($!)
    done
    echo "Load: $cores busy loops"
fi

logs=$build/test-busy
mkdir -p "$logs"
failed_runs=0
summary=()
for i in $(seq "$runs"); do
    log=$logs/run-$i.log
    start=$(date +%s)
    if ctest --test-dir "$build" --output-on-failure -j2 "${ctest_args[@]}" >"$log" 2>&1; then
        verdict=passed
    else
        verdict=FAILED
        failed_runs=$((failed_runs + 1))
    fi
    secs=$(($(date +%s) - start))
    line=$(printf 'run %d of %d: %s in %dm%02ds (%s)' "$i" "$runs" "$verdict" $((secs / 60)) \
        $((secs % 60)) "$(grep -o '[0-9]*% tests passed.*' "$log" || echo "no summary")")
    summary+=("$line")
    echo "$line"
    if [ $verdict = FAILED ]; then
        # ctest's list of failed tests, then each failed test function.
        sed -n '/The following tests FAILED:/,$p' "$log"
        grep -E '^(FAIL!|   Loc:|   Actual|   Expected)' "$log" || true
        echo "  whole output: $log"
    fi
done

echo
echo "Under load ($cores cores busy): $((runs - failed_runs)) of $runs runs green"
printf '%s\n' "${summary[@]}"
[ $failed_runs -eq 0 ]
