#!/bin/sh
# Draws the pictures of data/Obrazki/: the medal and the trophy of the victory and
# record dialogs (36 x 36, 16 colours on the panel colour), the two stones of the
# about dialog (32 x 32, 24-bit, magenta shows through) and the application icon
# (32 x 32 in 256 colours, the other sizes of the desktop's icon theme
# in full colour, and a scalable SVG). Needs Qt 6 (with Qt SVG) and ImageMagick.
set -eu
cd "$(dirname "$0")/.."
out=data/Obrazki
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S tools/obrazki -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/rysuj-obrazki" "$out"
# The small icon in 256 colours with a one-bit mask, as a classic icon has.
convert "$out/ikona32.png" -channel A -threshold 50% +channel +dither -colors 255 \
  -define png:exclude-chunks=date,time PNG8:"$out/ikona32.png"
for f in "$out"/*.png; do
  echo "$(identify -format '%f %wx%h %k colours' "$f")"
done
