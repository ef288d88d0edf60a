#!/usr/bin/env bash
# Start-up of two builds of the program side by side, on a private session
# bus (dbus-run-session) as on a desktop: time until the X server maps the
# window, its processor time and memory 3 s after the launch, alternating the builds so that a
# busy machine weighs on both alike. With --file, each start names a file,
# as "Open with" does.
#
#   bench/startup-pair.sh [--file] <build before> <build after> [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${OSTREVAN_PAIR_BUS:-}" != 1 ]; then
    OSTREVAN_PAIR_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
. "$here/lib.sh"
file=()
if [ "${1:-}" = --file ]; then
    shift
    file=(x)
fi
before=$1
after=$2
runs=${3:-9}

ensure_packages xvfb xdotool python3-xlib
start_session
if [ ${#file[@]} -gt 0 ]; then
    file=("$work/clip.mkv")
    touch "${file[0]}"
fi
declare -A cmd=([before]="$before/bin/appOstrevan" [after]="$after/bin/appOstrevan")

measure() {
    LAUNCH_LOG="$work/$1.log" launch_until_visible ${cmd[$1]} "${file[@]}" || return 1
    sleep_until_ms 3000
    echo "$WINDOW_MS $(memory_kb "$LAUNCHED") $(($(cpu_ns "$LAUNCHED") / 1000))" >>"$work/$1"
    finish_launched
}

for name in before after; do # caches and settings, not measured
    measure "$name"
    rm "$work/$name"
done
for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then measure before; measure after; else measure after; measure before; fi
done

mb() { awk -v c="$2" '{ print $c / 1024 }' "$work/$1" | summary 1; }
echo
echo "### Start-up, two builds alternating ($runs runs each${file:+, with a file named}): median (min–max)"
echo
echo "| build | window mapped after, ms | processor time in 3 s, ms | private memory at 3 s, MB | of which dirty, MB | PSS, MB | RSS, MB |"
echo "| --- | --- | --- | --- | --- | --- | --- |"
for name in before after; do
    echo "| $name | $(cut -d' ' -f1 "$work/$name" | summary 0) | $(awk '{ print $6 / 1000 }' "$work/$name" | summary 1) | $(mb "$name" 4) | $(mb "$name" 5) | $(mb "$name" 3) | $(mb "$name" 2) |"
done
med() { cut -d' ' -f"$2" "$work/$1" | median; }
echo
echo "After − before (medians): time $(( $(med after 1 | cut -d. -f1) - $(med before 1 | cut -d. -f1) )) ms," \
    "processor $(awk -v a="$(med after 6)" -v b="$(med before 6)" 'BEGIN { printf "%+.1f", (a - b) / 1000 }') ms," \
    "RSS $(awk -v a="$(med after 2)" -v b="$(med before 2)" 'BEGIN { printf "%+.2f", (a - b) / 1024 }') MB," \
    "dirty $(awk -v a="$(med after 5)" -v b="$(med before 5)" 'BEGIN { printf "%+.2f", (a - b) / 1024 }') MB," \
    "private $(awk -v a="$(med after 4)" -v b="$(med before 4)" 'BEGIN { printf "%+.2f", (a - b) / 1024 }') MB"
