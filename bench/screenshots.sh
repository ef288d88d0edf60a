#!/usr/bin/env bash
# Starts the built program on a virtual X display and takes screenshots of its
# states, to look at by eye: the window idle and filled in, converting with the
# bar part-way, the alerts, the overwrite prompt and both file dialogs.
#
#   bench/screenshots.sh [build folder] [picture folder]
#
# The build folder defaults to $OSTREVAN_BUILD_DIR or ./build, the pictures to
# bench/screenshots/ (not kept in git). Qt's variables pass through, so
# QT_QUICK_BACKEND=rhi takes the same pictures drawn with OpenGL. The window is
# driven the way tests/e2e/xvfb_scenarios.py drives it, with the same
# positions from tests/e2e/layout.json.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${OSTREVAN_BUILD_DIR:-$top/build}}" && pwd)
app=$build/bin/appOstrevan
out=${2:-$top/bench/screenshots}

for tool in xvfb-run xdotool import ffmpeg; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
[ -x "$app" ] || { echo "no program at $app; build first" >&2; exit 1; }
# Debian's python3-xlib belongs to the system Python, not to one on PATH.
python=/usr/bin/python3
"$python" -c "import Xlib" 2>/dev/null || { echo "python3-xlib is missing" >&2; exit 1; }

mkdir -p "$out"
out=$(cd "$out" && pwd)
# The same folder on every run from this tree: the file dialogs open in its
# "files" (the working folder), and the alerts name files in it.
work=/tmp/ostrevan-shots-$(printf %s "$top" | md5sum | cut -c1-8)
rm -rf "$work" && mkdir -p "$work/files"
trap 'rm -rf "$work"' EXIT
cd "$work/files"

xvfb-run -a -s "-screen 0 1024x768x24" \
    "$python" - "$top/tests/e2e" "$app" "$work" "$out" <<'PY'
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
from xuser import App, make_clip, poll  # noqa: E402

program, work, out = sys.argv[2:5]


def shoot(app, name):
    path = os.path.join(out, name + ".png")
    app.move_aside()
    # The pointer's move may still repaint a control; give it one frame.
    time.sleep(0.2)
    subprocess.run(["import", "-window", str(app.wid), path], check=True, timeout=30)
    print(path)


def session(steps):
    app = App(program, work)
    try:
        steps(app)
    finally:
        app.finish()


files = os.path.join(work, "files")
short = os.path.join(files, "clip.mp4")
long = os.path.join(files, "long clip.mp4")
make_clip(short, 2, "320x240")
make_clip(long, 60, "640x480")
text = os.path.join(files, "notes.mkv")
with open(text, "w") as f:
    f.write("Not a film.\n")
# The file dialogs show the times: the same on every run.
for path in (short, long, text):
    os.utime(path, (1767268800, 1767268800))


def idle_and_converting(app):
    # The footer gains the version on the first tick of the window's timer.
    time.sleep(1)
    shoot(app, "1-idle")
    app.type_into("txtSource", long)
    app.type_into("txtDest", os.path.join(files, "converted.mkv"))
    app.key("Return")
    app.pick("comboVideo", "H.265")
    app.pick("comboAudio", "AAC")
    shoot(app, "2-filled")
    app.click("btnStart")
    poll("the bar part-way", lambda: 0.25 < app.bar_fill() < 0.75, 120)
    shoot(app, "3-converting")
    app.click("btnStop")
    # Stop raises no alert; the window polls for one every half second.
    time.sleep(1)
    shoot(app, "4-stopped")


def convert_until_alert(app, src, dst):
    app.type_into("txtSource", src)
    app.type_into("txtDest", dst)
    app.key("Return")
    app.click("btnStart")
    poll("the alert", app.dimmed, 60)
    time.sleep(0.5)


def done_and_prompt(app):
    convert_until_alert(app, short, os.path.join(files, "out.mp4"))
    shoot(app, "5-alert-done")
    app.click_dialog("alert OK")
    poll("the alert to close", lambda: not app.dimmed(), 10)
    # The same destination again: it exists now.
    app.click("btnStart")
    poll("the prompt", app.dimmed, 10)
    time.sleep(0.5)
    shoot(app, "6-prompt-overwrite")


def failures(app):
    convert_until_alert(app, text, os.path.join(files, "failed.mkv"))
    shoot(app, "7-alert-failed")
    app.key("Escape")
    poll("the alert to close", lambda: not app.dimmed(), 10)
    app.type_into("txtSource", os.path.join(files, "missing.mkv"))
    app.click("btnStart")
    poll("the alert", app.dimmed, 10)
    time.sleep(0.5)
    shoot(app, "8-alert-not-found")


# The Browse buttons, right of the two fields.
BROWSE = {"source": (455, 22), "destination": (455, 66)}


def file_dialogs(app):
    # Opened in the working folder, which holds only the clips made above so far.
    for number, (which, name) in enumerate((("source", "open"), ("destination", "save")), 9):
        app.click_at(*BROWSE[which])
        poll("the %s dialog" % name, app.dimmed, 10)
        time.sleep(0.5)
        shoot(app, "%d-dialog-%s" % (number, name))
        app.key("Escape")
        poll("the %s dialog to close" % name, lambda: not app.dimmed(), 10)


for steps in (file_dialogs, idle_and_converting, done_and_prompt, failures):
    session(steps)
PY
