"""English: a pronunciation typed the way readers type it finds the remembrance, and its
card shows the pronunciation, readable on the accessibility bus."""
import subprocess

import pyatspi

import names as N
from driver import (E2EError, find_where, focus_program_window, is_showing, running, source_book,
                    wait_for, write_preferences)
from flows.search import rows_top_to_bottom, type_into


def run(exe, config_dir):
    write_preferences(config_dir, {"lang": "en"})
    said = {item["id"]: item.get("translitEn", "")
            for chapter in source_book()["chapters"] for item in chapter["items"]}
    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["en"][0])
        focus_program_window(program)
        subprocess.run(["xdotool", "key", "ctrl+f"], check=True)
        field = find_where(program, lambda n: n.getRoleName() in ("text", "entry") and is_showing(n)
                           and n.getState().contains(pyatspi.STATE_FOCUSED), "the search field")
        type_into(field, "subhanallah")
        results = find_where(program, lambda n: n.getRoleName() == "list" and is_showing(n), "the result list")
        rows = wait_for(lambda: rows_top_to_bottom(results) or None, timeout=10, what="hits for subhanallah")
        # The first hit in book order is item 2, "… subḥāna-llāh …".
        if "subḥāna-llāh" not in said[2]:
            raise E2EError("item 2 no longer says subḥāna-llāh")
        program.press(rows[0])
        find_where(program, lambda n: n.name == said[2] and is_showing(n), "the pronunciation of item 2 on its card")
        program.screenshot_if_asked()
