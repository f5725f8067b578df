# Two entry points: `make run` builds and starts the game, `make test` builds
# and runs every test. Both install the Debian packages they need first.
# `make run` builds only the game, optimised and without sanitizers, in
# build-run/; `make test` builds everything with the sanitizers in build/.

BUILD_DIR   ?= build
BUILD_TYPE  ?= RelWithDebInfo
# The test build runs under AddressSanitizer and UBSan; SANITIZE=OFF turns that off.
SANITIZE    ?= ON
JOBS        ?= $(shell nproc)
# ccache, when the machine has it, makes rebuilds in a second checkout cheap.
CCACHE      := $(shell command -v ccache 2>/dev/null)

RUN_DIR     ?= build-run
LAUNCHER    := $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))

CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja \
	-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVEXLEY_SANITIZE=$(SANITIZE) $(LAUNCHER)
# The game's own build also precompiles the shared Qt headers and compiles
# the screens in unity groups, so a first `make run` is quick.
CONFIGURE_RUN = cmake -S . -B $(RUN_DIR) -G Ninja \
	-DCMAKE_BUILD_TYPE=Release -DVEXLEY_SANITIZE=OFF \
	-DVEXLEY_BUILD_TESTS=OFF -DVEXLEY_BUILD_BENCH=OFF \
	-DVEXLEY_PCH=ON -DVEXLEY_UNITY=ON $(LAUNCHER)

# The libFuzzer harnesses build with clang into their own folder; `make fuzz`
# runs each for FUZZ_SECONDS, `make test` for TEST_FUZZ_SECONDS.
FUZZ_SECONDS      ?= 60
TEST_FUZZ_SECONDS ?= 5

# `make soak` plays SOAK_ROUNDS random rounds through the round controller.
SOAK_ROUNDS       ?= 100000

.PHONY: deps run-deps configure build run-build run test soak bench fuzz fuzz-build format clean

# `make run` installs only what building and playing the game needs; every
# other target installs the full list (tests, fuzzers, screenshot tools).
deps:
	@bash scripts/install-deps.sh test

run-deps:
	@bash scripts/install-deps.sh run

configure: deps
	@$(CONFIGURE) > /dev/null

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The game as a player builds it: optimised, precompiled headers, unity groups.
run-build: run-deps
	@$(CONFIGURE_RUN) > /dev/null
	cmake --build $(RUN_DIR) -j $(JOBS) --target vexley

run: run-build
	$(RUN_DIR)/bin/vexley

# Besides the tests and a short run of every fuzzer, `make test` builds the
# game as `make run` does: its unity groups put files together that no other
# build compiles as one, so a clash of their names shows here.
test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)
	@$(MAKE) --no-print-directory run-build

soak: build
	QT_QPA_PLATFORM=offscreen VEXLEY_SOAK_ROUNDS=$(SOAK_ROUNDS) $(BUILD_DIR)/bin/vexley_credit_soak

fuzz-build: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVEXLEY_FUZZ=ON -DVEXLEY_BUILD_TESTS=OFF -DVEXLEY_BUILD_BENCH=OFF \
		$(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)) > /dev/null
	cmake --build build-fuzz --target fuzzers -j $(JOBS)

fuzz: fuzz-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh

# Benchmarks need an optimised build without sanitizers.
bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXLEY_SANITIZE=OFF $(LAUNCHER) > /dev/null
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bin/bench-*; do echo "== $$b"; $$b; done

format:
	find engine strategy settings session ui app tests bench tools \
		\( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(RUN_DIR) build-bench build-fuzz
