#!/usr/bin/python3
"""Idle cost of the program on the home screen, in % of one core.

Runs under an X server given by DISPLAY (scripts/bench starts Xvfb). Starts the program,
waits for its first frame, lets start-up work settle, then counts the CPU time the
process uses over a window of seconds in three states: home visible with animations
on; the window unmapped, as when minimised; and the window fully covered by another.

Usage: idle_cpu.py <nuralin_desktop> [seconds]
"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    return ticks / os.sysconf("SC_CLK_TCK")


def measure(pid, seconds):
    start, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100.0 * (cpu_seconds(pid) - start) / (time.monotonic() - t0)


def find_window(d, pid, timeout=30):
    atom = d.intern_atom("_NET_WM_PID")
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for w in d.screen().root.query_tree().children:
            prop = w.get_full_property(atom, X.AnyPropertyType)
            attrs = w.get_attributes()
            if prop and prop.value[0] == pid and attrs.map_state == X.IsViewable:
                return w
        time.sleep(0.2)
    raise SystemExit("idle_cpu: the program's window did not appear")


def main():
    program = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    config = tempfile.mkdtemp()
    env = dict(os.environ, XDG_CONFIG_HOME=config, NURALIN_CONFIG_DIR=config)
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        d = xdisplay.Display()
        window = find_window(d, proc.pid)
        time.sleep(8)  # the grid below the fold, the delayed update check, caches
        visible = measure(proc.pid, seconds)

        window.unmap()
        d.sync()
        time.sleep(1)
        unmapped = measure(proc.pid, seconds)
        window.map()
        d.sync()
        time.sleep(3)

        screen = d.screen()
        cover = screen.root.create_window(0, 0, screen.width_in_pixels, screen.height_in_pixels, 0,
                                          screen.root_depth, background_pixel=screen.black_pixel,
                                          override_redirect=True)
        cover.map()
        d.sync()
        time.sleep(1)
        covered = measure(proc.pid, seconds)
        cover.destroy()
        d.sync()

        print(f"idle CPU, home visible, animations on ({seconds:.0f} s): {visible:.1f} % of a core (target <= 5 %)")
        print(f"idle CPU, window unmapped as when minimised ({seconds:.0f} s): {unmapped:.2f} % of a core (target ~ 0)")
        print(f"idle CPU, window fully covered ({seconds:.0f} s): {covered:.2f} % of a core (target ~ 0)")
    finally:
        proc.terminate()
        proc.wait(timeout=10)


if __name__ == "__main__":
    main()
