#!/usr/bin/env bash
# usage: install-into-prefix.sh CMAKE BUILD_DIR PREFIX EXPECTED_LIST
# Installs the build tree into PREFIX (emptied first) and checks that it holds exactly the
# files of EXPECTED_LIST, that every PNG icon has the size its directory names, and that every
# menu entry names an installed program and icon.
set -euo pipefail
cmake=$1 build=$2 prefix=$3 expected=$4
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
failed=0
if ! diff <(LC_ALL=C sort "$expected") \
          <(find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort); then
  echo "installed files differ from $expected (< missing, > not expected)"
  failed=1
fi
while IFS= read -r png; do
  want=$(basename "$(dirname "$(dirname "$png")")")
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  got="$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))x$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))"
  [ "$got" = "$want" ] || { echo "$png is $got"; failed=1; }
done < <(find share/icons -name '*.png')
for entry in share/applications/*.desktop; do
  icon=$(sed -n 's/^Icon=//p' "$entry")
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -f "share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "$entry: no icon $icon"; failed=1; }
  [ -x "bin/$program" ] || { echo "$entry: no program bin/$program"; failed=1; }
done
exit $failed
