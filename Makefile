# SPDX-License-Identifier: GPL-3.0-or-later
# A thin wrapper over CMake for newcomers. Every target first runs
# scripts/bootstrap, which installs the Debian packages that are missing:
# `make run` only those that building and running need, the others also the
# test, fuzzing and packaging tools.

BUILD ?= build
TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 30
CMAKE_FLAGS ?=

# Only what matters: no "Entering directory" from the makes that CMake runs,
# no "Built target" line for every target that was already up to date.
MAKEFLAGS += --no-print-directory
CONFIGURE = cmake -S . -DCMAKE_TARGET_MESSAGES=OFF

.PHONY: all deps deps-run build run test sanitize fuzz cross bench package screenshot format clean

all: build

deps:
	@scripts/bootstrap

deps-run:
	@scripts/bootstrap run

build: deps
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DBUILD_TESTING=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone: the tests are left out of the build (a later `make test`
# puts them back), so that GoogleTest and the rest need not be installed.
run: deps-run
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target swatchling
	@scripts/run-program $(BUILD)/swatchling $(ARGS)

# On a terminal the passing tests share one line; failures keep theirs.
test: build
	@ctest --test-dir $(BUILD) --output-on-failure --progress -j $(JOBS)

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@$(CONFIGURE) -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSWATCHLING_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir build-asan --output-on-failure --progress -j $(JOBS)

# Each fuzzer for FUZZ_SECONDS seconds, built with clang and libFuzzer.
fuzz: deps
	@$(CONFIGURE) -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DSWATCHLING_GUI=OFF -DBUILD_TESTING=OFF -DSWATCHLING_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

# The other systems, as far as they can be reached from here: the core and
# its tests built for Windows with MinGW-w64 and run under Wine, in
# build-windows/; the core and its tests with clang and libc++, the C++
# library of macOS, in build-libcxx/; and every other source file compiled
# for Windows against this machine's Qt headers (scripts/windows-syntax-check),
# in build-windows-check/. GoogleTest is built from its sources for both.
GTEST_SOURCE = /usr/src/googletest
cross:
	@scripts/bootstrap cross
	@$(CONFIGURE) -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=$(TYPE) -DSWATCHLING_GUI=OFF -DBUILD_TESTING=ON \
		-DSWATCHLING_GTEST_SOURCE=$(GTEST_SOURCE) >/dev/null
	@cmake --build build-windows -j $(JOBS)
	@ctest --test-dir build-windows --output-on-failure
	@$(CONFIGURE) -B build-libcxx -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ \
		-DCMAKE_BUILD_TYPE=$(TYPE) -DSWATCHLING_GUI=OFF -DBUILD_TESTING=ON \
		-DSWATCHLING_GTEST_SOURCE=$(GTEST_SOURCE) >/dev/null
	@cmake --build build-libcxx -j $(JOBS)
	@ctest --test-dir build-libcxx --output-on-failure --progress -j $(JOBS)
	@$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DBUILD_TESTING=ON $(CMAKE_FLAGS) >/dev/null
	@scripts/windows-syntax-check $(BUILD) build-windows-check $(JOBS)

bench: deps
	@$(CONFIGURE) -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSWATCHLING_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@scripts/run-benchmarks build-bench

package: build
	@cd $(BUILD) && cpack -G DEB

screenshot: build
	@scripts/bootstrap extra
	@scripts/screenshot $(BUILD)/swatchling docs/screenshot.png
	@QT_SCALE_FACTOR=1.5 scripts/screenshot $(BUILD)/swatchling docs/screenshot-150.png
	@scripts/screenshot $(BUILD)/tests/ui/swatchling_dark docs/screenshot-dark.png
	@scripts/screenshot-menus $(BUILD)/swatchling docs
	@scripts/screenshot-languages $(BUILD)/swatchling docs/languages

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) build-asan build-fuzz build-bench build-windows build-libcxx build-windows-check
