#!/usr/bin/env bash
# Runs one end-to-end flow against the built program: a private X server, a private
# session bus (for the accessibility bus) and a throw-away configuration folder.
# Usage: run.sh <path to nuralin_desktop> <flow> [extra args]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/privatedisplay.sh" 1280x1024x24
NURALIN_E2E_CONFIG="$(mktemp -d)"
export NURALIN_E2E_CONFIG
on_exit+=("$NURALIN_E2E_CONFIG")
dbus-run-session -- /usr/bin/python3 "$here/run_flow.py" "$@"
