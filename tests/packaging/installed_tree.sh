#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with prefix /usr, checks the installed
# tree's layout, validates it as a software centre would, and runs the installed program
# (home screen, icon, window class, then a tampered book -> error screen).
# Usage: installed_tree.sh <build folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
dest="$(mktemp -d /tmp/nuralin-installed.XXXXXX)"
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
usr="$dest/usr"
id="$(sed -n 's/^NURALIN_APP_ID:STRING=//p' "$build/CMakeCache.txt")"

fail=0
expect() { # <path under /usr>...
  for p in "$@"; do
    if ! compgen -G "$usr/$p" >/dev/null; then echo "missing: /usr/$p"; fail=1; fi
  done
}
expect bin/nuralin_desktop bin/nuralin_reminders "lib*/nuralin/libnuralin_app.so" \
  share/nuralin/data/dalmeer.json share/nuralin/sfx/tick.wav \
  share/nuralin/fonts/Amiri-Regular.ttf share/nuralin/fonts/OFL-amiri.txt \
  share/nuralin/fonts/LICENSE-material-icons.txt \
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$id.svg" share/doc/nuralin/copyright \
  share/man/man1/nuralin_desktop.1.gz
for size in 48 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  got="$(identify -format '%wx%h' "$png" 2>/dev/null || echo none)"
  [[ "$got" == "${size}x${size}" ]] || { echo "icon $png is $got, expected ${size}x${size}"; fail=1; }
done
# bin/ holds programs only (the program and its reminder agent): no data folder beside them.
extra="$(cd "$usr/bin" && ls -A | grep -vx -e nuralin_desktop -e nuralin_reminders || true)"
[[ -z "$extra" ]] || { echo "unexpected in /usr/bin: $extra"; fail=1; }
# Nothing of the build tree leaks into the installed binaries' library search path.
if readelf -d "$usr/bin/nuralin_desktop" $usr/lib*/nuralin/libnuralin_app.so | grep -E 'RPATH|RUNPATH'; then
  echo "installed binaries carry a library search path"; fail=1
fi
# The module exports the one symbol the host looks up; the tests' copy of it, which
# exports everything, is not installed.
exports="$(nm -D --defined-only $usr/lib*/nuralin/libnuralin_app.so | awk '{print $3}')"
[[ "$exports" == nuralin_start ]] || { echo "the module exports more than nuralin_start:"; echo "$exports" | head -5; fail=1; }
if compgen -G "$usr/lib*/nuralin/libnuralin_app_testable*" >/dev/null; then echo "the tests' library is installed"; fail=1; fi
echo "installed files:"
(cd "$dest" && find . -type f | sort | sed 's/^\./  /')
appstreamcli validate-tree --no-net "$usr" || fail=1
((fail == 0)) || exit 1

NURALIN_E2E_SCREENSHOT="${NURALIN_E2E_SCREENSHOT:-}" "$here/../e2e/run.sh" "$usr/bin/nuralin_desktop" installed
