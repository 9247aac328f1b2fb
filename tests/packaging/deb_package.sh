#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it: lintian reports no
# error, the runtime dependencies cover the shared libraries and the QML modules the
# views import, and the files sit in the installed layout.
# Usage: deb_package.sh <build folder> <source folder>
set -euo pipefail
build="$1"
src="$2"
out="$(mktemp -d /tmp/nuralin-deb.XXXXXX)"
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb="$(ls "$out"/nuralin_*.deb)"
echo "package: $(basename "$deb")"
fail=0

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Libraries from dpkg-shlibdeps.
for lib in libqt6core6 libqt6gui6 libqt6qml6 libqt6quick6 libqt6network6 libqt6multimedia6 libsodium23 libc6; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || { echo "Depends lacks $lib"; fail=1; }
done
# Every QML module a view imports, by its Debian package.
while read -r module; do
  pkg="qml6-module-$(tr '[:upper:].' '[:lower:]-' <<<"${module%.Material}")"
  grep -qE "(^|, )$pkg( |,|$)" <<<"$depends" || { echo "Depends lacks $pkg (for import $module)"; fail=1; }
done < <(grep -rhoE '^import Qt[A-Za-z.]+' "$src/app" | awk '{print $2}' | sort -u)

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/nuralin_desktop ./usr/share/nuralin/data/dalmeer.json ./usr/share/doc/nuralin/copyright; do
  grep -qx "$path" <<<"$contents" || { echo "package lacks $path"; fail=1; }
done
grep -q '^\./usr/lib.*/nuralin/libnuralin_app\.so$' <<<"$contents" || { echo "package lacks the module"; fail=1; }

lintian --fail-on error --no-tag-display-limit "$deb" || { echo "lintian reports errors"; fail=1; }
exit $fail
