import pyatspi

import names as N
from driver import E2EError, find_where, is_showing, read_preferences, running, wait_for


def run(exe, config_dir):
    """Settings open from the home header; the language switch turns the whole page,
    its title included, to English at once and stores the choice."""
    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["ar"][0])
        button = find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.SETTINGS["ar"]
                            and is_showing(n), "the settings button of the home header")
        program.press(button)
        find_where(program, lambda n: n.getRoleName() == "heading" and n.name == N.SETTINGS["ar"]
                   and is_showing(n), "the settings page title")
        switch = find_where(program, lambda n: n.name == N.LANGUAGE_SWITCH["ar"] and is_showing(n),
                            "the language switch")
        if switch.getState().contains(pyatspi.STATE_CHECKED):
            raise E2EError("the language switch is on in the Arabic interface")
        program.press(switch)
        find_where(program, lambda n: n.getRoleName() == "heading" and n.name == N.SETTINGS["en"]
                   and is_showing(n), "the settings page title in English")
        switch = find_where(program, lambda n: n.name == N.LANGUAGE_SWITCH["en"] and is_showing(n),
                            "the language switch in English")
        if not switch.getState().contains(pyatspi.STATE_CHECKED):
            raise E2EError("the language switch does not show the new language")
        def stored_lang():
            try:
                return read_preferences(config_dir).get("lang") == "en" or None
            except (OSError, ValueError):
                return None  # not written yet
        wait_for(stored_lang, timeout=10, what="the language written to the preferences")
        # The updates row reads as one line and offers its "Check" button to a screen reader.
        find_where(program, lambda n: n.name == N.UPDATES_ROW_EN, "the updates row")
        find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.UPDATES_CHECK_EN,
                   "the updates row's Check button")
        program.screenshot_if_asked()
