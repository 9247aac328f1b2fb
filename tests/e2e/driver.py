"""End-to-end flows. Each flow starts the program, drives it and asserts what a user
would see; a failing assertion exits non-zero with the reason."""
import json
import os
import sys

import pyatspi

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


# The 24 built-in collections in home-screen order, as English titles and subtitles.
ENGLISH_COLLECTIONS = [
    ("Ummah", "Praying for Muslims"), ("Morning", "From Fajr to sunrise"), ("Evening", "From Asr to sunset"),
    ("Sleep", "Upon waking or fright"), ("Tahajjud", "Waking, Qunoot & Witr"),
    ("Prayer", "From Adhan to Tashahhud"), ("Post-Prayer", "Adhkar after salam"),
    ("Quranic", "From the Book of Allah"), ("Sunnah", "Duas of the Prophet ﷺ"),
    ("Ruqyah", "Ruqyah & visiting sick"), ("Praise", "Tasbeeh, Tahmeed & Tahleel"),
    ("Blessings", "Salawat upon the Prophet ﷺ"), ("Forgiveness", "Seeking repentance"),
    ("Anytime", "Daily remembrances"), ("Food", "Eating & Iftar"), ("Travel", "Mounting and journey"),
    ("Relief", "Grief and distress"), ("Purity", "Restroom & ablution"), ("Home", "Leaving and entering"),
    ("Funerals", "Condolences & graves"), ("Nature", "Rain and wind"),
    ("Allah's Names", "Beautiful names of Allah"), ("Hajj", "Talbiyah and Tawaf"), ("Etiquette", "Social dealings"),
]


def flow_home(exe, config_dir):
    """The home tab shows every collection as a button in order; the index lists the
    book's chapters and a row opens its chapter on top of the shell."""
    write_preferences(config_dir, {"lang": "en"})
    program = Program(exe, config_dir)
    try:
        program.find_app()
        home_tab = program.find("page tab", "Home")
        expected = [f"{title}، {subtitle}" for title, subtitle in ENGLISH_COLLECTIONS]
        program.find("push button", expected[-1])
        labels = [n.name for n in program.find_all("push button") if n.name in expected]
        if labels != expected:
            raise E2EError(f"home tiles in order {labels!r}, expected {expected!r}")
        for name in ("Settings", "Search"):
            program.find("push button", name)
        shot = os.environ.get("NURALIN_E2E_SCREENSHOT")
        if shot:
            program.screenshot(shot)

        program.press(program.find("page tab", "Index"))
        wait_for(lambda: program.is_selected(program.find("page tab", "Index")), timeout=5,
                 what="the index tab to be selected")
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                               "../../assets/data/dalmeer.json"), encoding="utf-8") as f:
            chapters = json.load(f)["chapters"]
        if len(chapters) != 132:
            raise E2EError(f"the book has {len(chapters)} chapters, expected 132")
        rows = []
        for chapter in chapters[:5]:
            title = chapter.get("titleEn") or chapter["title"]
            row = wait_for(lambda: next((n for n in program.find_all("push button")
                                         if n.name.startswith(title + ", ") and n.name.endswith(" Adhkar")),
                                        None), timeout=10, what=f"the index row of {title!r}")
            rows.append(row)
        program.press(rows[2])

        def shell_hidden():
            try:
                return not home_tab.getState().contains(pyatspi.STATE_SHOWING)
            except Exception:
                return True  # the node is gone with the hidden shell
        wait_for(shell_hidden, timeout=10, what="a chapter page on top of the shell")
        program.close_window()
        code = program.wait_exit()
        if code != 0:
            raise E2EError(f"exit code {code} after closing the window")
    finally:
        program.kill()


def tampered_copy(exe, workdir, mutate):
    """A copy of the built program whose content file went through mutate(bytes)."""
    import shutil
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
    program = Program(exe, config_dir)
    try:
        program.find_app()
        program.find(None, "هذه النسخة معدّلة")
        if program.find_all("page tab"):
            raise E2EError("the program's tabs are shown although the content failed verification")
        program.close_window()
        code = program.wait_exit()
        if code != 0:
            raise E2EError(f"exit code {code} after closing the error screen")
    finally:
        program.kill()


def flow_tampered(exe, config_dir):
    def flip_one_byte(b):
        # A letter inside a text changes; the file still parses.
        i = b.index("الحمد".encode()) + 1
        return b[:i] + bytes([b[i] ^ 0x01]) + b[i + 1:]
    expect_error_screen(tampered_copy(exe, config_dir, flip_one_byte), config_dir)


def flow_not_utf8(exe, config_dir):
    expect_error_screen(tampered_copy(exe, config_dir, lambda b: b"\xff\xfe" + b[2:]), config_dir)


FLOWS = {
    "smoke": flow_smoke,
    "smoke-english": flow_smoke_english,
    "home": flow_home,
    "tampered": flow_tampered,
    "not-utf8": flow_not_utf8,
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
