"""End-to-end flows. Each flow starts the program, drives it and asserts what a user
would see; a failing assertion exits non-zero with the reason."""
import json
import os
import re
import shutil
import subprocess
import time
import sys

import pyatspi

import names as N
from nuralin_e2e import APP_TIMEOUT, E2EError, Program, running, wait_for


def write_preferences(config_dir, values):
    folder = os.path.join(config_dir, "nuralin")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "preferences.json"), "w", encoding="utf-8") as f:
        json.dump(values, f)


def flow_smoke(exe, config_dir, lang="ar"):
    with running(exe, config_dir) as program:
        nodes = [program.find("page tab", name) for name in N.TABS[lang]]
        if not program.is_selected(nodes[0]):
            raise E2EError("the first tab is not selected at start")
        program.press(nodes[1])
        wait_for(lambda: program.is_selected(nodes[1]), timeout=5, what="the index tab to be selected")
        if program.is_selected(nodes[0]):
            raise E2EError("the home tab is still selected after switching")
        program.screenshot_if_asked()


def flow_smoke_english(exe, config_dir):
    write_preferences(config_dir, {"lang": "en"})
    flow_smoke(exe, config_dir, "en")


def flow_home(exe, config_dir):
    """The home tab shows every collection as a button in order; the index lists the
    book's chapters and a row opens its chapter on top of the shell."""
    write_preferences(config_dir, {"lang": "en"})
    home, index = N.TABS["en"][0], N.TABS["en"][1]
    with running(exe, config_dir) as program:
        home_tab = program.find("page tab", home)
        expected = [f"{title}، {subtitle}" for title, subtitle in N.ENGLISH_COLLECTIONS]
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
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                               "../../assets/data/dalmeer.json"), encoding="utf-8") as f:
            chapters = json.load(f)["chapters"]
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
    with running(exe, config_dir) as program:
        program.find(None, N.CONTENT_ERROR_TITLE)
        if program.find_all("page tab"):
            raise E2EError("the program's tabs are shown although the content failed verification")


def flow_tampered(exe, config_dir):
    def flip_one_byte(b):
        # A letter inside a text changes; the file still parses.
        i = b.index("الحمد".encode()) + 1
        return b[:i] + bytes([b[i] ^ 0x01]) + b[i + 1:]
    expect_error_screen(tampered_copy(exe, config_dir, flip_one_byte), config_dir)


def flow_not_utf8(exe, config_dir):
    expect_error_screen(tampered_copy(exe, config_dir, lambda b: b"\xff\xfe" + b[2:]), config_dir)


def flow_installed(exe, config_dir):
    """The program installed in GNU directories (exe is <prefix>/bin/nuralin_desktop)
    reaches its home screen with its icon and the window class that its menu entry
    names; the same tree with its book altered shows only the error screen."""
    import configparser
    import glob
    import shutil
    prefix = os.path.dirname(os.path.dirname(os.path.abspath(exe)))
    entries = glob.glob(os.path.join(prefix, "share", "applications", "*.desktop"))
    if len(entries) != 1:
        raise E2EError(f"expected one menu entry, found {entries!r}")
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(entries[0], encoding="utf-8")
    wm_class = entry["Desktop Entry"]["StartupWMClass"]

    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["ar"][0])
        (instance, klass), icon_widths = wait_for(lambda: program.window_properties(), timeout=10,
                                                   what="the program's window")
        if wm_class not in (instance, klass):
            raise E2EError(f"window class {(instance, klass)!r}; the menu entry names {wm_class!r}")
        if not icon_widths or max(icon_widths) < 48:
            raise E2EError(f"the window's icon has the sizes {icon_widths!r}")
        program.screenshot_if_asked()

    copy = os.path.join(config_dir, "tampered")
    shutil.copytree(prefix, copy, symlinks=True)
    book = glob.glob(os.path.join(copy, "share", "*", "data", "dalmeer.json"))
    if len(book) != 1:
        raise E2EError(f"expected one installed book, found {book!r}")
    with open(book[0], "r+b") as f:
        content = bytearray(f.read())
        i = content.index("الحمد".encode()) + 1
        content[i] ^= 0x01
        f.seek(0)
        f.write(content)
    expect_error_screen(os.path.join(copy, "bin", os.path.basename(exe)), config_dir)


# --- reading: open the morning chapter, count, leave, come back ---

def find_named(program, predicate, what, timeout=10):
    """First accessible whose name satisfies `predicate`."""
    import pyatspi

    def match(node):
        try:
            return bool(node.name) and predicate(node.name)
        except Exception:
            return False
    return wait_for(lambda: pyatspi.findDescendant(program.app, match, breadth_first=True),
                    timeout=timeout, what=what)


def focus_window(program):
    """Gives the program's window the keyboard focus, as clicking into it would."""
    import subprocess
    out = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(program.proc.pid)],
        capture_output=True, text=True).stdout.split(), timeout=10, what="the program's window")
    subprocess.run(["xdotool", "windowfocus", "--sync", out[-1]], check=True)


def press_key(key):
    import subprocess
    subprocess.run(["xdotool", "key", "--delay", "80", key], check=True)


def open_morning_chapter(program):
    """The morning tile of the home page, or chapter 27 in the index."""
    try:
        tile = program.find("push button", N.MORNING_TILE, timeout=8)
    except E2EError:
        program.press(program.find("page tab", N.TABS["ar"][1]))
        tile = find_named(program, lambda n: n.startswith(N.MORNING_TITLE), "chapter 27 in the index")
    program.press(tile)
    program.find("push button", N.START_READING)


def shipped_item(exe, item_id):
    """An item of the book the program ships, as its content file holds it."""
    path = os.path.join(os.path.dirname(exe), "data", "assets", "data", "dalmeer.json")
    with open(path, encoding="utf-8") as f:
        book = json.load(f)
    return next(i for c in book["chapters"] for i in c["items"] if i["id"] == item_id)


def read_preferences(config_dir):
    with open(os.path.join(config_dir, "nuralin", "preferences.json"), encoding="utf-8") as f:
        return json.load(f)


def flow_reading(exe, config_dir):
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
    counts = json.loads(prefs.get("counts", "{}"))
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


# --- search and the tasbeeh counter -------------------------------------------------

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
    """(section title, item or None, searched texts) for every section and item, in book order."""
    root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "data", "dalmeer.json")
    with open(root, encoding="utf-8") as f:
        book = json.load(f)
    for section in book["chapters"] + book.get("extras", []):
        yield section["title"], None, [section.get("title", ""), section.get("titleEn") or ""]
        for item in section.get("items", []):
            fields = [item.get("text", ""), item.get("textEn", ""), item.get("translitEn", "")]
            fields += [v.get("t", "") for v in item.get("quranEn", [])]
            yield section["title"], item, fields


def expected_hits(query):
    """(section title, item or None) for every hit of the plain folding, in book order. The
    program also finds a word written in Uthmani spelling by its ordinary spelling, so its
    hits are these and possibly more."""
    q = fold(query)
    return [(title, item) for title, item, fields in book_entries() if any(t and q in fold(t) for t in fields)]


def hit_name(title, item):
    return (title if item is None else item["text"])[:160]


def check_hit_order(shown, expected):
    """The shown rows stand in book order, and no plain-folding hit before the last of
    them is missing. Gives the (section title, item or None) of each shown row."""
    order, entries = {}, {}
    for position, (title, item, _) in enumerate(book_entries()):
        order.setdefault(hit_name(title, item), position)
        entries.setdefault(hit_name(title, item), (title, item))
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


def find_where(program, predicate, what, timeout=APP_TIMEOUT):
    def lookup():
        return pyatspi.findDescendant(program.app, lambda n: _safe(predicate, n), breadth_first=True)
    return wait_for(lookup, timeout=timeout, what=what)


def _safe(predicate, node):
    try:
        return predicate(node)
    except Exception:
        return False


def is_showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def focus_program_window(program):
    """Xvfb runs without a window manager: point the keyboard at the program's window."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.proc.pid)],
                           capture_output=True, text=True, timeout=20)
    window = found.stdout.split()[0]
    subprocess.run(["xdotool", "mousemove", "--window", window, "400", "300"], check=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def rows_top_to_bottom(list_node):
    rows = pyatspi.findAllDescendants(list_node, lambda n: _safe(lambda m: m.getRoleName() == "push button", n))
    rows = [r for r in rows if is_showing(r)]
    return sorted(rows, key=lambda r: r.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)


def flow_search(exe, config_dir):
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


def flow_tasbeeh(exe, config_dir):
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


def flow_settings(exe, config_dir):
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


def read_reminder_schedule(config_dir):
    path = os.path.join(config_dir, "data", "nuralin", "reminders.json")
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None  # not written yet


def wait_for_schedule(config_dir, predicate, what):
    def check():
        schedule = read_reminder_schedule(config_dir)
        return schedule if schedule is not None and predicate(schedule) else None
    return wait_for(check, timeout=10, what=what)


def local_times(schedule):
    from datetime import datetime
    return {datetime.fromisoformat(n["at"].replace("Z", "+00:00")).astimezone().strftime("%H:%M")
            for n in schedule["notifications"]}


def flow_reminders(exe, config_dir):
    """Turning the morning reminder on hands the schedule to the reminder agent's file;
    the dial picker takes a typed time; a language change renews the texts; turning the
    reminder off empties the schedule."""
    write_preferences(config_dir, {"lang": "en"})
    shot = os.environ.get("NURALIN_E2E_SCREENSHOT")
    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["en"][0])
        program.press(find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.SETTINGS["en"]
                                 and is_showing(n), "the settings button of the home header"))
        switch = find_where(program, lambda n: n.name == N.MORNING_REMINDER["en"] and n.getRoleName() != "label",
                            "the morning reminder switch")
        if read_reminder_schedule(config_dir) is not None:
            raise E2EError("a schedule was written while every reminder was off")
        program.press(switch)
        schedule = wait_for_schedule(config_dir, lambda s: len(s["notifications"]) in (20, 21),
                                     "the morning reminders in the schedule file")
        if schedule["app"] != N.PRODUCT_NAME or {n["title"] for n in schedule["notifications"]} != {N.MORNING_REMINDER["en"]}:
            raise E2EError(f"unexpected schedule {schedule!r}")
        if local_times(schedule) != {"06:30"}:
            raise E2EError(f"morning reminders at {local_times(schedule)}, expected 06:30")

        time_button = find_named(program, lambda name: name.startswith(N.MORNING_TIME_BUTTON["en"]),
                                 "the morning time button")
        program.press(time_button)
        find_where(program, lambda n: n.name == N.DIAL_SIX_AM_EN and is_showing(n), "the dial on the hours")
        focus_program_window(program)
        if shot:
            program.screenshot(shot.replace(".png", "-picker-en.png"))
        subprocess.run(["xdotool", "type", "--delay", "120", "0745"], check=True)
        press_key("Return")
        wait_for_schedule(config_dir, lambda s: local_times(s) == {"07:45"}, "the reminders moved to 07:45")
        if shot:
            time.sleep(0.5)
            program.screenshot(shot.replace(".png", "-rows-en.png"))

        program.press(find_where(program, lambda n: n.name == N.LANGUAGE_SWITCH["en"],
                                 "the language switch"))
        wait_for_schedule(config_dir, lambda s: {n["title"] for n in s["notifications"]} == {N.MORNING_REMINDER["ar"]},
                          "the reminders renewed in Arabic")
        if shot:
            program.press(find_named(program, lambda name: name.startswith(N.MORNING_TIME_BUTTON["ar"]),
                                     "the morning time button in Arabic"))
            find_where(program, lambda n: n.name == N.DIAL_SEVEN_AM_AR and is_showing(n), "the dial in Arabic")
            program.screenshot(shot.replace(".png", "-picker-ar.png"))
            press_key("Escape")
            time.sleep(0.5)
            program.screenshot(shot.replace(".png", "-rows-ar.png"))

        program.press(find_where(program, lambda n: n.name == N.MORNING_REMINDER["ar"] and n.getRoleName() != "label",
                                 "the morning reminder switch in Arabic"))
        wait_for_schedule(config_dir, lambda s: not s["notifications"], "an empty schedule")


# --- keyboard and screen reader -------------------------------------------------------

_ARABIC_DIGITS = str.maketrans("0123456789", "٠١٢٣٤٥٦٧٨٩")


def arabic_digits(n):
    return str(n).translate(_ARABIC_DIGITS)


def morning_items():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "data", "dalmeer.json")
    with open(root, encoding="utf-8") as f:
        book = json.load(f)
    return next(c for c in book["chapters"] if c["num"] == 27)["items"]


def spoken(text):
    """What a screen reader should hear of a book text, written out again from the
    rule: end-of-verse signs read as "(الآية N)", pause marks and no-break spaces go."""
    text = re.sub("[ \u00a0]*[\u06d6-\u06dc]", "", text)
    text = re.sub("[ \u00a0]*\u06dd([\u0660-\u0669]+)", r" (الآية \1)", text)
    return re.sub(r"\s+", " ", text).strip()


def window_extents(program):
    frame = program.app.getChildAtIndex(0)
    return frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def on_screen(program, node):
    """Whether the node is shown whole inside the program's window."""
    w = window_extents(program)
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (is_showing(node) and e.width > 0 and e.height > 0 and e.x >= w.x and e.y >= w.y
            and e.x + e.width <= w.x + w.width and e.y + e.height <= w.y + w.height)


def in_window_column(program, node):
    """Whether the node lies across the window's width (the card on show, not one of
    its neighbours beside the window), however far down."""
    w = window_extents(program)
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.width > 0 and e.x >= w.x and e.x + e.width <= w.x + w.width


def is_focused(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def is_checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def is_sensitive(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SENSITIVE) or state.contains(pyatspi.STATE_ENABLED)


def ancestor(node, predicate):
    node = node.parent
    while node is not None:
        if _safe(predicate, node):
            return node
        node = node.parent
    return None


def focused_in(scope, predicate=lambda n: True):
    return pyatspi.findDescendant(scope, lambda n: _safe(lambda m: is_focused(m) and predicate(m), n),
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


def do_action(node, name):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == name:
            actions.doAction(i)
            return
    names = [actions.getName(i) for i in range(actions.nActions)]
    raise E2EError(f"{node.name!r} has no {name!r} action (it has {names})")


def refuse_actions(node):
    """A disabled control offers a screen reader nothing to run, and running its actions
    anyway changes nothing."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if any(n.lower() in ("press", "click", "activate", "toggle") for n in names):
        raise E2EError(f"the disabled {node.name!r} offers {names}")
    for i in range(actions.nActions):
        actions.doAction(i)
    time.sleep(0.5)


def flow_keyboard(exe, config_dir):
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


def flow_kill_probe(exe, config_dir, kills=20):
    """SIGKILL at random moments while counting on the tasbeeh page: after every kill
    the preferences file is a valid object whose total never went back, and the next
    start (a fresh lock, a socket left behind) runs."""
    import random
    import threading
    rng = random.Random(int(os.environ.get("NURALIN_KILL_SEED", "18")))
    write_preferences(config_dir, {"lang": "en"})
    stored_total = 0
    losses = []
    for run in range(kills):
        program = Program(exe, config_dir)
        try:
            program.find_app()
            program.press(program.find("page tab", N.TABS["en"][2]))
            area = find_where(program, lambda n: n.getRoleName() == "push button" and
                              n.name.startswith(N.TASBEEH_AREA_PREFIX) and is_showing(n), "the counting area")
            delay = rng.uniform(0.05, 1.2)
            timer = threading.Timer(delay, program.proc.kill)
            acknowledged = 0
            timer.start()
            try:
                while program.proc.poll() is None and acknowledged < 400:
                    program.press(area)  # returns once the program has taken the press
                    acknowledged += 1
            except Exception:
                pass  # the program died under the press
            timer.join()
            program.proc.wait()
        finally:
            program.kill()
        try:
            values = read_preferences(config_dir)
        except FileNotFoundError:
            values = {}
        except ValueError as e:
            raise E2EError(f"run {run}: the preferences file is not valid JSON after SIGKILL: {e}")
        if not isinstance(values, dict) or values.get("lang") != "en":
            raise E2EError(f"run {run}: the preferences lost their content: {values!r}")
        total = values.get("tsbAll", 0)
        if total < stored_total:
            raise E2EError(f"run {run}: the stored total went back from {stored_total} to {total}")
        if total > stored_total + acknowledged:
            raise E2EError(f"run {run}: {total - stored_total} counts stored for {acknowledged} presses")
        losses.append(stored_total + acknowledged - total)
        stored_total = total
    print(f"{kills} kills; presses lost per kill: {sorted(losses)}; total stored {stored_total}")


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
    found = pyatspi.findAllDescendants(program.app, lambda n: _safe(on_this_card, n))
    return [(n.getRoleName(), n.name, n.description) for n in found]


def expect_in_order(texts, expected, what):
    names = [name for _, name, _ in texts]
    at = 0
    for want in expected:
        try:
            at = names.index(want, at) + 1
        except ValueError:
            raise E2EError(f"{what}: {want!r} missing or out of order in {names}")


def flow_screen_reader(exe, config_dir):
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


CHECKABLE = ("radio button", "check box")


def radio_states(program, names):
    """The checked state of each chip, found as a checkable control by its name."""
    nodes = [find_where(program, lambda n, name=name: n.getRoleName() in CHECKABLE and n.name == name,
                        f"the checkable chip {name!r}", timeout=8) for name in names]
    return [is_checked(n) for n in nodes]


def flow_controls(exe, config_dir):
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


def flow_save_problem(exe, config_dir):
    """Once changes stop reaching the disk, a screen reader hears the alert appear, reads
    its reason and dismisses it with its button; the change itself still holds."""
    from gi.repository import GLib
    write_preferences(config_dir, {"tsbT": 100})
    folder = os.path.join(config_dir, "nuralin")
    shown_alerts = []

    def on_showing(event):
        try:
            if event.detail1 and event.source.getRoleName() == "alert":
                shown_alerts.append(event.source.name)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    try:
        with running(exe, config_dir) as program:
            program.press(program.find("page tab", N.TABS["ar"][2]))
            targets = N.TASBEEH_TARGET_CHIPS
            chip = find_where(program, lambda n: n.name == targets[0] and n.getRoleName() in CHECKABLE,
                              "the 33 chip")
            # The folder becomes a file: from here on no save can reach the disk.
            shutil.rmtree(folder)
            with open(folder, "w", encoding="utf-8"):
                pass
            program.press(chip)

            def heard():
                while GLib.MainContext.default().iteration(False):
                    pass
                return shown_alerts
            wait_for(heard, timeout=10, what="the alert to be announced as it appears")
            if not shown_alerts[0].startswith(N.SAVE_PROBLEM_PREFIX):
                raise E2EError(f"the alert reads {shown_alerts[0]!r}")
            find_where(program, lambda n: n.getRoleName() == "alert" and is_showing(n), "the alert on the bus")
            program.press(find_where(program, lambda n: n.getRoleName() == "push button"
                                     and n.name == N.SAVE_PROBLEM_DISMISS and is_showing(n), "the dismiss button"))
            wait_for(lambda: not [n for n in program.find_all("alert") if is_showing(n)], timeout=5,
                     what="the alert to go")
            if radio_states(program, targets) != [True, False, False, False]:
                raise E2EError("the 33 chip is not checked after the failed save")
    finally:
        pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")



def flow_schedule_problem(exe, config_dir):
    """A reminder schedule that cannot be written is told to the user as any failed save:
    a folder stands where the schedule file belongs, so every write of it fails."""
    blocker = os.path.join(config_dir, "data", "nuralin", "reminders.json")
    os.makedirs(blocker)
    with running(exe, config_dir) as program:
        program.find("page tab", N.TABS["ar"][0])
        program.press(find_where(program, lambda n: n.getRoleName() == "push button" and n.name == N.SETTINGS["ar"]
                                 and is_showing(n), "the settings button of the home header"))
        program.press(find_where(program, lambda n: n.name == N.MORNING_REMINDER["ar"] and n.getRoleName() != "label",
                                 "the morning reminder switch"))
        alert = find_where(program, lambda n: n.getRoleName() == "alert" and is_showing(n), "the save alert")
        if not alert.name.startswith(N.SAVE_PROBLEM_PREFIX):
            raise E2EError(f"the alert reads {alert.name!r}")
        if not os.path.isdir(blocker):
            raise E2EError("the folder in the schedule's place was replaced")


FLOWS = {
    "smoke": flow_smoke,
    "smoke-english": flow_smoke_english,
    "reading": flow_reading,
    "home": flow_home,
    "tampered": flow_tampered,
    "installed": flow_installed,
    "not-utf8": flow_not_utf8,
    "search": flow_search,
    "tasbeeh": flow_tasbeeh,
    "settings": flow_settings,
    "reminders": flow_reminders,
    "kill-probe": flow_kill_probe,
    "keyboard": flow_keyboard,
    "screen-reader": flow_screen_reader,
    "controls": flow_controls,
    "save-problem": flow_save_problem,
    "schedule-problem": flow_schedule_problem,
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
