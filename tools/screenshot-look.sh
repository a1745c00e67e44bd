#!/usr/bin/env bash
# Screenshots of both windows as users of a dark desktop at twice the scale have them:
# Qt's Fusion style with qt6ct's "darker" palette and QT_SCALE_FACTOR=2, each on a large
# virtual display, cut to the window. Needs Debian's qt6ct, xvfb, x11-utils and imagemagick
# (installed when missing).
#   usage: screenshot-look.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:?usage: $0 OUT_DIR}")
tools/install-missing.sh qt6ct xvfb x11-utils imagemagick
tools/build.sh >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out" "$scratch/config/qt6ct" "$scratch/data" "$scratch/quake1"
cat > "$scratch/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
style=Fusion
custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
standard_dialogs=default
CONF
[ -d demo/quake2/baseq2 ] || tools/make-demo-tree.sh demo/quake2 >/dev/null
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
       QT_QPA_PLATFORMTHEME=qt6ct QT_SCALE_FACTOR=2

# shoot OUT.png PROGRAM ARGS...: runs the program on its own display, waits for it to settle,
# and keeps the screen cut to what is not the black root window.
shoot() {
  local png=$1 display=":$((RANDOM % 400 + 100))" xvfb program
  shift
  Xvfb "$display" -screen 0 2600x2000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>&1 &
  program=$!
  sleep 6
  DISPLAY=$display import -window root "$png"
  kill "$program" "$xvfb" 2>/dev/null || true
  wait "$program" "$xvfb" 2>/dev/null || true
  convert "$png" -trim +repage "$png"
  echo "saved $png"
}
shoot "$out/morvane-dark-2x.png" build/bin/morvane "/path:\"$PWD/demo/quake2\""
ln -s "$PWD/build/bin/skarnfe" "$scratch/quake1/skarnfe"
shoot "$out/skarnfe-dark-2x.png" "$scratch/quake1/skarnfe"
