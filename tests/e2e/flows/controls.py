import names as N
from driver import (CHECKABLE, E2EError, do_action, find_where, is_checked, is_sensitive, is_showing,
                   on_screen, radio_states, read_preferences, refuse_actions, running, wait_for,
                   write_preferences)


def run(exe, config_dir):
    """Every chip's selected state and every slider's value as the bus carries them; a
    disabled switch refuses a screen reader's toggle; the selected tasbeeh phrase is on
    show when the tab opens."""
    write_preferences(config_dir, {"tsbP": 8, "tsbT": 100})
    with running(exe, config_dir) as program:
        program.press(program.find("page tab", N.TABS["ar"][2]))
        phrases = N.TASBEEH_PHRASE_CHIPS
        last = find_where(program, lambda n: n.name == phrases[1] and n.getRoleName() in CHECKABLE,
                          "the last phrase chip")
        wait_for(lambda: on_screen(program, last), timeout=5, what="the selected phrase chip on show")
        if radio_states(program, phrases) != [False, True]:
            raise E2EError("the phrase chips do not show the stored phrase as checked")
        targets = N.TASBEEH_TARGET_CHIPS
        if radio_states(program, targets) != [False, True, False, False]:
            raise E2EError("the target chips do not show the stored target as checked")
        program.press(find_where(program, lambda n: n.name == targets[0] and n.getRoleName() in CHECKABLE,
                                 "the 33 chip"))
        wait_for(lambda: radio_states(program, targets) == [True, False, False, False], timeout=5,
                 what="the 33 chip checked")

        program.press(program.find("page tab", N.TABS["ar"][0]))
        program.press(find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.SETTINGS["ar"]
                                 and is_showing(n), "the settings button"))
        fonts = N.FONT_CHIPS
        themes = N.THEME_CHIPS
        swatches = N.ACCENT_SWATCHES
        if radio_states(program, fonts) != [True, False]:
            raise E2EError("the font chips do not show the default font as checked")
        if radio_states(program, themes) != [True] + [False] * 5:
            raise E2EError("the theme chips do not show the default theme as checked")
        if radio_states(program, swatches) != [True, False, False, False]:
            raise E2EError("the colour swatches do not show the default accent as checked")
        program.press(find_where(program, lambda n: n.name == themes[2] and is_showing(n), "the night chip"))
        wait_for(lambda: radio_states(program, themes) == [False, False, True, False, False, False], timeout=5,
                 what="the night chip checked")
        do_action(find_where(program, lambda n: n.name == swatches[2] and is_showing(n), "the gold swatch"),
                  "toggle")
        wait_for(lambda: radio_states(program, swatches) == [False, False, True, False], timeout=5,
                 what="the gold swatch checked")

        def slider(name):
            return find_where(program, lambda n: n.getRoleName() == "slider" and n.name == name and is_showing(n),
                              f"the slider {name!r}")
        for name, value, low, high in ((N.FONT_SIZE_SLIDER, 100, 80, 260), (N.LINE_SPACING_SLIDER, 2.0, 1.6, 2.8)):
            v = slider(name).queryValue()
            got = (v.currentValue, v.minimumValue, v.maximumValue)
            if any(abs(a - b) > 1e-6 for a, b in zip(got, (value, low, high))):
                raise E2EError(f"the slider {name!r} reads {got}, expected {(value, low, high)}")
        do_action(slider(N.FONT_SIZE_SLIDER), "increase")
        wait_for(lambda: abs(slider(N.FONT_SIZE_SLIDER).queryValue().currentValue - 120) < 1e-6, timeout=5,
                 what="the font size to read 120")

        def stored(key, value):
            try:
                return read_preferences(config_dir).get(key) == value
            except (OSError, ValueError):
                return False
        wait_for(lambda: stored("textScale", 1.2) and stored("theme", 2) and stored("accent", 2), timeout=10,
                 what="the choices written to the preferences")

        motion = find_where(program, lambda n: n.name == N.REDUCE_MOTION_SWITCH, "the reduce-motion switch")
        program.press(motion)
        ripples = find_where(program, lambda n: n.name == N.RIPPLES_SWITCH, "the ripples switch")
        wait_for(lambda: not is_sensitive(ripples), timeout=5, what="the ripples switch to be disabled")
        was = is_checked(ripples)
        refuse_actions(ripples)
        if is_checked(ripples) != was:
            raise E2EError("a screen reader changed the disabled ripples switch")
        wait_for(lambda: stored("reduceMotion", True), timeout=10, what="reduce motion written")
        if read_preferences(config_dir).get("ripples", True) is not True:
            raise E2EError("the disabled ripples switch was written")
