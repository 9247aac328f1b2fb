import names as N
from driver import E2EError, find_where, is_showing, running, wait_for, write_preferences


def run(exe, config_dir):
    """Thirty-three presses complete a round; Reset clears the count and Undo gives it back."""
    write_preferences(config_dir, {"lang": "en"})
    with running(exe, config_dir) as program:
        tab = program.find("page tab", N.TABS["en"][2])
        program.press(tab)
        area = find_where(program, lambda n: n.getRoleName() == "push button" and
                          n.name.startswith(N.TASBEEH_AREA_PREFIX) and is_showing(n), "the counting area")
        if area.name != N.tasbeeh_area(0):
            raise E2EError(f"fresh counter reads {area.name!r}")
        find_where(program, lambda n: n.name == N.TASBEEH_FRESH_STATUS and is_showing(n), "the status of a fresh counter")
        for _ in range(33):
            program.press(area)
        wait_for(lambda: area.name == N.tasbeeh_area(33), timeout=10,
                 what="the count to reach 33")
        find_where(program, lambda n: n.name == N.TASBEEH_ROUND_DONE and is_showing(n), "the completed round")
        find_where(program, lambda n: n.name == N.TASBEEH_DIAL_DONE and is_showing(n), "the completed dial's check mark")
        find_where(program, lambda n: n.name == N.TASBEEH_TOTAL and is_showing(n), "the running total")
        program.screenshot_if_asked()
        program.press(area)
        find_where(program, lambda n: n.name == N.TASBEEH_NEXT_ROUND and is_showing(n), "the next round")
        # Reset clears the count, and the snack bar's Undo gives it back, both by their names.
        counted = area.name
        program.press(find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.TASBEEH_RESET
                                 and is_showing(n), "the Reset button"))
        wait_for(lambda: area.name == N.tasbeeh_area(0), timeout=10, what="the count to be cleared")
        program.press(find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.UNDO
                                 and is_showing(n), "the snack bar's Undo button"))
        wait_for(lambda: area.name == counted, timeout=10, what="Undo to give the count back")
