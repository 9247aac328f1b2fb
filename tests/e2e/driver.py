"""End-to-end flows. Each flow starts the program, drives it and asserts what a user
would see; a failing assertion exits non-zero with the reason."""
import json
import os
import sys

from nuralin_e2e import E2EError, Program, wait_for

ARABIC_TABS = ["الرئيسية", "الفهرس", "المسبحة", "مقالات", "المفضلة"]
ENGLISH_TABS = ["Home", "Index", "Tasbeeh", "Articles", "Favorites"]


def write_preferences(config_dir, values):
    folder = os.path.join(config_dir, "nuralin")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "preferences.json"), "w", encoding="utf-8") as f:
        json.dump(values, f)


def flow_smoke(exe, config_dir, tabs=ARABIC_TABS):
    program = Program(exe, config_dir)
    try:
        program.find_app()
        nodes = [program.find("page tab", name) for name in tabs]
        if not program.is_selected(nodes[0]):
            raise E2EError("the first tab is not selected at start")
        program.press(nodes[1])
        wait_for(lambda: program.is_selected(nodes[1]), timeout=5, what="the index tab to be selected")
        if program.is_selected(nodes[0]):
            raise E2EError("the home tab is still selected after switching")
        shot = os.environ.get("NURALIN_E2E_SCREENSHOT")
        if shot:
            program.screenshot(shot)
        program.close_window()
        code = program.wait_exit()
        if code != 0:
            raise E2EError(f"exit code {code} after closing the window")
    finally:
        program.kill()


def flow_smoke_english(exe, config_dir):
    write_preferences(config_dir, {"lang": "en"})
    flow_smoke(exe, config_dir, ENGLISH_TABS)


FLOWS = {
    "smoke": flow_smoke,
    "smoke-english": flow_smoke_english,
}


def main():
    exe, flow = sys.argv[1], sys.argv[2]
    config_dir = os.environ["NURALIN_E2E_CONFIG"]
    try:
        FLOWS[flow](exe, config_dir)
    except E2EError as e:
        print(f"FAIL {flow}: {e}", file=sys.stderr)
        return 1
    print(f"PASS {flow}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
