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
FUZZ_PACKAGES = clang libclang-rt-14-dev cmake ninja-build qt6-base-dev

.PHONY: fuzz
fuzz:
	@missing=""; \
	for p in $(FUZZ_PACKAGES); do \
	  dpkg -s $$p 2>/dev/null | grep -q '^Status: install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "fuzz: installing$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi; \
	  $$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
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
