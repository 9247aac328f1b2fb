#!/usr/bin/env bash
# Runs one end-to-end flow against the built program: a private X server, a private
# session bus (for the accessibility bus) and a throw-away configuration folder.
# Usage: run.sh <path to nuralin_desktop> <flow> [extra args]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export NURALIN_E2E_CONFIG="$(mktemp -d)"
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$NURALIN_E2E_CONFIG" "$XDG_RUNTIME_DIR"' EXIT
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- /usr/bin/python3 "$here/driver.py" "$@"
