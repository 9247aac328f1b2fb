#!/usr/bin/env bash
# Runs the reminder agent's end-to-end test on a private X server and session bus, where
# it starts a real notification server (dunst).
# Usage: agent_e2e.sh <path to tst_reminderagent>
set -euo pipefail
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$runtime/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$runtime/display" ]] && break
  sleep 0.05
done
[[ -s "$runtime/display" ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$runtime/display")"
dbus-run-session -- "$1"
