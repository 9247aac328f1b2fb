import json
import os
import re
import subprocess
import time
import types

import names as N
from driver import E2EError, find_where, in_window_column, is_showing, running, wait_for, write_preferences

TITLE = "Remembrance of Allah"
SWITCH = "Remembrance through the day"


def schedule_path(config_dir):
    return os.path.join(config_dir, "data", "nuralin", "reminders.json")


def read_schedule(config_dir):
    try:
        with open(schedule_path(config_dir), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def bus_call(interface, method, *args):
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.Notifications",
                           "/org/freedesktop/Notifications", f"{interface}.{method}", *args],
                          capture_output=True, text=True, check=True).stdout


def displayed(config_dir):
    out = bus_call("org.freedesktop.DBus.Properties", "Get", "string:org.dunstproject.cmd0", "string:displayedLength")
    return int(out.split()[-1])


class NotifyLog:
    """Every Notify call on the session bus and the id the server answered, as
    dbus-monitor prints them."""

    def __init__(self):
        self.proc = subprocess.Popen(
            ["dbus-monitor", "--session", "type='method_call',interface='org.freedesktop.Notifications',member='Notify'",
             "type='method_return'"], stdout=subprocess.PIPE)
        os.set_blocking(self.proc.stdout.fileno(), False)
        self.raw = b""
        self.text = ""

    def calls(self):
        # Bytes, not text: a text reader fails on a non-blocking pipe with nothing in it,
        # and a character split between two reads must wait for its second half.
        chunk = self.proc.stdout.read()
        if chunk:
            self.raw += chunk
            self.text = self.raw.decode("utf-8", errors="ignore")
        blocks = re.split(r"\n(?=(?:method call|method return|signal|error) )", self.text)
        replies = {}
        for b in blocks:
            m = re.match(r"method return .*reply_serial=(\d+)\n\s+uint32 (\d+)", b)
            if m:
                replies[m.group(1)] = int(m.group(2))
        calls = []
        for b in blocks:
            if not b.startswith("method call") or "member=Notify" not in b:
                continue
            serial = re.search(r" serial=(\d+)", b).group(1)
            strings = re.findall(r'^\s+string "(.*?)"$', b, re.M)
            calls.append({
                "replaces": int(re.search(r"^\s+uint32 (\d+)", b, re.M).group(1)),
                "title": strings[2] if len(strings) > 2 else "",
                "block": b,
                "id": replies.get(serial),
            })
        return calls

    def stop(self):
        self.proc.terminate()
        self.proc.wait()


def agent_running(config_dir):
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmd = f.read().split(b"\0")
        except OSError:
            continue
        if cmd and cmd[0].endswith(b"nuralin_reminders") and schedule_path(config_dir).encode() in cmd:
            return True
    return False


def opened_programs(config_dir, item):
    """The programs the agent started for this run to open `item` (by command line and
    configuration folder)."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmd = f.read().split(b"\0")
            with open(f"/proc/{pid}/environ", "rb") as f:
                env = f.read().split(b"\0")
        except OSError:
            continue
        if cmd and cmd[0].endswith(b"nuralin_desktop") and b"--open-item" in cmd and str(item).encode() in cmd \
                and f"XDG_CONFIG_HOME={config_dir}".encode() in env:
            found.append(int(pid))
    return found


def open_settings(program):
    program.find("page tab", N.TABS["en"][0])
    program.press(find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.SETTINGS["en"]
                             and is_showing(n), "the settings button of the home header"))
    return find_where(program, lambda n: n.name == SWITCH and n.getRoleName() != "label", "the periodic switch")


def run(exe, config_dir):
    """Turned on from the settings, the periodic reminder reaches a real notification
    server with the program closed: one notice at a time, each replacing the one before,
    low urgency and transient; activating one starts the program on that remembrance;
    turned off, the agent leaves."""
    server = subprocess.Popen(["dunst"], env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(config_dir, "server")))
    log = NotifyLog()
    try:
        wait_for(lambda: "org.freedesktop.Notifications" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.ListNames"], capture_output=True, text=True).stdout, what="dunst on the bus")
        write_preferences(config_dir, {"lang": "en"})
        with running(exe, config_dir) as program:
            program.press(open_settings(program))
            wait_for(lambda: (read_schedule(config_dir) or {}).get("periodic"), what="the rule in the schedule")

        # The program is closed. The test shortens the period through the rule itself:
        # the file allows one minute.
        schedule = read_schedule(config_dir)
        rule = schedule["periodic"]
        if rule["every"] != 30 or rule["from"] != 8 * 60 or rule["to"] != 22 * 60 or rule["title"] != TITLE:
            raise E2EError(f"unexpected rule {rule!r}")
        rule.update({"every": 1, "from": 0, "to": 0})
        tmp = schedule_path(config_dir) + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(schedule, f, ensure_ascii=False)
        os.replace(tmp, schedule_path(config_dir))

        def two_answered():
            calls = [c for c in log.calls() if c["title"] == TITLE and c["id"]]
            return calls if len(calls) >= 2 else None
        calls = wait_for(two_answered, timeout=150, what="two periodic notifications")
        first, second = calls[-2], calls[-1]
        if second["replaces"] != first["id"]:
            raise E2EError(f"the second notice replaces {second['replaces']}, not the first ({first['id']})")
        for c in (first, second):
            if not re.search(r'string "urgency"\s+variant\s+byte 0', c["block"]) or \
                    not re.search(r'string "transient"\s+variant\s+boolean true', c["block"]):
                raise E2EError(f"not low urgency and transient: {c['block']}")
            if 'string "default"' not in c["block"]:
                raise E2EError("no default action")
        if displayed(config_dir) != 1:
            raise E2EError(f"{displayed(config_dir)} notices on screen, expected one")
        texts = {t["body"]: t["item"] for t in rule["texts"]}
        said = [item for body, item in texts.items() if f'string "{body.splitlines()[0]}' in second["block"]]
        if len(said) != 1:
            raise E2EError("the second notice does not carry a text of the set")
        shot = os.environ.get("NURALIN_E2E_SCREENSHOT")
        if shot:
            subprocess.run(["import", "-window", "root", shot.replace(".png", "-notification.png")], check=True)

        # Activating it (the server's default action) starts the program on that remembrance.
        bus_call("org.dunstproject.cmd0", "NotificationAction", "uint32:0")
        import pyatspi

        def program_app():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name and "nuralin" in child.name.lower():
                    return child
            return None
        app = wait_for(program_app, timeout=30, what="the program started by the activation")
        try:
            if not opened_programs(config_dir, said[0]):
                raise E2EError(f"the program was not started with --open-item {said[0]}")
            # On the accessibility bus, the reader shows that remembrance: the card in the
            # window (the pager keeps its neighbours beside it) names its number in the book.
            # The card's text is no help here: its name is "Dhikr text", the words its description.
            opened = types.SimpleNamespace(app=app)
            number = N.book_number_en(said[0])
            find_where(opened, lambda n: n.name == number and is_showing(n) and in_window_column(opened, n),
                       f"remembrance {said[0]} on show", timeout=20)
        finally:
            for pid in opened_programs(config_dir, said[0]):
                os.kill(pid, 15)

        # Turned off: the rule leaves the schedule and the agent ends.
        time.sleep(1)
        with running(exe, config_dir) as program:
            program.press(open_settings(program))
            wait_for(lambda: "periodic" not in (read_schedule(config_dir) or {"periodic": 1}), what="the rule removed")
        wait_for(lambda: not agent_running(config_dir), timeout=10, what="the agent to leave")
    finally:
        log.stop()
        server.terminate()
        server.wait()
