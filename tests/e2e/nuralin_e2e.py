"""Drives the real program as a user and a screen reader see it: over the
accessibility bus for controls and labels, over X11 for keys, screenshots and closing
the window the way a window manager does."""
import contextlib
import os
import subprocess
import time

import pyatspi
from Xlib import X, display, protocol

APP_TIMEOUT = 30.0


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
