import subprocess

import pyatspi

import names as N
from driver import (E2EError, arabic_digits, find_where, focus_program_window, in_window_column, is_showing,
                   morning_items, on_screen, press_key, running, safe, wait_for, write_preferences)


def is_focused(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def ancestor(node, predicate):
    node = node.parent
    while node is not None:
        if safe(predicate, node):
            return node
        node = node.parent
    return None


def focused_in(scope, predicate=lambda n: True):
    return pyatspi.findDescendant(scope, lambda n: safe(lambda m: is_focused(m) and predicate(m), n),
                                  breadth_first=True)


def tab_until(program, scope, predicate, what, limit=30, key="Tab"):
    """Presses `key` until the focused control inside `scope` satisfies `predicate`."""
    seen = []
    for _ in range(limit):
        press_key(key)
        try:
            return wait_for(lambda: focused_in(scope, predicate), timeout=1.5, interval=0.05, what=what)
        except E2EError:
            focused = focused_in(scope)
            seen.append(focused.name if focused is not None else None)
            continue
    raise E2EError(f"{key} never reached {what}; the focus went to {seen}")


def run(exe, config_dir):
    """Home to a completed remembrance and back with the keyboard alone: every row of
    the morning chapter is reached by Tab and shown, a long card scrolls by keys, and
    Alt+Left and the mouse's back button lead back."""
    write_preferences(config_dir, {"textScale": 2.0})  # the first card then runs past the window
    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["ar"][0])
        focus_program_window(program)
        tab_until(program, program.app, lambda n: n.name == N.MORNING_TILE, "the morning tile")
        press_key("Return")
        start = program.find("push button", N.START_READING)
        rows = ancestor(start, lambda n: n.getRoleName() == "list") or start.parent.parent
        items = morning_items()
        for k in range(1, len(items) + 1):
            prefix = arabic_digits(k) + N.ROW_SEPARATOR
            row = tab_until(program, rows, lambda n: n.name.startswith(prefix), f"row {k}", limit=3)
            wait_for(lambda: on_screen(program, row), timeout=3, what=f"row {k} on screen")
        if len(items) != 24:
            raise E2EError(f"the morning chapter has {len(items)} remembrances, expected 24")
        # Back up to row 21 (said once) and complete it.
        row = tab_until(program, rows, lambda n: n.name.startswith(arabic_digits(21) + N.ROW_SEPARATOR), "row 21", limit=4, key="shift+Tab")
        wait_for(lambda: on_screen(program, row), timeout=3, what="row 21 on screen")
        press_key("Return")
        program.find("label", N.reader_position("٢١", "٢٤"))
        press_key("space")
        # Completed: the reader turns to the next one by itself.
        program.find("label", N.reader_position("٢٢", "٢٤"), timeout=10)

        # The first card is long: Page Down and Down scroll it, Up comes back.
        press_key("Home")
        program.find("label", N.reader_position("١", "٢٤"))
        text = find_where(program, lambda n: n.name == N.CARD_TEXT and in_window_column(program, n),
                          "the first card's text")
        top = text.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
        press_key("Page_Down")
        wait_for(lambda: text.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y < top - 100, timeout=5,
                 what="Page Down to scroll the card")
        low = text.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
        press_key("Up")
        wait_for(lambda: text.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y > low, timeout=5,
                 what="Up to scroll the card back")
        program.find("label", N.reader_position("١", "٢٤"))  # the arrows scrolled, they did not turn the page

        press_key("alt+Left")
        row = find_where(program, lambda n: n.name.startswith(arabic_digits(21) + N.ROW_SEPARATOR) and is_showing(n), "the chapter again")
        if N.ROW_DONE not in row.name:
            raise E2EError(f"row 21 does not read as done: {row.name!r}")
        focus_program_window(program)
        subprocess.run(["xdotool", "click", "8"], check=True)
        find_where(program, lambda n: n.name == N.MORNING_TILE and is_showing(n), "home after the back button")
        wait_for(lambda: not is_showing(start), timeout=5, what="the chapter page to close")
