#!/usr/bin/env bash
# Screenshots of both programs as Windows programs: the Windows build installed into a scratch
# folder, run under Wine on a virtual display with Qt's Windows platform plugin and style, on
# Wine's own desktop (which frames the windows as Windows does), each cut to its window. Needs
# Debian's xvfb, x11-utils, xdotool and imagemagick (installed when missing).
#   usage: screenshot-windows.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:?usage: $0 OUT_DIR}")
tools/install-missing.sh xvfb x11-utils xdotool imagemagick
tools/build-windows.sh >/dev/null
[ -d demo/quake2/baseq2 ] || tools/make-demo-tree.sh demo/quake2 >/dev/null

scratch=$(mktemp -d)
export HOME=$scratch/home WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export DISPLAY=":$((RANDOM % 400 + 100))"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$HOME" "$out"
cmake --install build-windows --prefix "$scratch/programs" >/dev/null
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
wineboot --init >/dev/null 2>&1
# Debian's Wine looks for its own fonts (fonts-wine: Tahoma, the dialog font of Windows) in a
# folder that does not exist; in C:\windows\Fonts it finds them, as Windows does. Arial, Times
# New Roman and Courier New, which Windows has and Wine has not, are Liberation's faces of the
# same metrics.
ln -s /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
for face in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" \
            "Courier New=Liberation Mono"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /d "${face#*=}" /f \
    >/dev/null
done

# start PROGRAM ARGS...: the program on Wine's desktop, which gets the keyboard.
start() {
  wine explorer /desktop=shots,1024x768 "$@" >/dev/null 2>&1 &
  sleep 20
  xdotool search --name '^shots - Wine desktop$' windowfocus --sync
}
# shoot OUT.png: the screen cut to the window, then the program is ended.
shoot() {
  import -window root "$1"
  wineserver -k
  convert "$1" -trim +repage "$1"
  echo "saved $1"
}
programs="Z:${scratch//\//\\}\\programs"
start "$programs\\morvane.exe" "/path:\"Z:${PWD//\//\\}\\demo\\quake2\""
# A first start shows the welcome window and then the options: OK, then Cancel.
xdotool key alt+o
sleep 3
xdotool key Escape
sleep 5
shoot "$out/morvane-windows.png"
start "$programs\\skarnfe.exe"
shoot "$out/skarnfe-windows.png"
