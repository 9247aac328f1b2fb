from driver import expect_error_screen, tampered_copy


def run(exe, config_dir):
    """A book that is not UTF-8 shows only the error screen."""
    expect_error_screen(tampered_copy(exe, config_dir, lambda b: b"\xff\xfe" + b[2:]), config_dir)
