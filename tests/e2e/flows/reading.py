import json
import os
import subprocess

import names as N
from driver import E2EError, find_named, open_morning_chapter, press_key, read_preferences, running, wait_for


def focus_window(program):
    """Gives the program's window the keyboard focus, as clicking into it would."""
    out = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(program.proc.pid)],
        capture_output=True, text=True).stdout.split(), timeout=10, what="the program's window")
    subprocess.run(["xdotool", "windowfocus", "--sync", out[-1]], check=True)


def shipped_item(exe, item_id):
    """An item of the book the program ships, as its content file holds it."""
    path = os.path.join(os.path.dirname(exe), "data", "assets", "data", "dalmeer.json")
    with open(path, encoding="utf-8") as f:
        book = json.load(f)
    return next(i for c in book["chapters"] for i in c["items"] if i["id"] == item_id)


def run(exe, config_dir):
    """Counting through the morning chapter by keyboard, a favourite and both copy forms;
    after a restart the home page leads back to the same place and the favourite is kept."""
    with running(exe, config_dir) as program:
        open_morning_chapter(program)
        program.press(program.find("push button", N.START_READING))
        # The reader opens on the first remembrance (once) of 24.
        program.find("label", N.reader_position("١", "٢٤"))
        program.find("push button", N.counter("٠", "١"))
        focus_window(program)
        press_key("space")
        # Complete: the counter says so, and the reader turns to the second page by itself.
        program.find("label", N.reader_position("٢", "٢٤"), timeout=10)
        program.find("push button", N.counter("٠", "٣"))
        # The second one is said three times: two presses count, the third completes.
        press_key("space")
        program.find("push button", N.counter("١", "٣"), timeout=10)
        press_key("space")
        press_key("space")
        program.find("label", N.reader_position("٣", "٢٤"), timeout=10)
        program.screenshot_if_asked()

        # Keep the third one as a favourite, and copy its Arabic text.
        program.press(program.find("push button", N.FAVOURITE_BUTTON))
        program.find("push button", N.IN_FAVOURITES)
        program.press(program.find("push button", N.COPY_BUTTON))
        program.press(program.find("push button", N.COPY_ARABIC_ONLY))
        program.find("alert", N.COPIED_ARABIC)
        clip = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              text=True, timeout=10).stdout
        if not clip.startswith("«أَصْبَحْنَا"):
            raise E2EError(f"the clipboard holds {clip[:80]!r}")
        if "\n" in clip.strip() or "رقم" in clip:
            raise E2EError(f"the Arabic-only copy carries more than the text: {clip!r}")
        # The full copy ends with the first reference line in brackets, then the footer;
        # the card shows the reference box with the book's lines.
        first_line = shipped_item(exe, 77)["takhreej"][0]
        program.find("heading", N.REFERENCES_HEADING)
        program.find("label", first_line)
        program.press(program.find("push button", N.COPY_BUTTON))
        program.press(program.find("push button", N.COPY_WITH_REFERENCE))
        program.find("alert", N.COPIED_WITH_REFERENCE)
        clip = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              text=True, timeout=10).stdout
        if f"\n\n[{first_line}]\n\n— دالمير (" not in clip:
            raise E2EError(f"the full copy does not end with its reference: {clip!r}")

    prefs = read_preferences(config_dir)
    if prefs.get("lastCh") != 27 or prefs.get("lastIx") != 2:
        raise E2EError(f"stored position is {prefs.get('lastCh')}/{prefs.get('lastIx')}, expected 27/2")
    # The day's counts are stored as an object.
    counts = prefs.get("counts", {})
    if not isinstance(counts, dict):
        raise E2EError(f"the counts are stored as {type(counts).__name__}, not an object")
    if counts.get("75") != 1 or counts.get("76") != 3:
        raise E2EError(f"stored counts are {counts}, expected 75: 1 and 76: 3")

    # After a restart the home page leads back to the same place.
    with running(exe, config_dir) as program:
        card = find_named(program, lambda n: n.startswith(N.CONTINUE_CARD_PREFIX), "the continue card")
        if N.reader_position("٣", "٢٤") not in card.name:
            raise E2EError(f"the continue card reads {card.name!r}")
        program.press(card)
        program.find("label", N.reader_position("٣", "٢٤"))
        # The favourite survived the restart too.
        program.press(program.find("push button", N.BACK))
        program.press(program.find("page tab", N.TABS["ar"][4]))
        row = find_named(program, lambda n: n.startswith("«أَصْبَحْنَا"), "the favourite's row")
        program.press(row)
        program.find("label", N.reader_position("١", "١"))
