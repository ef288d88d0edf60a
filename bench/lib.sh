# Shell helpers for the window benchmarks (sourced, not run).

# Starts Xvfb on a free display and exports DISPLAY; stop_xvfb ends it.
start_xvfb() {
    local n
    for n in $(seq 90 130); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        # No reset when the last client leaves: every launch here is the last client.
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"${XVFB_LOG:-/dev/null}" 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 100); do
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            sleep 0.05
        done
        kill "$XVFB_PID" 2>/dev/null
    done
    echo "no display for Xvfb" >&2
    return 1
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# The programs measured, by name, for a build folder ($1); fills `cmd`.
program_commands() {
    declare -gA cmd=(
        [appOstrevan]="$1/bin/appOstrevan"
        [bare]="$1/bench/bare/bench_bare"
        [bare+label]="$1/bench/bare/bench_bare label"
        [qwinff]=/usr/bin/qwinff
        [mystiq]=/usr/bin/mystiq
    )
}

# A scratch home in $work (settings that the programs write on their first
# start stay there for the rest of the run) and a virtual display; both go
# when the script ends.
start_session() {
    work=$(mktemp -d)
    trap 'stop_xvfb; rm -rf "$work"' EXIT
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    start_xvfb
}

now_ns() { date +%s%N; }

# Launches "$@" in the background (PID in LAUNCHED) and waits until one of its
# windows is viewable; WINDOW_MS gets the time from launch to that moment. The
# program's output is appended to $LAUNCH_LOG.
launch_until_visible() {
    LAUNCH_NS=$(now_ns)
    "$@" >>"${LAUNCH_LOG:-/dev/null}" 2>&1 &
    LAUNCHED=$!
    until xdotool search --onlyvisible --pid "$LAUNCHED" >/dev/null 2>&1; do
        if ! kill -0 "$LAUNCHED" 2>/dev/null; then
            wait "$LAUNCHED"
            echo "$1 ended (status $?) before showing a window" >&2
            return 1
        fi
        if [ $(( ($(now_ns) - LAUNCH_NS) / 1000000 )) -gt 30000 ]; then
            echo "$1 showed no window within 30 s" >&2
            return 1
        fi
        sleep 0.002
    done
    WINDOW_MS=$(( ($(now_ns) - LAUNCH_NS) / 1000000 ))
}

# Sleeps until the given number of milliseconds after the last launch.
sleep_until_ms() {
    local left=$(( $1 - ($(now_ns) - LAUNCH_NS) / 1000000 ))
    [ "$left" -gt 0 ] && sleep "$(awk -v ms="$left" 'BEGIN { printf "%.3f", ms / 1000 }')"
    return 0
}

finish_launched() {
    kill "$LAUNCHED" 2>/dev/null
    wait "$LAUNCHED" 2>/dev/null || true
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# utime + stime of a process (all its threads), in clock ticks.
cpu_ticks() {
    sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# Time on a processor of all the process's threads, in ns, from the
# scheduler's accounting: finer than the clock ticks of utime and stime.
cpu_ns() {
    cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'
}

# "median (min–max)" of the numbers given one per line on standard input.
summary() {
    sort -g | awk -v d="${1:-0}" '
        { v[NR] = $1 }
        END {
            if (NR == 0) { print "—"; exit }
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.*f (%.*f–%.*f)\n", d, m, d, v[1], d, v[NR]
        }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# "yes" when a <= b × factor.
within() { awk -v a="$1" -v b="$2" -v f="$3" 'BEGIN { print (a <= b * f) ? "yes" : "NO" }'; }

# Installs Debian's packages named, when missing (benchmarks only).
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing ${missing[*]} for the comparison" >&2
    apt-get update -qq >/dev/null && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
