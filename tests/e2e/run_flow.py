"""Runs one end-to-end flow by its name: run_flow.py <nuralin_desktop> <flow>. Each flow
starts the program, drives it and asserts what a user would see; a failing assertion
exits non-zero with the reason."""
import importlib
import os
import sys

from driver import E2EError

FLOWS = ("smoke", "smoke-english", "home", "tampered", "not-utf8", "installed", "reading", "search", "pronunciation",
         "tasbeeh", "settings", "reminders", "keyboard", "kill-probe", "screen-reader", "controls",
         "save-problem", "schedule-problem", "periodic")


def main():
    exe, flow = sys.argv[1], sys.argv[2]
    if flow not in FLOWS:
        print(f"no flow {flow!r}; the flows are {', '.join(FLOWS)}", file=sys.stderr)
        return 2
    config_dir = os.environ["NURALIN_E2E_CONFIG"]
    try:
        importlib.import_module("flows." + flow.replace("-", "_")).run(exe, config_dir)
    except E2EError as e:
        print(f"FAIL {flow}: {e}", file=sys.stderr)
        return 1
    print(f"PASS {flow}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
