#!/usr/bin/env bash
# Builds the Windows setup program (cpack in build-windows/), installs it silently under Wine in a
# throw-away prefix, starts both installed programs, uninstalls it and checks that nothing of it
# is left behind: no file, no Start-menu entry, no registry key. CI runs it after the Windows
# suite (.ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-missing.sh nsis
tools/build-windows.sh
rm -rf build-windows/package
(cd build-windows && cpack >/dev/null)
setup=$(ls "$PWD"/build-windows/package/*.exe)
cpack_value() { sed -n "s/^set($1 \"\(.*\)\")$/\1/p" build-windows/CPackConfig.cmake; }
folder=$(cpack_value CPACK_PACKAGE_INSTALL_DIRECTORY)
staged=$PWD/build-windows/_CPack_Packages/win64/NSIS/$(cpack_value CPACK_PACKAGE_FILE_NAME)
uninstall_key="Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\$(
  cpack_value CPACK_PACKAGE_INSTALL_REGISTRY_KEY)"
fail() {
  echo "windows package check: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
export HOME=$scratch/home WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko installer, and no Linux menu entries made from the Start-menu shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Without a display Wine keeps its windows to itself: the programs run with the Windows platform
# plugin they load on Windows, and nothing shows on a screen.
unset DISPLAY
mkdir -p "$HOME" "$scratch/quake2/baseq2"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
wineboot --init >/dev/null 2>&1
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/$folder"
windows_installed="C:\\Program Files\\$folder"

# Every file and folder of drive C: and every registry key, once the prefix is at rest. The
# uninstaller runs from a copy of itself in the user's Temp folder, which it leaves to Windows to
# delete at its next start, as on Windows; that copy is not counted.
snapshot() {
  wineserver -w
  (cd "$drive" && find . | grep -v '/Temp/~nsu[^/]*\.tmp' | sort) >"$scratch/$1.files"
  grep -h '^\[' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed 's/\] [0-9]*$/]/' |
    sort >"$scratch/$1.keys"
}
snapshot before

# A question the silent setup or uninstaller still asked would wait for ever: each has two minutes.
timeout 120 wine "$setup" /S || fail "the setup program ended with status $?"
# A second run is an upgrade: it removes the installed programs first, without asking.
timeout 120 wine "$setup" /S || fail "the setup program over an installed one ended with status $?"
snapshot setup
(cd "$staged" && find . -type f) | while read -r file; do
  [ -f "$installed/$file" ] || fail "$file missing after the install"
done
grep -qxF "[$uninstall_key]" "$scratch/setup.keys" || fail "no uninstall key $uninstall_key"
# The Start-menu shortcut that starts program $1.
shortcut() {
  grep '/Start Menu/Programs/.*\.lnk$' "$scratch/setup.files" | while read -r link; do
    if strings -a "$drive/$link" | grep -qxF "$windows_installed\\$1.exe"; then
      echo "$drive/$link"
    fi
  done
}
for program in morvane skarnfe Uninstall; do
  [ -n "$(shortcut $program)" ] || fail "no Start-menu shortcut to $program.exe"
done

# morvane: a hidden launch that starts nothing and closes (there is no Quake2.exe to start; a try
# would end in an error box, which waits for the time-out).
status=0
timeout 60 wine "$windows_installed\\morvane.exe" "/path:\"Z:${scratch//\//\\}\\quake2\"" \
  /go:now /end /noquake /nocheck /dontsave /debug /forcerun || status=$?
log="$drive/Morvane - Sarrow Edition.log"
if [ $status -ne 0 ] || ! grep -q "hiding interface" "$log"; then
  cat "$log" >&2 2>/dev/null || true
  fail "morvane's hidden launch ended with status $status"
fi
rm "$log"
# skarnfe, started from its Start-menu shortcut, waits for its user: still running after five
# seconds is a good start.
wine start /unix "$(shortcut skarnfe)" || fail "skarnfe's shortcut did not start"
sleep 5
wine wmic process get name 2>/dev/null | iconv -f UTF-16LE -t UTF-8 | tr -d '\r' |
  grep -q '^skarnfe\.exe *$' || fail "skarnfe did not keep running after its start"
wineserver -k

timeout 120 wine "$windows_installed\\Uninstall.exe" /S ||
  fail "the uninstaller ended with status $?"
snapshot removed
left=$(diff "$scratch/before.files" "$scratch/removed.files" | grep '^>' || true)
[ -z "$left" ] || fail "files left after the uninstall:"$'\n'"$left"
left=$(diff "$scratch/before.keys" "$scratch/removed.keys" | grep '^>' || true)
[ -z "$left" ] || fail "registry keys left after the uninstall:"$'\n'"$left"
echo "windows package check: $(basename "$setup") installed, started both programs, removed cleanly"
