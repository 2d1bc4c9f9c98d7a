# Developer targets. Building, running and testing the game need no make (./run, ./test).
#
#   make fuzz    builds the fuzz targets of fuzz/ with clang's libFuzzer (in build-fuzz/)
#                and runs each for FUZZ_SECONDS seconds (default 60); corpora and any
#                crashing inputs go to fuzz-out/<target>/. Installs what it needs first.
#                FUZZ_TARGETS picks targets, e.g. FUZZ_TARGETS=fuzz_odkoduj; FUZZ_MAX_LEN
#                bounds an input (large enough for a value past the 2047-character cut).

FUZZ_SECONDS ?= 60
FUZZ_MAX_LEN ?= 8192
FUZZ_TARGETS ?= fuzz_plik_ustawien fuzz_odkoduj
FUZZ_BUILD ?= build-fuzz
FUZZ_OUT ?= fuzz-out

.PHONY: fuzz
fuzz:
	scripts/install-deps
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j2
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_OUT)/$$t/corpus $(FUZZ_OUT)/$$t/crashes || exit 1; \
	  echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/$$t -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_OUT)/$$t/crashes/ $(FUZZ_OUT)/$$t/corpus fuzz/seeds/$$t || exit 1; \
	done

# make format  rewrites the C++ sources in the house style of .clang-format.
FORMAT_FILES = $(wildcard src/*.cpp src/*/*.cpp src/*/*.h tests/*/*.cpp tests/*/*.h fuzz/*.cpp bench/*.cpp tools/*/*.cpp)

.PHONY: format
format:
	clang-format -i $(FORMAT_FILES)

# make screenshots  builds tools/zrzuty (in SHOTS_BUILD) and renders every window, the
#                   menus and the dialogs, in Polish and English at scale 1 and 2, into
#                   SHOTS_OUT/{pl,en}-{1,2}/*.png on a private Xvfb, with the board at
#                   100, 200 and 300 % and mid-drag at scale 1; docs/plansza.png, the
#                   README's picture, is made anew. Installs what it needs.
SHOTS_BUILD ?= build-zrzuty
SHOTS_OUT ?= shots/zrzuty

.PHONY: screenshots
screenshots:
	scripts/install-deps imagemagick
	tools/zrzuty.sh $(SHOTS_BUILD) $(SHOTS_OUT)

# make bench   builds the game and bench/ in a Release tree of their own (BENCH_BUILD) and
#              runs every benchmark: repaint of the board and a deal at scale 1 and 2
#              (offscreen, BENCH_ROUNDS rounds each), start-up and peak memory against a
#              minimal Qt window (BENCH_RUNS alternating runs of each, on a private Xvfb), and
#              CPU time while the game idles BENCH_IDLE_SECONDS seconds, and the solver over
#              100,000 deals of the game's own shuffle, and the write of a close into
#              settings files of 1 KB to 50 MB. Installs what it
#              needs first. Not part of ./test: the figures depend on the machine.
BENCH_BUILD ?= build-bench
BENCH_RUNS ?= 15
BENCH_IDLE_SECONDS ?= 60
BENCH_ROUNDS ?= 2000

.PHONY: bench
bench:
	scripts/install-deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEBRULKA_BENCH=ON
	cmake --build $(BENCH_BUILD) -j2 --target zebrulka zebrulka_data bench_minimalne_okno bench_plansza bench_start bench_rozwiazywacz bench_zamkniecie
	@echo "bench: $$(nproc) cores, load average $$(cut -d' ' -f1-3 /proc/loadavg)"
	$(BENCH_BUILD)/bench/bench_plansza --skala 1 --powtorzenia $(BENCH_ROUNDS)
	$(BENCH_BUILD)/bench/bench_plansza --skala 2 --powtorzenia $(BENCH_ROUNDS)
	$(BENCH_BUILD)/bench/bench_start --przebiegi $(BENCH_RUNS) --bezczynnosc $(BENCH_IDLE_SECONDS)
	$(BENCH_BUILD)/bench/bench_rozwiazywacz --rozdania 100000
	$(BENCH_BUILD)/bench/bench_zamkniecie

# make package  builds build/zebrulka_<version>_<arch>.deb with CPack (the layout of
#               cmake --install under /usr). Installs what it needs first.
.PHONY: package
package:
	scripts/install-deps
	scripts/build
	cmake --build build --target package

# make windows       cross-builds the portable Windows zip: build-windows/Zebrulka/ and
#                    build-windows/Zebrulka-<version>-windows-x64.zip. The first run on a
#                    machine builds Debian's Qt for Windows into a cache outside the clone
#                    (about 20 minutes, once; its path and size are printed).
# make windows-test  the zip, then its tests under Wine: the unit tests and the game end
#                    to end (CTest label "windows"). ./test runs it too.
.PHONY: windows windows-test
windows:
	scripts/windows

windows-test:
	scripts/windows-test
