#!/usr/bin/env bash
# The host must end with exit code 1 when its module is missing; with no screen
# (offscreen) it shows no window and waits for nobody.
set -u
exe="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$dir/"
mkdir -p "$dir/data"
QT_QPA_PLATFORM=offscreen timeout 20 "$dir/$(basename "$exe")"
code=$?
if [ "$code" -ne 1 ]; then
  echo "expected exit code 1 without the module, got $code"
  exit 1
fi
echo "exit code 1 without the module"
