import re
import subprocess
import time

import pyatspi

import names as N
from driver import (E2EError, arabic_digits, find_where, focus_program_window, is_showing, running, safe,
                    source_book, wait_for)


_MARKS = re.compile("[\u064B-\u0652\u0670\u0640\u06D6-\u06ED]")


_NOT_SEARCHED = re.compile("[^\u0621-\u064A0-9 a-zA-Z]")


_HARAKAT = re.compile("[\u064B-\u0652\u0670]")


def fold(text):
    """The search's folding, written out again so the flow checks the program against
    an independent reading of the rule rather than against itself."""
    text = _MARKS.sub("", text or "")
    for alif in "\u0623\u0625\u0622\u0671":
        text = text.replace(alif, "\u0627")
    text = text.replace("\u0649", "\u064A").replace("\u0629", "\u0647")
    text = _NOT_SEARCHED.sub(" ", text)
    return re.sub(r"\s+", " ", text).strip().lower()


def book_entries():
    """(section title, item or None, searched texts, the number its row shows) for every
    section and item, in book order."""
    book = source_book()
    for section in book["chapters"] + book.get("extras", []):
        yield section["title"], None, [section.get("title", ""), section.get("titleEn") or ""], section.get("num")
        for item in section.get("items", []):
            fields = [item.get("text", ""), item.get("textEn", ""), item.get("translitEn", "")]
            fields += [v.get("t", "") for v in item.get("quranEn", [])]
            yield section["title"], item, fields, item.get("id")


def expected_hits(query):
    """(section title, item or None) for every hit of the plain folding, in book order. The
    program also finds a word written in Uthmani spelling by its ordinary spelling, so its
    hits are these and possibly more."""
    q = fold(query)
    return [(title, item) for title, item, fields, _ in book_entries() if any(t and q in fold(t) for t in fields)]


def hit_name(title, item):
    return (title if item is None else item["text"])[:160]


_HIT_NUMBER = re.compile("^([٠-٩]+)\\. ")


def hit_text(name):
    """A row's name without the number a screen reader hears first: (number, text)."""
    found = _HIT_NUMBER.match(name)
    if not found:
        raise E2EError(f"a hit without its number: {name!r}")
    return found.group(1), name[found.end():]


def check_hit_order(shown, expected):
    """The shown rows stand in book order, and no plain-folding hit before the last of
    them is missing. Gives the (section title, item or None) of each shown row."""
    order, entries, numbers = {}, {}, {}
    for position, (title, item, _, number) in enumerate(book_entries()):
        order.setdefault(hit_name(title, item), position)
        entries.setdefault(hit_name(title, item), (title, item))
        numbers.setdefault(hit_name(title, item), arabic_digits(number))
    spoken = [hit_text(name) for name in shown]
    shown = [text for _, text in spoken]
    wrong = [(number, text) for number, text in spoken if text in numbers and numbers[text] != number]
    if wrong:
        raise E2EError(f"a hit read with another's number: {wrong[0]!r}")
    positions = [order.get(name) for name in shown]
    if None in positions:
        raise E2EError(f"a hit that is not in the book: {shown[positions.index(None)]!r}")
    if positions != sorted(set(positions)):
        raise E2EError(f"hits out of book order: {shown[:4]}")
    missing = [hit_name(*hit) for hit in expected
               if order[hit_name(*hit)] <= positions[-1] and hit_name(*hit) not in shown]
    if missing:
        raise E2EError(f"hits missing before the last shown one: {missing[:3]}")
    return [entries[name] for name in shown]


def field_text(field):
    text = field.queryText()
    return text.getText(0, text.characterCount)


def type_into(field, word):
    """Types `word` letter by letter, checking each arrives. xdotool maps a letter that
    is not on the keyboard onto a spare key code for the moment of the key press; a
    busy program can read the key after the mapping is gone and get nothing or another
    letter, so a letter that did not arrive is erased and typed again."""
    for letter in word:
        before = field_text(field)
        for _ in range(4):
            subprocess.run(["xdotool", "type", letter], check=True)
            try:
                wait_for(lambda: field_text(field) != before, timeout=3, what="the letter")
            except E2EError:
                continue
            time.sleep(0.1)
            if field_text(field) == before + letter:
                break
            while len(field_text(field)) > len(before):
                subprocess.run(["xdotool", "key", "BackSpace"], check=True)
                time.sleep(0.2)
        else:
            raise E2EError(f"could not type {letter!r} into the field (it holds {field_text(field)!r})")


def rows_top_to_bottom(list_node):
    rows = pyatspi.findAllDescendants(list_node, lambda n: safe(lambda m: m.getRoleName() == "push button", n))
    rows = [r for r in rows if is_showing(r)]
    return sorted(rows, key=lambda r: r.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)


def run(exe, config_dir):
    """Ctrl+F opens search with the keyboard in its field; the hits stand in book order;
    the keyboard and a press open a hit, Esc comes back with the query and the list."""
    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["ar"][0])
        focus_program_window(program)
        subprocess.run(["xdotool", "key", "ctrl+f"], check=True)
        field = find_where(program, lambda n: n.getRoleName() in ("text", "entry") and
                           n.name.startswith(N.SEARCH_FIELD_PREFIX) and is_showing(n), "the search field")
        if not field.getState().contains(pyatspi.STATE_FOCUSED):
            raise E2EError("the search field does not have the keyboard when the page opens")
        find_where(program, lambda n: n.name == N.SEARCH_HINT and is_showing(n), "the typing hint")

        type_into(field, "سبحان")
        results = find_where(program, lambda n: n.getRoleName() == "list" and n.name == N.SEARCH_RESULTS
                             and is_showing(n), "the result list")
        expected = expected_hits("سبحان")
        if len(expected) < 5:
            raise E2EError(f"the book should hold many hits for the query, found {len(expected)}")

        def listed():
            rows = rows_top_to_bottom(results)
            return rows if len(rows) >= 4 else None
        rows = wait_for(listed, timeout=10, what="the first rows of hits")
        shown = check_hit_order([r.name for r in rows], expected)
        program.screenshot_if_asked()

        # By keyboard: Down moves from the field into the results, Enter opens the first
        # hit, Esc comes back to the search with its query and list.
        subprocess.run(["xdotool", "key", "--delay", "120", "Down", "Return"], check=True)
        title, item = shown[0]
        if item is None:
            program.find("push button", N.START_READING)
        else:
            find_where(program, lambda n: n.getRoleName() == "heading" and n.name == _HARAKAT.sub("", title)
                       and is_showing(n), "the reader opened from the keyboard")
        wait_for(lambda: not is_showing(field), timeout=5, what="the search page to be covered")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_for(lambda: is_showing(field) and field_text(field) == "سبحان", timeout=5,
                 what="the search page back with its query")
        rows = wait_for(listed, timeout=10, what="the hits again")

        # Open the first remembrance hit: the reader shows its chapter's title without
        # vowel marks.
        first = next((i for i, (_, item) in enumerate(shown) if item is not None), None)
        if first is None:
            raise E2EError("no remembrance hit among the first rows")
        chapter_title = _HARAKAT.sub("", shown[first][0])
        program.press(rows[first])
        find_where(program, lambda n: n.getRoleName() == "heading" and n.name == chapter_title
                   and is_showing(n), "the reader opened on the hit")
        # The search page stays underneath; it is hidden once the push has settled.
        wait_for(lambda: not is_showing(field), timeout=5, what="the search page to be covered by the reader")
