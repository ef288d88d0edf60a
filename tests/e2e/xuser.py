"""Drives the built program on an X display from the outside, as a user would.

Mouse and keyboard go through xdotool (XTEST); what the window shows is read
back as pixels with python3-xlib; processes are looked up in /proc. Control
positions come from layout.json, which tst_endtoend checks against the window.
"""

import json
import os
import select
import signal
import subprocess
import time

from Xlib import X, Xatom, display, protocol

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUT = json.load(open(os.path.join(HERE, "layout.json"), encoding="utf-8"))

WHITE = (255, 255, 255)
BAR_RED = (0xAA, 0x00, 0x00)


class Failure(Exception):
    pass


def poll(what, test, timeout, interval=0.1):
    """Returns test()'s first true result; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(interval)


class Lines:
    """A child's output, read line by line as it comes."""

    def __init__(self, stream):
        self.fd = stream.fileno()
        self.pending = b""
        self.seen = []

    def wait_for(self, text, timeout):
        """Returns the first line from now on that holds text; fails after timeout seconds."""
        deadline = time.monotonic() + timeout
        while True:
            while b"\n" in self.pending:
                line, self.pending = self.pending.split(b"\n", 1)
                line = line.decode("utf-8", "replace")
                self.seen.append(line)
                if text in line:
                    return line
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure("timed out after %g s waiting for %r; so far: %r"
                              % (timeout, text, self.seen))
            if select.select([self.fd], [], [], left)[0]:
                chunk = os.read(self.fd, 4096)
                if not chunk:
                    raise Failure("ended before saying %r; it said: %r" % (text, self.seen))
                self.pending += chunk


def run(args, timeout=60):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=timeout)


def make_clip(path, seconds, size):
    run(["ffmpeg", "-v", "error", "-y",
         "-f", "lavfi", "-i", "testsrc=duration=%d:size=%s:rate=25" % (seconds, size),
         "-f", "lavfi", "-i", "sine=duration=%d" % seconds,
         "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", path], timeout=300)


def probe(path):
    """Stream kind -> codec name, and the duration in seconds, as ffprobe reads them."""
    out = run(["ffprobe", "-v", "error", "-show_entries",
               "stream=codec_type,codec_name:format=duration", "-of", "json", path]).stdout
    info = json.loads(out)
    streams = {s["codec_type"]: s["codec_name"] for s in info.get("streams", [])}
    return streams, float(info.get("format", {}).get("duration", "nan"))


# --- processes ---------------------------------------------------------------

def _stat(pid):
    try:
        with open("/proc/%d/stat" % pid, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    # The command name is in parentheses and may hold spaces; state and ppid follow it.
    rest = text[text.rindex(")") + 2:].split()
    return rest[0], int(rest[1])


def _cmdline(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            return [a.decode("utf-8", "replace") for a in f.read().split(b"\0") if a]
    except OSError:
        return []


def _pids():
    return [int(name) for name in os.listdir("/proc") if name.isdigit()]


def alive(pid):
    stat = _stat(pid)
    return stat is not None and stat[0] != "Z"


def descendants(root):
    """Live (not zombie) processes below root, with their command lines."""
    parents = {}
    states = {}
    for pid in _pids():
        stat = _stat(pid)
        if stat:
            states[pid], parents[pid] = stat
    found, frontier = {}, [root]
    while frontier:
        parent = frontier.pop()
        for pid, ppid in parents.items():
            if ppid == parent and pid not in found:
                found[pid] = states[pid]
                frontier.append(pid)
    return {pid: _cmdline(pid) for pid, state in found.items() if state != "Z"}


def tools_using(folder):
    """Live ffmpeg or Quillrun processes whose command line names folder."""
    found = {}
    for pid in _pids():
        stat = _stat(pid)
        if not stat or stat[0] == "Z":
            continue
        args = _cmdline(pid)
        if not args:
            continue
        program = os.path.basename(args[0])
        if program in ("ffmpeg", "Quillrun") and any(folder in a for a in args):
            found[pid] = args
    return found


# --- the program and its window ----------------------------------------------

class App:
    def __init__(self, program, workdir):
        self.workdir = workdir
        self.log_path = os.path.join(workdir, "app.log")
        self.log = open(self.log_path, "wb")
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        # Settings that the window remembers go to the scenario's own folder.
        env["XDG_CONFIG_HOME"] = os.path.join(workdir, "config")
        # And a list left unfinished, which is kept with the program's data.
        env["XDG_DATA_HOME"] = os.path.join(workdir, "data")
        self.proc = subprocess.Popen([program], stdout=self.log, stderr=subprocess.STDOUT,
                                     env=env, start_new_session=True)
        self.display = display.Display()
        out = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ostrevan$"],
                  timeout=30).stdout.split()
        self.wid = int(out[0])
        self.window = self.display.create_resource_object("window", self.wid)
        poll("the window to be mapped at its size", self._mapped, 10)
        # Without a window manager nobody gives the window the keyboard.
        run(["xdotool", "windowfocus", "--sync", str(self.wid)], timeout=10)
        # The first frame may take a moment; white at the top left means it is drawn.
        poll("the window's first frame", lambda: self.pixel(3, 3) == WHITE, 10)

    def _mapped(self):
        attrs = self.window.get_attributes()
        geo = self.window.get_geometry()
        return attrs.map_state == X.IsViewable and [geo.width, geo.height] == LAYOUT["window"]

    def other_windows(self):
        """Top-level windows on show besides the main one; the display is this program's alone."""
        return [w for w in self.display.screen().root.query_tree().children
                if w.id != self.wid and w.get_attributes().map_state == X.IsViewable]

    def pixel(self, x, y):
        image = self.window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        b, g, r = image.data[0], image.data[1], image.data[2]
        return (r, g, b)

    def region(self, x, y, w, h):
        """The pixels of a rectangle as bytes, blue, green, red for each."""
        data = self.window.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
        # The fourth byte of each pixel is padding, not always zero.
        return bytes(b for i, b in enumerate(data) if i % 4 != 3)

    def click_at(self, x, y):
        run(["xdotool", "mousemove", "--window", str(self.wid), str(x), str(y),
             "click", "1"])

    def click(self, name):
        self.click_at(*LAYOUT["points"][name])

    def click_dialog(self, name):
        self.click_at(*LAYOUT["dialogButtons"][name])

    def key(self, *keys):
        run(["xdotool", "key", "--delay", "30"] + list(keys))

    def type_into(self, field, text):
        self.click(field)
        self.key("ctrl+a")
        run(["xdotool", "type", "--delay", "20", text])

    def pick(self, combo, entry):
        """Opens a list, still at its first entry, with a click and clicks the entry."""
        if entry == "Same as source":
            return
        x, y = LAYOUT["listEntries"][combo][entry]
        # Watched where the open list lies farthest from the combo box, whose
        # own text changes with the choice.
        _, combo_y = LAYOUT["points"][combo]
        px, py = max(LAYOUT["listEntries"][combo].values(), key=lambda p: abs(p[1] - combo_y))
        spot = (px - 20, py - 5, 40, 10)
        # Controls change colour under the pointer; keep it off the spot while looking.
        self.move_aside()
        before = self.region(*spot)
        self.click(combo)
        poll("the %s list to open" % combo, lambda: self.region(*spot) != before, 10)
        self.click_at(x, y)
        self.move_aside()
        poll("the %s list to close" % combo, lambda: self.region(*spot) == before, 10)

    def move_aside(self):
        run(["xdotool", "mousemove", "--window", str(self.wid)] +
            [str(c) for c in LAYOUT["aside"]])

    def enabled(self, button):
        """A Fusion button's label is near black when enabled, grey when not."""
        x, y = LAYOUT["points"][button]
        data = self.region(x - 20, y - 6, 40, 12)
        return min(data) < 60

    def dimmed(self):
        """A modal dialog shades the whole window; the top left corner is white otherwise."""
        return self.pixel(3, 3) != WHITE

    def bar_fill(self):
        """How far the red fill reaches across the progress bar, 0 to 1."""
        bx, by, bw, bh = LAYOUT["progressBar"]
        data = self.region(bx, by + bh // 2, bw, 1)
        filled = 0
        for i in range(bw):
            b, g, r = data[3 * i], data[3 * i + 1], data[3 * i + 2]
            if r > 100 and r > g + 60 and r > b + 60:
                filled = i + 1
        return filled / bw

    def close_window(self):
        """What a window manager does when the user closes the window."""
        d = self.display
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        advertised = self.window.get_full_property(protocols, Xatom.ATOM)
        if not advertised or delete not in advertised.value:
            raise Failure("the window does not take WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(event, event_mask=X.NoEventMask)
        d.flush()

    def wait_exit(self, timeout):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not exit within %g s after its window was closed"
                          % timeout)

    def finish(self):
        """Ends a program that a failed scenario left running, with whatever it started."""
        strays = dict(tools_using(self.workdir))
        if self.proc.poll() is None:
            strays.update(descendants(self.proc.pid))
            self.proc.kill()
            self.proc.wait()
        for pid in strays:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        self.log.close()
        try:
            self.display.close()
        except Exception:
            pass

    def drag_onto(self, drag_source, path, x, y, taken):
        """Drags path from another X client (a small Qt program that starts an
        XDND drag when pressed) and lets go at x, y of the window. The source
        hands the file over when the window asks, after the drag has ended: it
        stays until taken() says the window has it."""
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        # It tells on standard error when the window takes the drag and when the drag ends.
        source = subprocess.Popen([drag_source, path], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, env=env, start_new_session=True)
        told = Lines(source.stderr)
        try:
            out = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Drag source$"],
                      timeout=30).stdout.split()
            wid = out[0]
            # Beside the window: without a window manager both start at 0, 0.
            geo = self.window.get_geometry()
            run(["xdotool", "windowmove", "--sync", wid, str(geo.width + 40), "40"], timeout=10)
            run(["xdotool", "mousemove", "--window", wid, "100", "60"])
            run(["xdotool", "mousedown", "1"])
            # The drag follows the pointer in steps, as a hand moves it.
            for i in range(1, 11):
                run(["xdotool", "mousemove", "--window", str(self.wid),
                     str(x + (geo.width + 140 - x) * (10 - i) // 10), str(y)])
                time.sleep(0.1)
            # Let go only once the window has said it takes the file: a drop
            # before its answer would be refused by the source.
            told.wait_for("drag accepted", 60)
            run(["xdotool", "mouseup", "1"])
            ended = told.wait_for("drag ended", 60)
            if "copied" not in ended:
                raise Failure("the window did not take the dropped file: %r" % told.seen)
            poll("the window to take the dropped file", taken, 60)
        finally:
            source.kill()
            source.wait()
            source.stderr.close()
        run(["xdotool", "windowfocus", "--sync", str(self.wid)], timeout=10)

    def clipboard_text(self, timeout=5):
        """The text another client holds as the clipboard, as a pasting client asks for it."""
        d = self.display
        clipboard = d.intern_atom("CLIPBOARD")
        utf8 = d.intern_atom("UTF8_STRING")
        prop = d.intern_atom("OSTREVAN_E2E_PASTE")
        requestor = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        try:
            requestor.convert_selection(clipboard, utf8, prop, X.CurrentTime)
            d.flush()
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline:
                while d.pending_events():
                    event = d.next_event()
                    if event.type == X.SelectionNotify and event.requestor == requestor:
                        if event.property == X.NONE:
                            return None
                        value = requestor.get_full_property(prop, X.AnyPropertyType)
                        data = value.value if value else b""
                        return data.decode("utf-8") if isinstance(data, bytes) else str(data)
                time.sleep(0.05)
            return None
        finally:
            requestor.destroy()
            d.flush()

    def screenshot(self, path):
        subprocess.run(["import", "-window", str(self.wid), path], timeout=30)

    def log_text(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()
