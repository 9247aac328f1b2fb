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
names="$(tr ',' '\n' <<<"$depends" | awk '{print $1}')"
in_depends() { grep -qxF "$1" <<<"$names"; }
# Every library an installed binary needs, by the package that ships it.
dpkg-deb -x "$deb" "$out/root"
while read -r lib; do
  ok=0
  for pkg in $(dpkg -S "*/$lib" 2>/dev/null | cut -d: -f1 | tr ',' ' '); do
    in_depends "$pkg" && ok=1
  done
  ((ok)) || { echo "Depends lacks the package of $lib"; fail=1; }
done < <(find "$out/root" -type f -exec sh -c 'head -c4 "$1" | grep -q ELF' _ {} \; -print |
         xargs readelf -d | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
# Every QML module a view imports, by its Debian package.
while read -r module; do
  pkg="qml6-module-$(tr '[:upper:].' '[:lower:]-' <<<"${module%.Material}")"
  in_depends "$pkg" || { echo "Depends lacks $pkg (for import $module)"; fail=1; }
done < <(grep -rhoE '^import Qt[A-Za-z.]+' "$src/app" | awk '{print $2}' | sort -u)

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/nuralin_desktop ./usr/share/nuralin/data/dalmeer.json ./usr/share/doc/nuralin/copyright; do
  grep -qx "$path" <<<"$contents" || { echo "package lacks $path"; fail=1; }
done
grep -q '^\./usr/lib.*/nuralin/libnuralin_app\.so$' <<<"$contents" || { echo "package lacks the module"; fail=1; }

lintian --fail-on error --tag-display-limit 0 "$deb" || { echo "lintian reports errors"; fail=1; }
exit $fail
