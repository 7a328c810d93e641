# Zorlin: `make run` sets up a fresh Debian 12 machine, builds and starts the game; `make test` runs every test.
# Missing Debian packages are installed with apt when run as root; otherwise the command to run is printed.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

PACKAGES = cmake g++ make pkg-config python3 lame fonts-comfortaa \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev \
  nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
# The validators of the desktop entry and the AppStream metainfo, needed only by the tests.
TEST_PACKAGES = desktop-file-utils appstream
# make install: the program under $(PREFIX)/bin, its data under $(PREFIX)/share/zorlin, staged under DESTDIR if given.
PREFIX ?= /usr/local

# Fuzzing and soak: one clang build with ASan, UBSan and libFuzzer (never part of the normal build or CI).
FUZZ_BUILD ?= build-fuzz
FUZZ_PACKAGES = clang libclang-rt-dev
FUZZ_RUNS ?= 1000000
FUZZ_SECONDS ?= 900
FUZZ_TARGETS ?= level_document level_scene animation placement replay png config save high_scores
SOAK_MINUTES ?= 60
SOAK_SEED ?= 1

.PHONY: all deps configure build run test test-asan bench bench-frame install uninstall clean fuzz-build fuzz soak

all: build

deps:
	@missing=""; for p in $(PACKAGES) $(EXTRA_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages:$$missing"; echo "Run: sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/zorlin

test: EXTRA_PACKAGES += $(TEST_PACKAGES)
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

test-asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DZORLIN_SANITIZE=ON -DZORLIN_BENCH=OFF"

bench: build
	./$(BUILD)/bin/zorlin_bench

# The list of installed files (with DESTDIR, which cmake's own manifest leaves out) is kept apart from that
# manifest, which the install tests overwrite.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt > $(BUILD)/installed_files.txt

# Removes the files the last make install wrote.
uninstall:
	@test -f $(BUILD)/installed_files.txt || { echo "Nothing installed from $(BUILD)"; exit 1; }
	xargs -d '\n' rm -f -- < $(BUILD)/installed_files.txt
	rm -f $(BUILD)/installed_files.txt

# The game in a window, standing in a level, with each renderer at two sizes (bench/frame_bench.py says what
# it prints); without a display it runs on Xvfb, installed here only for this target.
bench-frame: build
	@[ -n "$$DISPLAY" ] || $(MAKE) --no-print-directory deps EXTRA_PACKAGES=xvfb
	python3 bench/frame_bench.py --bin $(BUILD)/bin/zorlin $(BENCH_FRAME_ARGS)

$(FUZZ_BUILD)/CMakeCache.txt:
	$(MAKE) deps EXTRA_PACKAGES="$(FUZZ_PACKAGES)"
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZORLIN_FUZZ=ON -DZORLIN_BENCH=OFF -DZORLIN_CHECK_LEVELS=OFF

fuzz-build: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS)) fuzz_seeds level_assets

# Each target runs FUZZ_RUNS executions (or FUZZ_SECONDS, whichever ends first) on a corpus seeded from the
# shipped levels and the fixtures; crashing inputs land in $(FUZZ_BUILD)/fuzz-findings/<target>/.
fuzz: fuzz-build
	python3 fuzz/seed_corpus.py . $(FUZZ_BUILD) $(FUZZ_BUILD)/fuzz-corpus
	python3 fuzz/run_fuzzers.py $(FUZZ_BUILD) $(FUZZ_RUNS) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Every shipped level for SOAK_MINUTES of game time under the sanitizers, then the memory check.
soak: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target zorlin soak_memory
	python3 soak/soak.py . $(FUZZ_BUILD) $(SOAK_MINUTES) $(SOAK_SEED)

clean:
	rm -rf $(BUILD) build-asan $(FUZZ_BUILD)
