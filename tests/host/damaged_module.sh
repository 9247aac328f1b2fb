#!/usr/bin/env bash
# A damaged module must never be loaded: the host ends with exit code 1 and one line
# that says why, for a missing, truncated or altered module alike.
set -u
exe="$1"
module="$(dirname "$exe")/data/$(ls "$(dirname "$exe")/data" | grep -m1 -E '^libnuralin_app\.(so|dylib)$|^nuralin_app\.dll$')"
work="$(mktemp -d /tmp/i18-damaged-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" NURALIN_CONFIG_DIR="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
size=$(stat -c %s "$module")
failed=0

check() { # name, then how to damage data/<module> in a fresh copy
  local name="$1" dir="$work/$1"
  mkdir -p "$dir/data"
  cp "$exe" "$dir/"
  cp "$module" "$dir/data/"
  local target="$dir/data/$(basename "$module")"
  shift
  "$@" "$target"
  timeout 20 "$dir/$(basename "$exe")" 2>"$dir/err" >/dev/null
  local code=$?
  local lines; lines=$(wc -l <"$dir/err")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "^nuralin: cannot load the application module .*: " "$dir/err"; then
    echo "FAIL $name: exit code $code, $lines lines on stderr:"; cat "$dir/err"; failed=1
  else
    echo "ok   $name: $(cat "$dir/err")"
  fi
}
missing() { rm "$1"; }
truncated() { truncate -s $((size / 2)) "$1"; }
flipped() { # one byte in the middle, the size unchanged
  local at=$((size / 2)) byte
  byte=$(dd if="$1" bs=1 skip="$at" count=1 2>/dev/null | od -An -tu1 | tr -d ' ')
  printf "$(printf '\\%03o' $(((byte + 1) % 256)))" | dd of="$1" bs=1 seek="$at" count=1 conv=notrunc 2>/dev/null
}
empty() { : >"$1"; }
folder() { rm "$1"; mkdir "$1"; }

check missing missing
check truncated truncated
check one-byte-changed flipped
check empty empty
check folder folder
exit $failed
