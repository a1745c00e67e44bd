#!/usr/bin/env bash
# Renders the PNG sizes of the hicolor icons from their SVG drawings (data/icons/hicolor/
# scalable). The PNGs are committed, so a build needs no SVG renderer; run this after changing
# a drawing. Needs rsvg-convert (Debian librsvg2-bin).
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
