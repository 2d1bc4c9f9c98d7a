#!/bin/sh
# Draws the stone sets of data/Kamienie/ (sixteen 24-bit BMP halves of 30 x 24 and an
# Info.ini each) and the background tiles of data/Tla/ (seamless 24-bit BMP tiles,
# Piasek.bmp being the game's built-in one in 256 colours). Everything comes from
# fixed seeds: running it again gives the same files. Needs Qt 6.
set -eu
cd "$(dirname "$0")/.."
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S tools/kamienie -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
"$build/rysuj-kamienie" data
