"""Tells when a program's first window is mapped, from the X server's own event.

Used by lib.sh: it listens to the root window (SubstructureNotify) and prints
"ready"; it then reads the program's pid from standard input and sleeps in
select() until the server reports a MapNotify of a top-level window of that
process, or the process ends. It prints the wall-clock time (ns since the
epoch, as `date +%s%N`) at which the event arrived, or "ended", or "timeout"
after 30 s. No polling: nothing here competes with the program for a core.
"""

import os
import select
import sys
import time

from Xlib import X, display, error


def main():
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    pid_atom = d.intern_atom("_NET_WM_PID")
    d.sync()
    print("ready", flush=True)
    pid = int(sys.stdin.readline())

    def owned(window):
        # Qt sets _NET_WM_PID before mapping; a window without it is taken as
        # the program's, since it is the only client on this display.
        try:
            prop = window.get_full_property(pid_atom, X.AnyPropertyType)
        except error.XError:
            return False
        return prop is None or int(prop.value[0]) == pid

    try:
        ended = os.pidfd_open(pid)
    except ProcessLookupError:
        print("ended", flush=True)
        return
    deadline = time.monotonic() + 30
    gone = False
    while True:
        arrived = time.time_ns()
        while d.pending_events():
            event = d.next_event()
            if (event.type == X.MapNotify and not event.override
                    and owned(event.window)):
                print(arrived, flush=True)
                return
        left = deadline - time.monotonic()
        if gone or left <= 0:
            print("ended" if gone else "timeout", flush=True)
            return
        readable, _, _ = select.select([d, ended], [], [], left)
        # Events that came with the end are still looked at first.
        gone = ended in readable


if __name__ == "__main__":
    main()
