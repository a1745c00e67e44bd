#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get, starts both programs from their
# installed paths offscreen, removes it and checks that nothing of it is left behind.
# It installs system-wide (as root, or through sudo), so CI runs it after the tests (.ci/run)
# and tools/test.sh never does.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/build.sh
rm -rf build/package
(cd build && cpack -G DEB >/dev/null)
deb=$(ls "$PWD"/build/package/*.deb)
name=$(dpkg-deb -f "$deb" Package)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
installed() { dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; }
if installed; then
  echo "package check: $name is installed on this machine already; remove it first" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'installed && $sudo apt-get purge -y "$name" >/dev/null; rm -rf "$scratch"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|' > "$scratch/contents"
grep -v '/$' "$scratch/contents" > "$scratch/files"
grep '/$' "$scratch/contents" | while read -r dir; do
  [ -d "$dir" ] || echo "$dir"
done > "$scratch/new-dirs"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null
installed || { echo "package check: $name did not install" >&2; exit 1; }
while read -r file; do
  [ -e "$file" ] || { echo "package check: $file missing after install" >&2; exit 1; }
done < "$scratch/files"

# Both programs run offscreen with a home of their own.
mkdir -p "$scratch/home/config" "$scratch/home/data" "$scratch/quake2/baseq2" "$scratch/quake1"
run() {
  env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" \
      XDG_DATA_HOME="$scratch/home/data" QT_QPA_PLATFORM=offscreen "$@"
}
# morvane: a hidden launch that starts nothing and closes. The stand-in engine would leave a
# mark if it were started; /noquake keeps it from being started at all.
printf '#!/bin/sh\ntouch "%s/engine-started"\n' "$scratch" > "$scratch/quake2/Quake2.exe"
chmod +x "$scratch/quake2/Quake2.exe"
status=0
run timeout 60 /usr/bin/morvane "/path:\"$scratch/quake2\"" /go:now /end /noquake /nocheck \
    /dontsave /debug /forcerun || status=$?
log="$scratch/home/Morvane - Sarrow Edition.log"
if [ $status -ne 0 ] || ! grep -q "hiding interface" "$log" || [ -e "$scratch/engine-started" ]
then
  echo "package check: morvane's hidden launch ended with status $status" >&2
  cat "$log" >&2 2>/dev/null || true
  exit 1
fi
# skarnfe, started through a link in a Quake 1 directory as its manual page says, waits for
# its user: still running after five seconds is a good start.
ln -s /usr/bin/skarnfe "$scratch/quake1/skarnfe"
status=0
run timeout 5 "$scratch/quake1/skarnfe" || status=$?
if [ $status -ne 124 ]; then
  echo "package check: skarnfe ended with status $status instead of waiting" >&2
  exit 1
fi

$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y "$name" >/dev/null
! installed || { echo "package check: $name is still installed" >&2; exit 1; }
left=$(cat "$scratch/files" "$scratch/new-dirs" | while read -r path; do
  [ -e "$path" ] && echo "$path"; done || true)
if [ -n "$left" ]; then
  echo "package check: left behind after removal:" >&2
  echo "$left" >&2
  exit 1
fi
echo "package check: $(basename "$deb") installed, started both programs, removed cleanly"
