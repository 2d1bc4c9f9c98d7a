#!/bin/sh
# Makes the seven cues of data/Dzwieki/ with sox: 22050 Hz, 16-bit PCM, mono,
# soft tones with quick fades so that none of them clicks. -R and -D keep the
# output the same on every run (no random seed, no dither).
set -eu
cd "$(dirname "$0")/.."
out=data/Dzwieki
mkdir -p "$out"
sx() { sox -R -D -n -r 22050 -b 16 -c 1 -e signed-integer "$@"; }

# Picking a stone up: a short rising blip.
sx "$out/drag.wav" synth 0.09 sine 520:780 fade q 0.005 0.09 0.05 norm -9
# A pair taken off: two wooden knocks.
sx "$out/drop.wav" synth 0.16 pluck 196 pluck 294 delay 0 0.05 remix - gain -12 \
  lowpass 2500 fade q 0.002 0.16 0.08 norm -4
# A stone turned face up: a light tick.
sx "$out/click.wav" synth 0.05 sine 1320 sine 1980 remix - gain -12 fade q 0.002 0.05 0.045 norm -10
# A drag that came to nothing: two soft falling tones.
sx "$out/error.wav" synth 0.32 triangle 330 triangle 247 delay 0 0.14 remix - gain -12 \
  lowpass 1800 fade q 0.01 0.32 0.12 norm -8
# The last pair gone: a rising arpeggio, C E G C.
sx "$out/win.wav" synth 1.1 pluck C5 pluck E5 pluck G5 pluck C6 delay 0 0.12 0.24 0.36 remix - \
  gain -15 reverb 30 fade q 0.005 1.1 0.4 norm -5
# A new best time: a little fanfare, G C E G and a held C.
sx "$out/hscore.wav" synth 1.6 square G4 square C5 square E5 square G5 square C6 \
  delay 0 0.13 0.26 0.39 0.52 remix - gain -20 lowpass 2200 tremolo 6 20 reverb 25 fade q 0.01 1.6 0.6 norm -7
# The hidden cue: a springy wobble.
sx "$out/eegg.wav" synth 0.5 sine 300:900 tremolo 14 70 fade q 0.01 0.5 0.2 norm -7
rm -f "$out/.keep"
for f in "$out"/*.wav; do
  printf '%s %ss %s\n' "$(basename "$f")" "$(soxi -D "$f")" "$(soxi -e "$f" | head -c 40)/$(soxi -b "$f")bit"
done
