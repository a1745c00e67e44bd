#!/usr/bin/env bash
# Renders the PNG sizes of the hicolor icons from their SVG drawings (data/icons/hicolor/
# scalable), the Windows programs' icons from those (data/windows) and skarnfe's pictures for the
# Windows build, whose Qt has no SVG module (skarnfe/ui/pictures/windows). They are committed, so a
# build needs no SVG renderer; run this after changing a drawing. Needs rsvg-convert (Debian
# librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons/hicolor"
for svg in scalable/*/*.svg; do
  context=$(basename "$(dirname "$svg")")
  name=$(basename "$svg" .svg)
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/$context"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "${size}x${size}/$context/$name.png"
  done
done

# The Windows programs carry their icon in the program file (cmake/windows-package.cmake): the
# sizes Windows shows in its lists, menus and title bars, the largest PNG-compressed. Needs
# icotool (Debian icoutils).
cd ../..
mkdir -p windows
for program in morvane skarnfe; do
  icotool -c -o "windows/$program.ico" icons/hicolor/{16x16,24x24,32x32,48x48}/apps/"$program.png" \
    -r "icons/hicolor/256x256/apps/$program.png"
done

# skarnfe's pictures at their own size, and the buttons' pictures at twice that too for screens
# at twice the scale (the emblem is shown as a plain picture, which takes no larger form); the
# Windows build's resources (skarnfe.qrc there) give them the names of the drawings.
cd ../skarnfe/ui/pictures
mkdir -p windows
for svg in *.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert "$svg" -o "windows/$name.png"
  [ "$name" = emblem ] || rsvg-convert -z 2 "$svg" -o "windows/$name@2x.png"
done
