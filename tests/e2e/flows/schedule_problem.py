"""A reminder schedule that cannot be written is told to the user as any failed save:
a folder stands where the schedule file belongs, so every write of it fails."""
import os

import names as N
from driver import E2EError, find_where, is_showing, running


def run(exe, config_dir):
    blocker = os.path.join(config_dir, "data", "nuralin", "reminders.json")
    os.makedirs(blocker)
    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["ar"][0])
        program.press(find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.SETTINGS["ar"]
                                 and is_showing(n), "the settings button of the home header"))
        program.press(find_where(program, lambda n: n.name == N.MORNING_REMINDER["ar"] and n.getRoleName() != "label",
                                 "the morning reminder switch"))
        alert = find_where(program, lambda n: n.getRoleName() == "alert" and is_showing(n), "the save alert")
        if not alert.name.startswith(N.SAVE_PROBLEM_PREFIX):
            raise E2EError(f"the alert reads {alert.name!r}")
        if not os.path.isdir(blocker):
            raise E2EError("the folder in the schedule's place was replaced")
