#!/usr/bin/env bash
# Copies the fonts and their licences from the pinned npm packages (npm ci --prefix content)
# into assets/fonts/, where they are committed. Rerun after changing a package version.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
modules="$here/node_modules"
fonts="$here/../assets/fonts"
g="$modules/@expo-google-fonts"
[ -d "$g" ] || { echo "run: npm ci --prefix content" >&2; exit 1; }
mkdir -p "$fonts"

cp "$g/amiri/400Regular/Amiri_400Regular.ttf" "$fonts/Amiri-Regular.ttf"
cp "$g/amiri/700Bold/Amiri_700Bold.ttf" "$fonts/Amiri-Bold.ttf"
cp "$g/amiri-quran/400Regular/AmiriQuran_400Regular.ttf" "$fonts/AmiriQuran-Regular.ttf"
cp "$g/scheherazade-new/400Regular/ScheherazadeNew_400Regular.ttf" "$fonts/ScheherazadeNew-Regular.ttf"
cp "$g/scheherazade-new/700Bold/ScheherazadeNew_700Bold.ttf" "$fonts/ScheherazadeNew-Bold.ttf"
cp "$g/ibm-plex-sans-arabic/400Regular/IBMPlexSansArabic_400Regular.ttf" "$fonts/IBMPlexSansArabic-Regular.ttf"
cp "$g/ibm-plex-sans-arabic/500Medium/IBMPlexSansArabic_500Medium.ttf" "$fonts/IBMPlexSansArabic-Medium.ttf"
cp "$g/ibm-plex-sans-arabic/600SemiBold/IBMPlexSansArabic_600SemiBold.ttf" "$fonts/IBMPlexSansArabic-SemiBold.ttf"
cp "$g/ibm-plex-sans-arabic/700Bold/IBMPlexSansArabic_700Bold.ttf" "$fonts/IBMPlexSansArabic-Bold.ttf"
cp "$modules/material-icons/iconfont/material-icons-round.woff2" "$fonts/MaterialIconsRound-Regular.woff2"
cp "$modules/material-icons/iconfont/material-icons-outlined.woff2" "$fonts/MaterialIconsOutlined-Regular.woff2"

# Amiri and Amiri Quran share one licence text; each keeps its own copyright line.
{
  head -n 1 "$g/amiri/LICENSE_FONT"
  head -n 1 "$g/amiri-quran/LICENSE_FONT"
  tail -n +2 "$g/amiri/LICENSE_FONT"
} > "$fonts/OFL-amiri.txt"
cp "$g/scheherazade-new/LICENSE_FONT" "$fonts/OFL-scheherazadenew.txt"
cp "$g/ibm-plex-sans-arabic/LICENSE_FONT" "$fonts/OFL-ibmplexsansarabic.txt"
cp "$modules/material-icons/LICENSE" "$fonts/LICENSE-material-icons.txt"
echo "fonts vendored into $fonts"
