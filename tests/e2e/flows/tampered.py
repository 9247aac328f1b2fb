from driver import expect_error_screen, tampered_copy


def run(exe, config_dir):
    """A book altered by one byte shows only the error screen."""
    def flip_one_byte(b):
        # A letter inside a text changes; the file still parses.
        i = b.index("الحمد".encode()) + 1
        return b[:i] + bytes([b[i] ^ 0x01]) + b[i + 1:]
    expect_error_screen(tampered_copy(exe, config_dir, flip_one_byte), config_dir)
