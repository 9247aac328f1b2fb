#!/usr/bin/env bash
# Runs one end-to-end flow against the built program: a private X server, a private
# session bus (for the accessibility bus) and a throw-away configuration folder.
# Usage: run.sh <path to nuralin_desktop> <flow> [extra args]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export NURALIN_E2E_CONFIG="$(mktemp -d)"
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$NURALIN_E2E_CONFIG" "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
# The server picks a free display itself and reports it (xvfb-run -a can pick a display
# whose previous server is still shutting down).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$XDG_RUNTIME_DIR/display" ]] && break
  sleep 0.05
done
[[ -s "$XDG_RUNTIME_DIR/display" ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$XDG_RUNTIME_DIR/display")"
# A loaded machine can report the display before it takes clients: wait until it does.
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.05
done
dbus-run-session -- /usr/bin/python3 "$here/driver.py" "$@"
