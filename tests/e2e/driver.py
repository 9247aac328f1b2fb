"""Drives the real program as a user and a screen reader see it: over the
accessibility bus for controls and labels, over X11 for keys, screenshots and closing
the window the way a window manager does. Below the driver, the helpers that more than
one flow uses (flows/, one file per flow; names.py holds what the program shows)."""
import contextlib
import json
import os
import shutil
import subprocess
import time

import pyatspi
from Xlib import X, display, protocol

import names as N

APP_TIMEOUT = 30.0
BOOK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "data", "dalmeer.json")


class E2EError(AssertionError):
    pass


def wait_for(predicate, timeout=APP_TIMEOUT, interval=0.1, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    raise E2EError(f"timed out waiting for {what}")


def stamp_update_check(config_dir):
    """Records an automatic update check made just now, so the program under test
    stays offline instead of asking the real update site."""
    import json
    import time
    folder = os.path.join(config_dir, "nuralin")
    path = os.path.join(folder, "preferences.json")
    values = {}
    if os.path.exists(path):
        try:
            with open(path, encoding="utf-8") as f:
                values = json.load(f)
        except ValueError:
            return  # a damaged file is what the test means to give the program
    if not isinstance(values, dict) or "updChecked" in values:
        return
    values["updChecked"] = int(time.time() * 1000)
    os.makedirs(folder, exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(values, f)


class Program:
    """The started program and its accessibility tree."""

    def __init__(self, exe, config_dir, extra_env=None):
        stamp_update_check(config_dir)
        env = dict(os.environ)
        env.update({
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "XDG_CONFIG_HOME": config_dir,
            # Reminders write their schedule under the data folder: keep it in the run's.
            "XDG_DATA_HOME": os.path.join(config_dir, "data"),
            "QT_QUICK_BACKEND": "software",
        })
        env.update(extra_env or {})
        self._command = ([exe], env)
        self._retried = False
        self._start()
        self.app = None

    def _start(self):
        # The program's error output goes to a file (copied to ours as it is read), so a
        # failed start can be told apart from a crash of the program.
        import tempfile
        self._errors = tempfile.TemporaryFile(mode="w+")
        command, env = self._command
        self.proc = subprocess.Popen(command, env=env, stderr=self._errors)

    def _error_output(self):
        self._errors.seek(0)
        text = self._errors.read()
        self._errors.seek(0, os.SEEK_END)
        return text

    def find_app(self):
        def lookup():
            if self.proc.poll() is not None:
                errors = self._error_output()
                import sys
                sys.stderr.write(errors)
                # A busy machine now and then refuses the first X connection of a fresh
                # server; that is the test bench, not the program, so start it once more.
                if "could not connect to display" in errors and not self._retried:
                    self._retried = True
                    time.sleep(1)
                    self._start()
                    return None
                raise E2EError(f"program exited early with {self.proc.returncode}")
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name and "nuralin" in child.name.lower():
                    return child
            return None
        self.app = wait_for(lookup, what="the program on the accessibility bus")
        return self.app

    def find(self, role=None, name=None, timeout=APP_TIMEOUT):
        """First accessible with the given role name (e.g. 'page tab') and name."""
        def match(node):
            try:
                return ((role is None or node.getRoleName() == role) and
                        (name is None or node.name == name))
            except Exception:
                return False

        def lookup():
            return pyatspi.findDescendant(self.app, match, breadth_first=True)
        return wait_for(lookup, timeout=timeout, what=f"{role or 'any'} named {name!r}")

    def find_all(self, role):
        return pyatspi.findAllDescendants(self.app, lambda n: n.getRoleName() == role)

    @staticmethod
    def press(node):
        actions = node.queryAction()
        for i in range(actions.nActions):
            if actions.getName(i).lower() in ("press", "click", "activate", "toggle"):
                actions.doAction(i)
                return
        raise E2EError(f"{node.name!r} has no press action")

    @staticmethod
    def is_selected(node):
        return node.getState().contains(pyatspi.STATE_SELECTED)

    def close_window(self):
        """Sends WM_DELETE_WINDOW to every top-level window of the program, as a window
        manager's close button does."""
        d = display.Display()
        root = d.screen().root
        wm_protocols = d.intern_atom("WM_PROTOCOLS")
        wm_delete = d.intern_atom("WM_DELETE_WINDOW")
        net_pid = d.intern_atom("_NET_WM_PID")
        sent = 0
        for w in root.query_tree().children:
            prop = w.get_full_property(net_pid, X.AnyPropertyType)
            if prop is None or prop.value[0] != self.proc.pid:
                continue
            ev = protocol.event.ClientMessage(window=w, client_type=wm_protocols,
                                              data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
            w.send_event(ev)
            sent += 1
        d.flush()
        d.close()
        if not sent:
            raise E2EError("no top-level window of the program found")

    def window_properties(self):
        """(WM_CLASS, widths of the _NET_WM_ICON images) of the program's shown
        top-level window."""
        d = display.Display()
        try:
            net_pid = d.intern_atom("_NET_WM_PID")
            net_icon = d.intern_atom("_NET_WM_ICON")
            for w in d.screen().root.query_tree().children:
                prop = w.get_full_property(net_pid, X.AnyPropertyType)
                if prop is None or prop.value[0] != self.proc.pid:
                    continue
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                icon = w.get_full_property(net_icon, X.AnyPropertyType)
                widths, data, i = [], list(icon.value) if icon else [], 0
                while i + 1 < len(data):  # width, height, then width × height pixels
                    widths.append(data[i])
                    i += 2 + data[i] * data[i + 1]
                return w.get_wm_class(), widths
            raise E2EError("no shown top-level window of the program found")
        finally:
            d.close()

    def wait_exit(self, timeout=15):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise E2EError("program did not exit after its window was closed")

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], check=True)

    def screenshot_if_asked(self):
        """A screenshot where NURALIN_E2E_SCREENSHOT names a file."""
        shot = os.environ.get("NURALIN_E2E_SCREENSHOT")
        if shot:
            self.screenshot(shot)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        import sys
        sys.stderr.write(self._error_output())


@contextlib.contextmanager
def running(exe, config_dir, extra_env=None):
    """The program started and found on the accessibility bus. When the flow's body
    finishes, its window is closed as a window manager does and it must exit with 0;
    whatever happens, it does not outlive the flow."""
    program = Program(exe, config_dir, extra_env)
    try:
        program.find_app()
        yield program
        program.close_window()
        code = program.wait_exit()
        if code != 0:
            raise E2EError(f"exit code {code} after closing the window")
    finally:
        program.kill()


# --- shared by the flows ---------------------------------------------------------------

def write_preferences(config_dir, values):
    folder = os.path.join(config_dir, "nuralin")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "preferences.json"), "w", encoding="utf-8") as f:
        json.dump(values, f)


def tampered_copy(exe, workdir, mutate):
    """A copy of the built program whose content file went through mutate(bytes)."""
    src_dir = os.path.dirname(os.path.abspath(exe))
    dst = os.path.join(workdir, "program")
    os.makedirs(os.path.join(dst, "data", "assets", "data"))
    shutil.copy2(exe, dst)
    for name in os.listdir(os.path.join(src_dir, "data")):
        if name != "assets":
            os.symlink(os.path.join(src_dir, "data", name), os.path.join(dst, "data", name))
    for name in os.listdir(os.path.join(src_dir, "data", "assets")):
        if name != "data":
            os.symlink(os.path.join(src_dir, "data", "assets", name), os.path.join(dst, "data", "assets", name))
    with open(os.path.join(src_dir, "data", "assets", "data", "dalmeer.json"), "rb") as f:
        content = f.read()
    with open(os.path.join(dst, "data", "assets", "data", "dalmeer.json"), "wb") as f:
        f.write(mutate(content))
    return os.path.join(dst, os.path.basename(exe))


def expect_error_screen(exe, config_dir):
    with running(exe, config_dir) as program:
        program.find(None, N.CONTENT_ERROR_TITLE)
        if program.find_all("page tab"):
            raise E2EError("the program's tabs are shown although the content failed verification")


def find_named(program, predicate, what, timeout=10):
    """First accessible whose name satisfies `predicate`."""

    def match(node):
        try:
            return bool(node.name) and predicate(node.name)
        except Exception:
            return False
    return wait_for(lambda: pyatspi.findDescendant(program.app, match, breadth_first=True),
                    timeout=timeout, what=what)


def press_key(key):
    subprocess.run(["xdotool", "key", "--delay", "80", key], check=True)


def open_morning_chapter(program):
    """The morning tile of the home page, or chapter 27 in the index."""
    try:
        tile = program.find("push button", N.MORNING_TILE, timeout=8)
    except E2EError:
        program.press(program.find("page tab", N.TABS["ar"][1]))
        tile = find_named(program, lambda n: n.startswith(N.MORNING_TITLE), "chapter 27 in the index")
    program.press(tile)
    program.find("push button", N.START_READING)


def read_preferences(config_dir):
    with open(os.path.join(config_dir, "nuralin", "preferences.json"), encoding="utf-8") as f:
        return json.load(f)


def find_where(program, predicate, what, timeout=APP_TIMEOUT):
    def lookup():
        return pyatspi.findDescendant(program.app, lambda n: safe(predicate, n), breadth_first=True)
    return wait_for(lookup, timeout=timeout, what=what)


def safe(predicate, node):
    try:
        return predicate(node)
    except Exception:
        return False


def is_showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def focus_program_window(program):
    """Xvfb runs without a window manager: point the keyboard at the program's window."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.proc.pid)],
                           capture_output=True, text=True, timeout=20)
    window = found.stdout.split()[0]
    subprocess.run(["xdotool", "mousemove", "--window", window, "400", "300"], check=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


_ARABIC_DIGITS = str.maketrans("0123456789", "٠١٢٣٤٥٦٧٨٩")


def arabic_digits(n):
    return str(n).translate(_ARABIC_DIGITS)


def source_book():
    """The book as the source tree holds it (the built program carries a copy)."""
    with open(BOOK, encoding="utf-8") as f:
        return json.load(f)


def morning_items():
    return next(c for c in source_book()["chapters"] if c["num"] == 27)["items"]


def window_extents(program):
    frame = program.app.getChildAtIndex(0)
    return frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def on_screen(program, node):
    """Whether the node is shown whole inside the program's window."""
    w = window_extents(program)
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (is_showing(node) and e.width > 0 and e.height > 0 and e.x >= w.x and e.y >= w.y
            and e.x + e.width <= w.x + w.width and e.y + e.height <= w.y + w.height)


def in_window_column(program, node):
    """Whether the node lies across the window's width (the card on show, not one of
    its neighbours beside the window), however far down."""
    w = window_extents(program)
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.width > 0 and e.x >= w.x and e.x + e.width <= w.x + w.width


def is_checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def is_sensitive(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SENSITIVE) or state.contains(pyatspi.STATE_ENABLED)


def do_action(node, name):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == name:
            actions.doAction(i)
            return
    names = [actions.getName(i) for i in range(actions.nActions)]
    raise E2EError(f"{node.name!r} has no {name!r} action (it has {names})")


def refuse_actions(node):
    """A disabled control offers a screen reader nothing to run, and running its actions
    anyway changes nothing."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if any(n.lower() in ("press", "click", "activate", "toggle") for n in names):
        raise E2EError(f"the disabled {node.name!r} offers {names}")
    for i in range(actions.nActions):
        actions.doAction(i)
    time.sleep(0.5)


CHECKABLE = ("radio button", "check box")


def radio_states(program, names):
    """The checked state of each chip, found as a checkable control by its name."""
    nodes = [find_where(program, lambda n, name=name: n.getRoleName() in CHECKABLE and n.name == name,
                        f"the checkable chip {name!r}", timeout=8) for name in names]
    return [is_checked(n) for n in nodes]
