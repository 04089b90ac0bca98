#!/usr/bin/env python3
"""run_once.py FOLDER PROGRAM: start FOLDER/PROGRAM once under $DISPLAY with
FOLDER current, and close it as a user would once it has settled: the top
window of the program (a box first, then the main window) is asked to close
through the window manager's close request, one a second, until the program
ends; a window that takes no close request leaves the next one down its
turn. A box still there after two close requests (a Yes or No question,
such as whether to create a missing profile or save the options) is
answered with the key Y, as a user making a first run would; no other key
is pressed. A program still running after 20 seconds is killed; the script
then says so and ends with 1, and the program has run once as far as it got. Talks to X
through libX11 directly, so it needs nothing beyond Python and the X client
library Qt already uses."""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

X = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XInternAtom.restype = ctypes.c_ulong
X.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
X.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                         ctypes.POINTER(ctypes.c_uint)]
X.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                 ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
X.XFree.argtypes = [ctypes.c_void_p]
X.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
X.XFlush.argtypes = [ctypes.c_void_p]
X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


X.XStringToKeysym.restype = ctypes.c_ulong
X.XStringToKeysym.argtypes = [ctypes.c_char_p]
X.XKeysymToKeycode.restype = ctypes.c_ubyte
X.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X.XGetTransientForHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)]
X.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda d, e: 0)  # a window may go away between two calls
X.XSetErrorHandler(ignore_errors)

class KeyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("x_root", ctypes.c_int), ("y_root", ctypes.c_int), ("state", ctypes.c_uint),
                ("keycode", ctypes.c_uint), ("same_screen", ctypes.c_int), ("pad", ctypes.c_long * 12)]


CLIENT_MESSAGE, IS_VIEWABLE, XA_CARDINAL = 33, 2, 6
KEY_PRESS, KEY_RELEASE, KEY_PRESS_MASK, KEY_RELEASE_MASK = 2, 3, 1, 2


def window_pid(d, w, pid_atom):
    kind, fmt, n, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if X.XGetWindowProperty(d, w, pid_atom, 0, 1, 0, XA_CARDINAL, ctypes.byref(kind), ctypes.byref(fmt),
                            ctypes.byref(n), ctypes.byref(after), ctypes.byref(data)) != 0 or not data.value:
        return -1
    pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if n.value == 1 else -1
    X.XFree(data)
    return pid


def shown_windows(d, root, pid, pid_atom):
    """The program's mapped top-level windows, bottom to top."""
    r, parent, children, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not X.XQueryTree(d, root, ctypes.byref(r), ctypes.byref(parent), ctypes.byref(children), ctypes.byref(n)):
        return []
    found = []
    for i in range(n.value):
        w = children[i]
        attrs = WindowAttributes()
        if X.XGetWindowAttributes(d, w, ctypes.byref(attrs)) and attrs.map_state == IS_VIEWABLE \
                and window_pid(d, w, pid_atom) == pid:
            found.append(w)
    if children:
        X.XFree(children)
    return found


def ask_to_close(d, w, protocols, delete):
    ev = ClientMessage()
    ev.type, ev.window, ev.message_type, ev.format = CLIENT_MESSAGE, w, protocols, 32
    ev.l[0], ev.l[1] = delete, 0
    X.XSendEvent(d, w, 0, 0, ctypes.byref(ev))
    X.XFlush(d)


def is_box(d, w):
    """Whether w is a box over another window (it names one it belongs to)."""
    owner = ctypes.c_ulong()
    return X.XGetTransientForHint(d, w, ctypes.byref(owner)) != 0 and owner.value != 0


def answer_yes(d, root, w):
    """Presses and releases Y in window w."""
    code = X.XKeysymToKeycode(d, X.XStringToKeysym(b"y"))
    for kind, mask in ((KEY_PRESS, KEY_PRESS_MASK), (KEY_RELEASE, KEY_RELEASE_MASK)):
        ev = KeyEvent()
        ev.type, ev.window, ev.root, ev.keycode, ev.same_screen = kind, w, root, code, 1
        X.XSendEvent(d, w, 1, mask, ctypes.byref(ev))
    X.XFlush(d)


def main():
    if len(sys.argv) != 3:
        print("usage: run_once.py FOLDER PROGRAM", file=sys.stderr)
        return 2
    folder, program = sys.argv[1], sys.argv[2]
    d = X.XOpenDisplay(None)
    if not d:
        print("run_once.py: no display", file=sys.stderr)
        return 2
    root = X.XDefaultRootWindow(d)
    pid_atom = X.XInternAtom(d, b"_NET_WM_PID", 0)
    protocols = X.XInternAtom(d, b"WM_PROTOCOLS", 0)
    delete = X.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    child = subprocess.Popen(["./" + program], cwd=folder, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    start = time.monotonic()
    settled = None  # the windows shown, since when, and how many close requests they have had
    while child.poll() is None:
        if time.monotonic() - start > 20:
            child.kill()
            child.wait()
            print(f"run_once.py: {program} did not close; its first run may be incomplete", file=sys.stderr)
            return 1
        time.sleep(0.25)
        X.XSync(d, 0)
        shown = shown_windows(d, root, child.pid, pid_atom)
        if not shown:
            settled = None
            continue
        if settled is None or settled[0] != shown:
            settled = (shown, time.monotonic(), 0)
        elif time.monotonic() - settled[1] >= 1.0:
            asked = settled[2]
            if asked >= 2 and asked % 2 == 0 and is_box(d, shown[-1]):
                # The top window is a box that took two close requests and
                # stayed: a question.
                answer_yes(d, root, shown[-1])
            else:
                # A window that stays after its request (one without a close
                # box, or a tool window) leaves the next one down its turn.
                ask_to_close(d, shown[-1 - asked % len(shown)], protocols, delete)
            settled = (shown, time.monotonic(), asked + 1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
