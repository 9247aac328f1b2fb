import names as N
from driver import E2EError, running, wait_for


def run(exe, config_dir, lang="ar"):
    """The program starts on the home tab, and a tab press selects the index."""
    with running(exe, config_dir) as program:
        nodes = [program.find("page tab", name) for name in N.TABS[lang]]
        if not program.is_selected(nodes[0]):
            raise E2EError("the first tab is not selected at start")
        program.press(nodes[1])
        wait_for(lambda: program.is_selected(nodes[1]), timeout=5, what="the index tab to be selected")
        if program.is_selected(nodes[0]):
            raise E2EError("the home tab is still selected after switching")
        program.screenshot_if_asked()
