#!/usr/bin/env bash
# Started without its module on a screen, the host shows its own window that says so,
# in the language of the user's preferences, and ends with exit code 1 once it is closed.
# Run under a virtual display (xvfb-run); the window is found by its title, checked
# to be painted, and closed from the keyboard.
set -u
exe="$1"
work="$(mktemp -d /tmp/i18-failure-XXXXXX)"
host=""
cleanup() { [ -n "$host" ] && kill -9 "$host" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p "$work/bin/data"
cp "$exe" "$work/bin/"
failed=0

check() { # name, the preferences' language, the title to find
  local name="$1" lang="$2" title="$3"
  export NURALIN_CONFIG_DIR="$work/config-$name"
  mkdir -p "$NURALIN_CONFIG_DIR"
  printf '{"lang":"%s"}\n' "$lang" >"$NURALIN_CONFIG_DIR/preferences.json"
  "$work/bin/$(basename "$exe")" 2>"$work/$name.err" &
  host=$!
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1)
  if [ -z "$id" ]; then
    echo "FAIL $name: no visible window titled \"$title\""; cat "$work/$name.err"; failed=1
    kill -9 "$host"; wait "$host" 2>/dev/null; host=""; return
  fi
  # A painted message has many shades (antialiased text on its background); a window
  # that draws nothing has one.
  import -window "$id" "$work/$name.png"
  local shades; shades=$(identify -format '%k' "$work/$name.png")
  if [ "$shades" -lt 16 ]; then
    echo "FAIL $name: the window shows $shades colours, nothing written"; failed=1
  fi
  xdotool windowfocus --sync "$id"
  xdotool key Escape
  local code=0
  for _ in $(seq 100); do kill -0 "$host" 2>/dev/null || break; sleep 0.1; done
  wait "$host"; code=$?; host=""
  if [ "$code" -ne 1 ]; then
    echo "FAIL $name: exit code $code after closing the window, expected 1"; failed=1
  elif ! grep -q "^nuralin: cannot load the application module .*: no such file" "$work/$name.err"; then
    echo "FAIL $name: standard error does not say why:"; cat "$work/$name.err"; failed=1
  else
    echo "ok   $name: \"$title\", $shades colours, exit code 1"
  fi
}

check english en "Nuralin cannot start"
check arabic ar "تعذّر تشغيل نورالين"
exit $failed
