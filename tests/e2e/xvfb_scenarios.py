#!/usr/bin/python3
"""The built program on an X display, used only from the outside.

    xvfb-run -a /usr/bin/python3 xvfb_scenarios.py <appOstrevan> <scenario>

with one of the scenarios listed in SCENARIOS at the end. Each runs in a
fresh temporary folder whose name is in every path it gives the program.

Exits 0 when the scenario holds; otherwise prints what went wrong, with the
program's log and the processes that were left, and exits 1.
"""

import math
import os
import shutil
import sys
import tempfile
import time

# Run from the source tree; leave no byte-code behind in it.
sys.dont_write_bytecode = True

from xuser import LAYOUT, App, Failure, alive, descendants, make_clip, poll, probe, run, tools_using

# Stop waits up to 3 s for the tool; the rest is slack for a busy machine.
QUIT_TIMEOUT = 45


def check(condition, message):
    if not condition:
        raise Failure(message)


def no_tools_left(app, folder):
    """Polls until neither the program's descendants nor any stray tool remain."""
    def left():
        found = tools_using(folder)
        if app.proc.poll() is None:
            found.update(descendants(app.proc.pid))
        return found
    try:
        poll("the tool to end", lambda: not left(), QUIT_TIMEOUT)
    except Failure:
        raise Failure("processes left behind: %r" % left())


def start_conversion(app, src, dst, video="Same as source", audio="Same as source"):
    """Fills the form and presses Start; "Same as source" leaves a fresh list alone."""
    app.type_into("txtSource", src)
    app.type_into("txtDest", dst)
    app.key("Return")
    app.pick("comboVideo", video)
    app.pick("comboAudio", audio)
    app.click("btnStart")


def close_alert(app):
    app.click_dialog("alert OK")
    poll("the alert to close", lambda: not app.dimmed(), 30)


def close_and_exit(app):
    """Closes the window as a user does; the program must then exit with 0."""
    started = time.monotonic()
    app.close_window()
    code = app.wait_exit(QUIT_TIMEOUT)
    took = time.monotonic() - started
    check(code == 0, "exit code %s" % code)
    print("exited after %.1f s" % took)


def running_tool(app, folder):
    """The converting tool's command line once it runs as the program's child.
    A tool that only describes the source, or one that weighs pieces of it for
    the size estimate, may still be ending on a busy machine; neither writes a
    file, and only a conversion's list ends with the file it writes and "-y"."""
    def found():
        tools = [args for args in descendants(app.proc.pid).values()
                 if len(args) > 2 and args[-1] == "-y" and folder in args[-2]]
        return tools[0] if tools else None
    return poll("the tool to start", found, 30)


def running_tool_pids(app, folder):
    running_tool(app, folder)
    return [pid for pid, args in descendants(app.proc.pid).items()
            if any(folder in a for a in args)]


def converting_long_clip(app, folder, dst_name):
    """Starts the long clip into H.265 and waits until the bar is part-way."""
    start_conversion(app, os.path.join(folder, "long.mp4"), os.path.join(folder, dst_name),
                     "H.265")
    args = running_tool(app, folder)
    check("-c:v" in args and args[args.index("-c:v") + 1] == "libx265",
          "the tool was not asked for libx265: %r" % args)
    poll("the bar to move", lambda: 0.02 < app.bar_fill() < 0.9, 60)


def tools_end_with_program(app, folder, tool_pids):
    """Closes the window mid-conversion: the program exits and takes its tool along."""
    close_and_exit(app)
    no_tools_left(app, folder)
    left = [pid for pid in tool_pids if alive(pid)]
    check(not left, "the tool outlived the program: %r" % left)


def scenario_convert(app, folder):
    src = os.path.join(folder, "clip.mp4")
    dst = os.path.join(folder, "out.mp4")
    start_conversion(app, src, dst, "H.264", "AAC")

    poll("the alert", app.dimmed, 60)
    poll("a full bar", lambda: app.bar_fill() == 1.0, 30)
    no_tools_left(app, folder)
    streams, duration = probe(dst)
    check(streams == {"video": "h264", "audio": "aac"}, "output streams %r" % streams)
    check(abs(duration - 2) < 0.2, "output lasts %g s" % duration)

    close_alert(app)
    close_and_exit(app)


def scenario_stop(app, folder):
    converting_long_clip(app, folder, "stopped.mp4")

    app.click("btnStop")
    no_tools_left(app, folder)
    check(app.proc.poll() is None, "the program ended on Stop")
    streams, duration = probe(os.path.join(folder, "stopped.mp4"))
    check(streams.get("video") == "hevc", "output streams %r" % streams)
    check(not math.isnan(duration) and duration < 59, "output lasts %g s" % duration)
    # Stop raises no alert; the window's poll would show one within half a second.
    time.sleep(1.5)
    check(not app.dimmed(), "an alert appeared after Stop")

    close_and_exit(app)


def scenario_close(app, folder):
    converting_long_clip(app, folder, "closed.mkv")
    tools_end_with_program(app, folder, set(descendants(app.proc.pid)))


def scenario_close_stuck(app, folder):
    """A tool that cannot take the quit key is killed when the program ends."""
    src = os.path.join(folder, "stuck.mkv")  # a pipe nobody writes: the tool waits on it
    start_conversion(app, src, os.path.join(folder, "never.mkv"))
    tools_end_with_program(app, folder, set(running_tool_pids(app, folder)))


def scenario_stop_stuck(app, folder):
    """A tool that cannot take the quit key is ended by Stop all the same, and
    the form takes the next conversion."""
    start_conversion(app, os.path.join(folder, "stuck.mkv"), os.path.join(folder, "never.mkv"))
    running_tool_pids(app, folder)

    app.click("btnStop")
    # The tool is given 3 s to quit; the window answers again after that.
    poll("Start to come back", lambda: app.enabled("btnStart"), QUIT_TIMEOUT)
    no_tools_left(app, folder)
    check(not app.dimmed(), "an alert appeared after Stop")

    dst = os.path.join(folder, "out.mkv")
    start_conversion(app, os.path.join(folder, "clip.mp4"), dst)
    poll("the alert", app.dimmed, 60)
    no_tools_left(app, folder)
    streams, _ = probe(dst)
    check(streams == {"video": "h264", "audio": "aac"}, "output streams %r" % streams)

    close_alert(app)
    close_and_exit(app)


def scenario_browse(app, folder):
    """Each Browse button opens its file dialog, whose modules load only then.

    Qt 6.4 shows the dialog inside the window, over it; later versions give
    it a window of its own, which needs the keyboard before Escape reaches it.
    """
    # The source's label, which a dialog inside the window covers whether or
    # not it reaches the window's top.
    label = (10, LAYOUT["points"]["txtSource"][1] - 6, 90, 12)
    shown = app.region(*label)
    covered = lambda: app.dimmed() or app.region(*label) != shown
    for button in ("btnBrowseSrc", "btnBrowseDst"):
        app.click(button)
        poll("the file dialog of %s" % button, lambda: app.other_windows() or covered(), 30)
        for window in app.other_windows():
            run(["xdotool", "windowfocus", "--sync", str(window.id)], timeout=10)
        app.key("Escape")
        poll("the file dialog of %s to close" % button,
             lambda: not app.other_windows() and not covered(), 10)
    close_and_exit(app)


def scenario_keyboard(app, folder):
    """Only the keyboard: the source field has it at start, Return there ends
    the edit and proposes a destination, Return on a list starts, Escape
    closes the alert."""
    run(["xdotool", "type", "--delay", "20", os.path.join(folder, "clip #1.mp4")])
    app.key("Return")
    check(not app.enabled("btnStop"), "Return in the source field started a conversion")
    # Past the Browse button, the destination, its Browse button: the container list.
    app.key("Tab", "Tab", "Tab", "Tab")
    app.key("Return")
    poll("the alert", app.dimmed, 60)
    dst = os.path.join(folder, "clip #1.mkv")
    streams, _ = probe(dst)
    check(streams == {"video": "h264", "audio": "aac"}, "output streams %r" % streams)
    app.key("Escape")
    poll("the alert to close", lambda: not app.dimmed(), 30)
    close_and_exit(app)


# A point on the alert's text in the window of a list: the alert stands in
# the middle of the window, its text just above the middle.
def list_alert_text(app):
    geometry = app.window.get_geometry()
    return geometry.width // 2, geometry.height // 2 - 20


def files_under(root):
    """Every file below root, hidden ones too, by its path from root."""
    found = set()
    for parent, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(parent, name), root))
    return found


def scenario_list(app, folder):
    """A folder (with a sub-folder) dropped from another program makes a list;
    Start converts the good files, the broken one fails on its own, and one
    alert sums it up."""
    drag_source = os.environ.get("OSTREVAN_DRAG_SOURCE")
    check(drag_source and os.access(drag_source, os.X_OK),
          "OSTREVAN_DRAG_SOURCE names no drag source program: %r" % drag_source)
    clips = os.path.join(folder, "clips")
    os.makedirs(os.path.join(clips, "sub"), exist_ok=True)
    run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=duration=2",
         os.path.join(clips, "sub", "tone.wav")], timeout=60)
    with open(os.path.join(clips, "sub", "broken.mkv"), "wb") as f:
        f.write(b"not a video at all\n" * 100)
    with open(os.path.join(clips, "notes.txt"), "w") as f:
        f.write("not media: left out\n")
    before = files_under(clips)

    grown = lambda: app.window.get_geometry().height > LAYOUT["window"][1]
    app.drag_onto(drag_source, clips, *LAYOUT["aside"], grown)
    check(grown(), "the window did not grow a list")
    app.click("btnStart")
    poll("the summary alert", app.dimmed, 120)
    no_tools_left(app, folder)

    # The alert's words, copied from it as a user would.
    app.click_at(*list_alert_text(app))
    app.key("ctrl+a", "ctrl+c")
    text = poll("the alert's text on the clipboard", app.clipboard_text, 30)
    # Under its title ("2 of 3 converted") the failed file, named with the words
    # a single file's alert gives.
    check(text.startswith("broken.mkv: “broken.mkv” is not a video or sound file"),
          "the alert does not name the failed file in plain words: %r" % text)
    check("\n" not in text.strip(), "the alert names more than the failed file: %r" % text)

    # The good files converted beside their sources, nothing else written:
    # no half-made file of the broken one, no temporary file left.
    made = files_under(clips) - before
    check(made == {"clip.mkv", os.path.join("sub", "tone.mkv")}, "files made: %r" % made)
    streams, duration = probe(os.path.join(clips, "clip.mkv"))
    check(streams == {"video": "h264", "audio": "aac"}, "clip.mkv streams %r" % streams)
    check(abs(duration - 2) < 0.2, "clip.mkv lasts %g s" % duration)
    streams, _ = probe(os.path.join(clips, "sub", "tone.mkv"))
    check(streams == {"audio": "pcm_s16le"}, "tone.mkv streams %r" % streams)

    app.key("Escape")
    poll("the alert to close", lambda: not app.dimmed(), 30)
    close_and_exit(app)


# What each scenario needs before the program starts: clips (file name,
# seconds, frame size) and pipes that nobody writes to.
SCENARIOS = {
    "convert": (scenario_convert, [("clip.mp4", 2, "320x240")], []),
    "stop": (scenario_stop, [("long.mp4", 60, "640x480")], []),
    "close": (scenario_close, [("long.mp4", 60, "640x480")], []),
    "stop-stuck": (scenario_stop_stuck, [("clip.mp4", 2, "320x240")], ["stuck.mkv"]),
    "close-stuck": (scenario_close_stuck, [], ["stuck.mkv"]),
    "browse": (scenario_browse, [], []),
    "keyboard": (scenario_keyboard, [("clip #1.mp4", 2, "320x240")], []),
    "list": (scenario_list, [("clips/clip.mp4", 2, "320x240")], []),
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        sys.exit("usage: %s <appOstrevan> %s" % (sys.argv[0], "|".join(SCENARIOS)))
    program, name = sys.argv[1], sys.argv[2]
    # A name of our own in every path, so that strays are ours beyond doubt.
    folder = tempfile.mkdtemp(prefix="ostrevan-e2e-%s-" % name)
    app = None
    try:
        scenario, clips, pipes = SCENARIOS[name]
        # Made before the program starts, so that the search for stray tools
        # never sees the ffmpeg that makes them.
        for clip, seconds, size in clips:
            os.makedirs(os.path.dirname(os.path.join(folder, clip)), exist_ok=True)
            make_clip(os.path.join(folder, clip), seconds, size)
        for pipe in pipes:
            os.mkfifo(os.path.join(folder, pipe))
        app = App(program, folder)
        scenario(app, folder)
        print("PASS: %s" % name)
        return 0
    except Failure as failure:
        print("FAIL: %s: %s" % (name, failure))
        if app and app.proc.poll() is None:
            shot = os.path.abspath("xvfb-%s-failure.png" % name)
            app.screenshot(shot)
            print("window at the failure: %s" % shot)
        if app:
            print("--- program log ---")
            print(app.log_text()[-4000:])
        return 1
    finally:
        if app:
            app.finish()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
