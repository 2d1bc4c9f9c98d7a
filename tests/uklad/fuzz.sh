#!/bin/sh
# Builds the fuzz targets of fuzz/ as `make fuzz` does, in a tree of their own under
# the test build, and runs each for a few seconds on its seeds: a fuzz build that no
# longer links shows here, not at the next `make fuzz`. Skipped (exit 77) without
# clang or its libFuzzer runtime; scripts/install-deps installs both.
#
#   fuzz.sh SOURCE_DIR BUILD_DIR SECONDS
set -eu
zrodla=$1
budowa=$2
sekundy=$3

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped, no clang++ (scripts/install-deps installs clang and libclang-rt-14-dev)"
  exit 77
fi
proba=$(mktemp -d)
trap 'rm -rf "$proba"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }\n' > "$proba/p.cpp"
if ! clang++ -fsanitize=fuzzer,address "$proba/p.cpp" -o "$proba/p" >/dev/null 2>&1; then
  echo "fuzz: skipped, clang++ cannot link libFuzzer (scripts/install-deps installs libclang-rt-14-dev)"
  exit 77
fi

cmake -S "$zrodla/fuzz" -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build "$budowa" -j2
for cel in fuzz_plik_ustawien fuzz_odkoduj; do
  # New inputs go to a corpus of the run's own; the seeds stay as checked in.
  korpus="$proba/$cel"
  mkdir -p "$korpus"
  echo "fuzz: $cel for $sekundy s"
  "$budowa/$cel" -max_total_time="$sekundy" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$proba/" "$korpus" "$zrodla/fuzz/seeds/$cel"
done
