#!/usr/bin/env bash
# The window on Wayland, under the Weston compositor, with screenshots:
#  1. Weston's headless back end: the window shows through Qt's Wayland
#     platform;
#  2. Weston's X11 back end on a virtual X display, whose seat gives Weston a
#     pointer and a keyboard that xdotool moves: both file dialogs open, and
#     a file dragged from another Wayland client is dropped on the window and
#     becomes the source.
# Slow and dependent on timing, so not part of ./test; prints PASS or FAIL.
#
#   scripts/check-wayland.sh [build dir] [folder for the screenshots]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shots=${2:-$build/wayland-screenshots}
"$top/scripts/install-deps.sh"
cmake --build "$build" --target appOstrevan wayland_dragsource >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots" "$work/run" "$work/home" && chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# No on-screen keyboard: Weston would otherwise raise one over every text field.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[input-method]
path=/bin/true
INI

# Starts Weston with the arguments given on socket $1 and waits for it.
start_weston() {
    local socket=$1
    shift
    weston --config="$work/weston.ini" --socket="$socket" --use-pixman --debug \
        --width=1024 --height=768 "$@" >>"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
        sleep 0.1
    done
    echo "Weston did not start:" >&2
    tail "$work/weston.log" >&2
    return 1
}

# Takes a screenshot of the compositor on $WAYLAND_DISPLAY into $shots/$1.png.
shot() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter) || return 1
    mv "$work"/wayland-screenshot-*.png "$shots/$1.png"
}

# How many pixels two screenshots differ in.
differing() { compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 | cut -d' ' -f1 || true; }

# The bounding box "w h x y" of the pixels of colour $2 in screenshot $1.
box_of() {
    convert "$shots/$1.png" -fill black +opaque "$2" -trim -format '%w %h %X %Y\n' info: | tr -d '+'
}

app() {
    QT_QPA_PLATFORM=wayland "$build/bin/appOstrevan" "$@" >>"$work/app.log" 2>&1 &
    pids+=($!)
    APP_PID=$!
}

# 1. Headless.
start_weston headless --backend=headless-backend.so
export WAYLAND_DISPLAY=headless
shot headless-empty
# Without input devices the headless Weston offers no seat, and Qt 6.4's text
# input then crashes on the first text field; a desktop always has a seat.
QT_IM_MODULE=none app
sleep 5
kill -0 "$APP_PID" 2>/dev/null || fail "the window ended on Weston's headless back end (see $work/app.log)"
shot headless-window
[ "$(differing headless-empty headless-window)" -gt 50000 ] || fail "no window on the headless screenshot"
kill "$APP_PID" 2>/dev/null || true

# 2. X11 back end on Xvfb, with a pointer and a keyboard.
for n in $(seq 140 180); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$n"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
start_weston x11 --backend=x11-backend.so
export WAYLAND_DISPLAY=x11
touch "$work/dropped clip.mkv"
app
sleep 5
shot window
# The window's white area (its title bar's highlight and the form); the
# Browse buttons sit at fixed places from its corner.
read -r w h x y < <(box_of window white)
[ "$w" -gt 400 ] || fail "the window's form is not on the screenshot (white area ${w}x$h)"
xdotool mousemove $((x + 454)) $((y + 38)) click 1
sleep 4
shot open-dialog
[ "$(differing window open-dialog)" -gt 20000 ] || fail "Browse for the source opened nothing"
xdotool key Escape
sleep 2
xdotool mousemove $((x + 454)) $((y + 82)) click 1
sleep 4
shot save-dialog
[ "$(differing window save-dialog)" -gt 20000 ] || fail "Browse for the destination opened nothing"
xdotool key Escape
sleep 2

# Dragged from another Wayland client onto the form, through the compositor.
QT_QPA_PLATFORM=wayland "$build/tests/wayland_dragsource" "$work/dropped clip.mkv" \
    >"$work/drag.log" 2>&1 &
pids+=($!)
sleep 4
shot drag-source
read -r dw dh dx dy < <(box_of drag-source '#3060c0')
[ "$dw" -gt 50 ] || fail "the drag source is not on the screenshot"
# Onto the form, away from the destination field, with the source's window out of the way.
tx=$((x + 60)) ty=$((y + 150))
xdotool mousemove $((dx + dw / 2)) $((dy + dh / 2)) mousedown 1
for i in $(seq 1 20); do
    xdotool mousemove $((dx + dw / 2 + (tx - dx - dw / 2) * i / 20)) $((dy + dh / 2 + (ty - dy - dh / 2) * i / 20))
    sleep 0.1
done
xdotool mouseup 1
sleep 3
shot dropped
grep -q 'drag ended: copied' "$work/drag.log" || fail "the window did not take the dropped file ($(cat "$work/drag.log"))"

echo "Screenshots in $shots"
if [ "$failed" -eq 0 ]; then echo PASS; else echo FAIL; exit 1; fi
