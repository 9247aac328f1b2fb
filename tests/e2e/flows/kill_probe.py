import os

import names as N
from driver import E2EError, Program, find_where, is_showing, read_preferences, write_preferences


def run(exe, config_dir, kills=20):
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
