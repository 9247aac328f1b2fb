from driver import write_preferences
from flows import smoke


def run(exe, config_dir):
    """The smoke flow with English chosen in the preferences."""
    write_preferences(config_dir, {"lang": "en"})
    smoke.run(exe, config_dir, "en")
