import re

import pyatspi

import names as N
from driver import (E2EError, arabic_digits, do_action, find_named, find_where, focus_program_window,
                   in_window_column, is_sensitive, is_showing, morning_items, open_morning_chapter,
                   press_key, refuse_actions, running, safe, window_extents)


def spoken(text):
    """What a screen reader should hear of a book text, written out again from the
    rule: end-of-verse signs read as "(الآية N)", pause marks and no-break spaces go."""
    text = re.sub("[ \u00a0]*[\u06d6-\u06dc]", "", text)
    text = re.sub("[ \u00a0]*\u06dd([\u0660-\u0669]+)", r" (الآية \1)", text)
    return re.sub(r"\s+", " ", text).strip()


def card_texts(program):
    """The texts of the card on show, in the order the accessibility tree gives them
    (the pager keeps the neighbouring cards too, beside the window)."""
    find_where(program, lambda n: n.name == N.CARD_TEXT and in_window_column(program, n), "the card on show")
    w = window_extents(program)

    def on_this_card(node):
        if node.getRoleName() not in ("label", "heading"):
            return False
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.width > 0 and e.x >= w.x and e.x + e.width <= w.x + w.width and e.y >= w.y + 100
    found = pyatspi.findAllDescendants(program.app, lambda n: safe(on_this_card, n))
    return [(n.getRoleName(), n.name, n.description) for n in found]


def expect_in_order(texts, expected, what):
    names = [name for _, name, _ in texts]
    at = 0
    for want in expected:
        try:
            at = names.index(want, at) + 1
        except ValueError:
            raise E2EError(f"{what}: {want!r} missing or out of order in {names}")


def run(exe, config_dir):
    """What a screen reader finds: the empty favourites, a whole card's text as the
    content file has it, headings with names, a disabled Next that refuses a press, and
    the counter's reset as an action."""
    with running(exe, config_dir) as program:
        program.press(program.find("page tab", N.TABS["ar"][4]))
        for text in N.EMPTY_FAVOURITES:
            find_where(program, lambda n: n.name == text and is_showing(n), f"the empty favourites text {text!r}")
        program.press(program.find("page tab", N.TABS["ar"][0]))
        open_morning_chapter(program)
        items = morning_items()

        # The first remembrance: a verse with its number, read cleanly.
        program.press(find_named(program, lambda n: n.startswith(arabic_digits(1) + N.ROW_SEPARATOR), "row 1"))
        program.find("label", N.reader_position("١", "٢٤"))
        texts = card_texts(program)
        main = next(d for role, name, d in texts if name == N.CARD_TEXT)
        if re.sub(r"\s+", " ", main).strip() != spoken(items[0]["text"]):
            raise E2EError(f"the card's text reads\n {main!r}\nnot\n {spoken(items[0]['text'])!r}")
        if any(c in main for c in "\u00a0\u06dd\u06d6\u06d7\u06d8\u06d9\u06da\u06db\u06dc") or "الآية ٢٥٥" not in main:
            raise E2EError(f"the card's text carries signs instead of words: {main!r}")
        expect_in_order(texts, [N.CARD_TEXT, N.ONCE, N.book_number(arabic_digits(items[0]["id"]))],
                        "the first card")
        for role, name, _ in texts:
            if role == "heading" and not name:
                raise E2EError("a heading of the card has no name")
        program.press(program.find("push button", N.BACK))

        # The third has an evening wording below its chips, under its own heading.
        program.press(find_named(program, lambda n: n.startswith(arabic_digits(3) + N.ROW_SEPARATOR), "row 3"))
        program.find("label", N.reader_position("٣", "٢٤"))
        texts = card_texts(program)
        evening = " ".join(items[2]["evening"])
        expect_in_order(texts, [N.CARD_TEXT, N.ONCE, N.EVENING_WORDING_TITLE, evening], "the card's evening wording")
        if not any(role == "heading" and name == N.EVENING_WORDING_TITLE for role, name, _ in texts):
            raise E2EError("the evening wording's title is not a named heading")
        main = next(d for role, name, d in texts if name == N.CARD_TEXT)
        if re.sub(r"\s+", " ", main).strip() != spoken(items[2]["text"]):
            raise E2EError(f"the third card's text reads {main!r}")

        # On the last page Next is disabled, and a screen reader's press does nothing.
        focus_program_window(program)
        press_key("End")
        program.find("label", N.reader_position("٢٤", "٢٤"))
        nxt = find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.NEXT
                         and is_showing(n), "the Next button")
        if is_sensitive(nxt):
            raise E2EError("Next is announced as enabled on the last page")
        refuse_actions(nxt)
        program.find("label", N.reader_position("٢٤", "٢٤"))

        # The counter's reset is an action of its own.
        target = items[-1]["repeat"]
        counter = program.find("push button", N.counter("٠", arabic_digits(target)))
        program.press(counter)
        counter = program.find("push button", N.counter("١", arabic_digits(target)))
        do_action(counter, "decrease")
        program.find("push button", N.counter("٠", arabic_digits(target)))
