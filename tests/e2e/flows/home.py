import re

import pyatspi

import names as N
from driver import E2EError, running, source_book, wait_for, write_preferences


def run(exe, config_dir):
    """The home tab shows every collection as a button in order; the index lists the
    book's chapters and a row opens its chapter on top of the shell."""
    write_preferences(config_dir, {"lang": "en"})
    home, index = N.TABS["en"][0], N.TABS["en"][1]
    with running(exe, config_dir) as program:
        home_tab = program.find("page tab", home)
        expected = [f"{title}, {subtitle}" for title, subtitle in N.ENGLISH_COLLECTIONS]
        program.find("push button", expected[-1])
        labels = [n.name for n in program.find_all("push button") if n.name in expected]
        if labels != expected:
            raise E2EError(f"home tiles in order {labels!r}, expected {expected!r}")
        for name in N.HOME_HEADER_EN:
            program.find("push button", name)
        program.screenshot_if_asked()

        program.press(program.find("page tab", index))
        wait_for(lambda: program.is_selected(program.find("page tab", index)), timeout=5,
                 what="the index tab to be selected")
        chapters = source_book()["chapters"]
        if len(chapters) != 132:
            raise E2EError(f"the book has {len(chapters)} chapters, expected 132")
        rows = []
        for chapter in chapters[:5]:
            title = chapter.get("titleEn") or chapter["title"]
            row = wait_for(lambda: next((n for n in program.find_all("push button")
                                         if n.name.startswith(title + ", ")
                                         and re.search(N.INDEX_ROW_EN_COUNT, n.name)),
                                        None), timeout=10, what=f"the index row of {title!r}")
            rows.append(row)
        program.press(rows[2])

        def shell_hidden():
            try:
                return not home_tab.getState().contains(pyatspi.STATE_SHOWING)
            except Exception:
                return True  # the node is gone with the hidden shell
        wait_for(shell_hidden, timeout=10, what="a chapter page on top of the shell")
