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
from xuser import LAYOUT, App, make_clip, poll  # noqa: E402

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
# A raw stream names no duration: the bar cannot show a share of it.
raw = os.path.join(files, "raw.h264")
subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                "testsrc=duration=60:size=640x480:rate=25", "-c:v", "libx264", "-preset",
                "ultrafast", raw], check=True, timeout=300)
# The file dialogs show the times: the same on every run.
for path in (short, long, text, raw):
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
    # The time left appears once a little of the run has passed.
    time.sleep(1)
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
BROWSE = {"source": LAYOUT["points"]["btnBrowseSrc"], "destination": LAYOUT["points"]["btnBrowseDst"]}
# The source's label, which a dialog inside the window covers.
LABEL = (10, LAYOUT["points"]["txtSource"][1] - 6, 90, 12)


def file_dialogs(app):
    # Opened in the working folder, which holds only the clips made above so far.
    shown = app.region(*LABEL)
    covered = lambda: app.dimmed() or app.region(*LABEL) != shown  # noqa: E731
    for number, (which, name) in enumerate((("source", "open"), ("destination", "save")), 9):
        app.click_at(*BROWSE[which])
        poll("the %s dialog" % name, covered, 10)
        time.sleep(0.5)
        shoot(app, "%d-dialog-%s" % (number, name))
        app.key("Escape")
        poll("the %s dialog to close" % name, lambda: not covered(), 10)


def proposal_and_notes(app):
    # A source typed and confirmed proposes a destination beside it.
    app.type_into("txtSource", short)
    app.key("Return")
    time.sleep(0.3)
    shoot(app, "11-proposed-destination")
    # H.264 cannot go into .wav; AC-3 cannot go into .aac.
    app.type_into("txtDest", os.path.join(files, "sound.wav"))
    app.key("Return")
    app.pick("comboVideo", "H.264")
    shoot(app, "12-codec-note")


def unknown_duration(app):
    app.type_into("txtSource", raw)
    app.type_into("txtDest", os.path.join(files, "raw.mkv"))
    app.key("Return")
    app.pick("comboVideo", "H.265")
    app.click("btnStart")
    time.sleep(4)
    shoot(app, "13-converting-unknown-duration")
    app.click("btnStop")
    time.sleep(1)


def failure_output(app):
    # H.265 into .flv is refused before Start: the note beside the list says why.
    app.pick("comboVideo", "H.265")
    app.type_into("txtSource", short)
    app.type_into("txtDest", os.path.join(files, "refused.flv"))
    app.key("Return")
    time.sleep(2)
    shoot(app, "14-note-codec-refused")
    # A source the tool cannot read: the cause stands among the lines of its output.
    app.pick("comboVideo", "H.264")
    convert_until_alert(app, text, os.path.join(files, "unreadable.mkv"))
    shoot(app, "14-alert-unreadable")
    # The offer has the keyboard when the alert opens. The output opens in a
    # window of its own: the screen is shot.
    app.key("space")
    time.sleep(1)
    path = os.path.join(out, "14-tool-output.png")
    subprocess.run(["import", "-window", "root", "-crop", "1024x768+0+0", path], check=True,
                   timeout=30)
    print(path)
    app.key("Escape")


def desktop_dialogs(app):
    # The desktop's own chooser, a window of its own: the screen is shot. It
    # suggests the name in the field, in that name's folder.
    app.type_into("txtDest", os.path.join(files, "suggested name.mp4"))
    app.click_at(*BROWSE["destination"])
    time.sleep(3)
    path = os.path.join(out, "15-dialog-save-gtk.png")
    subprocess.run(["import", "-window", "root", "-crop", "1024x768+0+0", path], check=True,
                   timeout=30)
    print(path)
    app.key("Escape")


for steps in (file_dialogs, idle_and_converting, done_and_prompt, failures, proposal_and_notes,
              unknown_duration, failure_output):
    session(steps)
os.environ["QT_QPA_PLATFORMTHEME"] = "gtk3"
session(desktop_dialogs)
PY
