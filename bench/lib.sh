# Shell helpers for the window benchmarks (sourced, not run).
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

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
    # env execs the program, so the pid stays the program's.
    declare -gA cmd=(
        [appOstrevan]="$1/bin/appOstrevan"
        [appOstrevan+opengl]="env QT_QUICK_BACKEND=rhi $1/bin/appOstrevan"
        [bare]="$1/bench/bare/bench_bare"
        [bare+software]="env QT_QUICK_BACKEND=software $1/bench/bare/bench_bare"
        [bare+label]="$1/bench/bare/bench_bare label"
        [bare+label+software]="env QT_QUICK_BACKEND=software $1/bench/bare/bench_bare label"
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

# Launches "$@" in the background (PID in LAUNCHED) and waits until the X
# server maps one of its windows; WINDOW_MS gets the time from launch to that
# moment. The waiter (mapwait.py) sleeps on the server's event, so nothing
# polls while the program starts. The program's output is appended to
# $LAUNCH_LOG.
launch_until_visible() {
    local ready mapped
    coproc MAPWAIT { exec /usr/bin/python3 "$bench_dir/mapwait.py"; }
    read -r ready <&"${MAPWAIT[0]}" || ready=
    if [ "$ready" != ready ]; then
        echo "the map waiter did not start" >&2
        return 1
    fi
    LAUNCH_NS=$(now_ns)
    "$@" >>"${LAUNCH_LOG:-/dev/null}" 2>&1 &
    LAUNCHED=$!
    echo "$LAUNCHED" >&"${MAPWAIT[1]}"
    read -r mapped <&"${MAPWAIT[0]}" || mapped=
    wait "$MAPWAIT_PID" 2>/dev/null || true
    case $mapped in
    '' | *[!0-9]*)
        if [ "$mapped" = ended ]; then
            wait "$LAUNCHED"
            echo "$1 ended (status $?) before showing a window" >&2
        else
            echo "$1 showed no window within 30 s ($mapped)" >&2
            finish_launched
        fi
        return 1
        ;;
    esac
    WINDOW_MS=$(( (mapped - LAUNCH_NS) / 1000000 ))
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

# "rss pss private dirty" of a process in kB, from the kernel's sums over its
# mappings. Private pages are mapped by this process alone: its heap and
# stacks (dirty), but also the pages of libraries that no other running
# process maps at that moment (clean), so the private figure of a program
# whose libraries are in use elsewhere is lower. Dirty is the part that does
# not depend on that. PSS adds its share of the pages it shares with others.
memory_kb() {
    awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } /^Private_(Clean|Dirty|Hugetlb):/ { v += $2 }
         /^Private_Dirty:/ { d = $2 } END { print r, p, v, d }' "/proc/$1/smaps_rollup"
}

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

# For the screenshot scripts: the build folder ($1, else $OSTREVAN_BUILD_DIR or
# ./build), the picture folder ($2, else bench/screenshots) and a work folder
# named after $3, removed on exit with the display started here. Sets build,
# app, out and work; the tools named after $3 must be on PATH.
shots_setup() {
    local top
    top=$(cd "$bench_dir/.." && pwd)
    build=$(cd "${1:-${OSTREVAN_BUILD_DIR:-$top/build}}" && pwd)
    app=$build/bin/appOstrevan
    out=${2:-$top/bench/screenshots}
    local name=$3
    shift 3
    local tool
    for tool in Xvfb xdotool import "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
    done
    [ -x "$app" ] || { echo "no program at $app; build first" >&2; exit 1; }
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    work=$(mktemp -d "/tmp/ostrevan-$name.XXXXXX")
    shot_scene=0
    trap 'shot_finish; stop_xvfb; rm -rf "$work"' EXIT
    start_xvfb
}

# Starts the program on SOURCE ($1) with the remembered choices given as INI
# lines after [choices] ($2, may be empty) and the environment after them
# ("env VAR=value ..."), in a home of its own; waits for its window and leaves
# its id in $wid.
shot_start() {
    local source=$1 choices=$2
    shift 2
    shot_scene=$((shot_scene + 1))
    local home=$work/home$shot_scene
    mkdir -p "$home/config/Ostrevan"
    [ -z "$choices" ] || printf '[choices]\n%b' "$choices" >"$home/config/Ostrevan/Ostrevan.ini"
    env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        "$@" "$app" "$source" >"$home/log" 2>&1 &
    shot_pid=$!
    wid=$(xdotool search --sync --onlyvisible --name "Ostrevan" | head -1)
    xdotool windowfocus --sync "$wid"
}

# Saves the window as NAME.png in the picture folder, the pointer out of the way.
shoot() {
    xdotool mousemove --window "$wid" 5 5
    sleep 0.3
    import -window "$wid" "$out/$1.png"
    echo "$out/$1.png"
}

shot_finish() {
    [ -n "${shot_pid:-}" ] || return 0
    kill "$shot_pid" 2>/dev/null || true
    wait "$shot_pid" 2>/dev/null || true
    shot_pid=
}
