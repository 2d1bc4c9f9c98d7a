#!/bin/sh
# Pictures of every window for a look by eye: the board with the built-in stones and
# with each shipped set, the three menus opened, and the five dialogs, in Polish and
# in English, at scale 1 and 2; at scale 1 also the board enlarged to 200 % and 300 %
# and in the middle of a drag. Real windows on a private Xvfb, copied from the screen
# by ImageMagick's import. The README's picture, docs/plansza.png, is the Polish board
# with the Drewno set, made anew.
#
#   tools/zrzuty.sh [build folder] [output folder]
#
# The output folder gets one folder per run: pl-1, pl-2, en-1, en-2.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-zrzuty}
out=${2:-shots/zrzuty}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target zrzuty >/dev/null

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT INT TERM
mkfifo "$tmp/fd"
mkdir -m 700 "$tmp/run"
# Room for the main window at 300 %; -noreset: the server must outlive each run.
Xvfb -displayfd 3 -screen 0 2400x2000x24 -nolisten tcp -noreset 3>"$tmp/fd" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
if ! display=$(timeout 20 head -n 1 "$tmp/fd"); then
  echo "zrzuty: Xvfb did not start" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi

status=0
for lang in pl en; do
  case $lang in
    pl) locale=pl_PL.UTF-8 ;;
    en) locale=en_US.UTF-8 ;;
  esac
  for scale in 1 2; do
    dir="$out/$lang-$scale"
    rm -rf "$dir"
    mkdir -p "$dir"
    echo "zrzuty: $dir"
    env -u LANGUAGE DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/run" LANG="$locale" LC_ALL="$locale" \
      QT_SCALE_FACTOR="$scale" timeout 120 "$build/tools/zrzuty/zrzuty" "$build/Zebrulka" "$dir" >/dev/null || status=1
  done
done
if [ "$status" -eq 0 ]; then
  mkdir -p docs
  cp "$out/pl-1/plansza-drewno.png" docs/plansza.png
  echo "zrzuty: $(find "$out" -name '*.png' | wc -l) pictures in $out, docs/plansza.png"
fi
exit "$status"
