# Sourced by the scripts that run something on a private X server. Makes a private
# runtime folder (XDG_RUNTIME_DIR), starts Xvfb on a display it picks itself, exports
# DISPLAY once the server takes clients, and on exit stops the server and removes the
# runtime folder and whatever the caller adds to `on_exit`.
# Usage: source privatedisplay.sh <screen, e.g. 1280x1024x24>
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
xvfb_pid=""
on_exit=()
stop_private_display() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR" "${on_exit[@]}"
}
trap stop_private_display EXIT
# The server reports the display it took (xvfb-run -a can pick a display whose previous
# server is still shutting down).
Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" 2>/dev/null &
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
