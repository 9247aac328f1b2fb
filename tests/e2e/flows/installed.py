import os
import shutil

import names as N
from driver import E2EError, expect_error_screen, running, wait_for


def run(exe, config_dir):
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
