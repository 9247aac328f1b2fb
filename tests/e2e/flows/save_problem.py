import os
import shutil

import pyatspi

import names as N
from driver import (CHECKABLE, E2EError, find_where, is_showing, radio_states, read_preferences, running,
                    wait_for, write_preferences)


def run(exe, config_dir):
    """Once changes stop reaching the disk, a screen reader hears the alert appear, reads
    its reason and dismisses it with its button; the change itself still holds."""
    from gi.repository import GLib
    write_preferences(config_dir, {"tsbT": 100})
    folder = os.path.join(config_dir, "nuralin")
    shown_alerts = []

    def on_showing(event):
        try:
            if event.detail1 and event.source.getRoleName() == "alert":
                shown_alerts.append(event.source.name)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    try:
        with running(exe, config_dir) as program:
            program.press(program.find("page tab", N.TABS["ar"][2]))
            targets = N.TASBEEH_TARGET_CHIPS
            chip = find_where(program, lambda n: n.name == targets[0] and n.getRoleName() in CHECKABLE,
                              "the 33 chip")
            # The folder becomes a file: from here on no save can reach the disk.
            shutil.rmtree(folder)
            with open(folder, "w", encoding="utf-8"):
                pass
            program.press(chip)

            def heard():
                while GLib.MainContext.default().iteration(False):
                    pass
                return shown_alerts
            wait_for(heard, timeout=10, what="the alert to be announced as it appears")
            if not shown_alerts[0].startswith(N.SAVE_PROBLEM_PREFIX):
                raise E2EError(f"the alert reads {shown_alerts[0]!r}")
            find_where(program, lambda n: n.getRoleName() == "alert" and is_showing(n), "the alert on the bus")
            program.press(find_where(program, lambda n: n.getRoleName() == "push button"
                                     and n.name == N.SAVE_PROBLEM_DISMISS and is_showing(n), "the dismiss button"))
            wait_for(lambda: not [n for n in program.find_all("alert") if is_showing(n)], timeout=5,
                     what="the alert to go")
            if radio_states(program, targets) != [True, False, False, False]:
                raise E2EError("the 33 chip is not checked after the failed save")
            # Room again: the change kept in memory lands, by the retry or the close's last
            # attempt, and the window closes without asking.
            os.remove(folder)
            os.makedirs(folder)
    finally:
        pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    if read_preferences(config_dir).get("tsbT") != 33:
        raise E2EError("the change made while saves failed never reached the disk")
