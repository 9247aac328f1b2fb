#!/usr/bin/env bash
# Runs the reminder agent's end-to-end test on a private X server and session bus, where
# it starts a real notification server (dunst).
# Usage: agent_e2e.sh <path to tst_reminderagent>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/privatedisplay.sh" 640x480x24
dbus-run-session -- "$1"
