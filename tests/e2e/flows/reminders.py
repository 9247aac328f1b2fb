import json
import os
import subprocess
import time

import names as N
from driver import (E2EError, find_named, find_where, focus_program_window, is_showing, press_key, running,
                   wait_for, write_preferences)


def read_reminder_schedule(config_dir):
    path = os.path.join(config_dir, "data", "nuralin", "reminders.json")
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None  # not written yet


def wait_for_schedule(config_dir, predicate, what):
    def check():
        schedule = read_reminder_schedule(config_dir)
        return schedule if schedule is not None and predicate(schedule) else None
    return wait_for(check, timeout=10, what=what)


def local_times(schedule):
    from datetime import datetime
    return {datetime.fromisoformat(n["at"].replace("Z", "+00:00")).astimezone().strftime("%H:%M")
            for n in schedule["notifications"]}


def run(exe, config_dir):
    """Turning the morning reminder on hands the schedule to the reminder agent's file;
    the dial picker takes a typed time; a language change renews the texts; turning the
    reminder off empties the schedule."""
    write_preferences(config_dir, {"lang": "en"})
    shot = os.environ.get("NURALIN_E2E_SCREENSHOT")
    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["en"][0])
        program.press(find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.SETTINGS["en"]
                                 and is_showing(n), "the settings button of the home header"))
        switch = find_where(program, lambda n: n.name == N.MORNING_REMINDER["en"] and n.getRoleName() != "label",
                            "the morning reminder switch")
        if read_reminder_schedule(config_dir) is not None:
            raise E2EError("a schedule was written while every reminder was off")
        program.press(switch)
        schedule = wait_for_schedule(config_dir, lambda s: len(s["notifications"]) in (20, 21),
                                     "the morning reminders in the schedule file")
        if schedule["app"] != N.PRODUCT_NAME or {n["title"] for n in schedule["notifications"]} != {N.MORNING_REMINDER["en"]}:
            raise E2EError(f"unexpected schedule {schedule!r}")
        if local_times(schedule) != {"06:30"}:
            raise E2EError(f"morning reminders at {local_times(schedule)}, expected 06:30")

        time_button = find_named(program, lambda name: name.startswith(N.MORNING_TIME_BUTTON["en"]),
                                 "the morning time button")
        program.press(time_button)
        find_where(program, lambda n: n.name == N.DIAL_SIX_AM_EN and is_showing(n), "the dial on the hours")
        focus_program_window(program)
        if shot:
            program.screenshot(shot.replace(".png", "-picker-en.png"))
        subprocess.run(["xdotool", "type", "--delay", "120", "0745"], check=True)
        press_key("Return")
        wait_for_schedule(config_dir, lambda s: local_times(s) == {"07:45"}, "the reminders moved to 07:45")
        if shot:
            time.sleep(0.5)
            program.screenshot(shot.replace(".png", "-rows-en.png"))

        program.press(find_where(program, lambda n: n.name == N.LANGUAGE_SWITCH["en"],
                                 "the language switch"))
        wait_for_schedule(config_dir, lambda s: {n["title"] for n in s["notifications"]} == {N.MORNING_REMINDER["ar"]},
                          "the reminders renewed in Arabic")
        if shot:
            program.press(find_named(program, lambda name: name.startswith(N.MORNING_TIME_BUTTON["ar"]),
                                     "the morning time button in Arabic"))
            find_where(program, lambda n: n.name == N.DIAL_SEVEN_AM_AR and is_showing(n), "the dial in Arabic")
            program.screenshot(shot.replace(".png", "-picker-ar.png"))
            press_key("Escape")
            time.sleep(0.5)
            program.screenshot(shot.replace(".png", "-rows-ar.png"))

        program.press(find_where(program, lambda n: n.name == N.MORNING_REMINDER["ar"] and n.getRoleName() != "label",
                                 "the morning reminder switch in Arabic"))
        wait_for_schedule(config_dir, lambda s: not s["notifications"], "an empty schedule")
