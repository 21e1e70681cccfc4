# The front door: `make run` builds and runs the program, `make test` installs
# what the tests need, then builds and runs every test. Each configuration is a
# preset in CMakePresets.json with its own folder under build/; this file only
# names them.

NATIVE_DIR := build/native
WINDOWS_DIR := build/win32
export CTEST_PARALLEL_LEVEL ?= $(shell nproc 2>/dev/null || echo 4)

BUILD_PACKAGES := cmake ninja-build g++ make
WINDOWS_BUILD_PACKAGES := $(BUILD_PACKAGES) g++-mingw-w64-i686-win32
# clang with its sanitizer and libFuzzer run-times, and llvm-symbolizer for
# the stack traces in their reports.
SANITIZER_PACKAGES := clang-14 libclang-rt-14-dev llvm
TEST_PACKAGES := $(WINDOWS_BUILD_PACKAGES) python3 googletest libgtest-dev libicu-dev unicode-data \
  wine wine32:i386 $(SANITIZER_PACKAGES)
# gcc for the C baseline, Google Benchmark, and valgrind for the instruction
# counts.
BENCH_PACKAGES := $(WINDOWS_BUILD_PACKAGES) gcc libbenchmark-dev valgrind

.PHONY: build run windows test test-native test-windows test-sanitize fuzz reproducible bench \
  unicode-tables clean

# The two program builds are configured once, and again when the presets change
# (CMake may leave build.ninja as it was, hence the touch); after that each
# build re-runs CMake itself when a CMakeLists.txt changes. The build's own
# lines go to standard error, so that `make run >file` holds the program's
# output alone.
build: $(NATIVE_DIR)/build.ninja
	@cmake --build --preset native >&2

run: build
	@$(NATIVE_DIR)/sortdemo

# The 32-bit x86 Windows console executable, $(WINDOWS_DIR)/sortdemo.exe.
windows: $(WINDOWS_DIR)/build.ninja
	@cmake --build --preset windows >&2

$(NATIVE_DIR)/build.ninja: CMakePresets.json
	@tools/ensure-packages.sh $(BUILD_PACKAGES)
	@echo "Configuring $(@D)" >&2
	@cmake --preset native --fresh --log-level=WARNING >/dev/null
	@touch $@

$(WINDOWS_DIR)/build.ninja: CMakePresets.json
	@tools/ensure-packages.sh $(WINDOWS_BUILD_PACKAGES)
	@echo "Configuring $(@D)" >&2
	@cmake --preset windows --fresh --log-level=WARNING >/dev/null
	@touch $@

test:
	@tools/ensure-packages.sh $(TEST_PACKAGES)
	$(MAKE) test-native test-sanitize test-windows fuzz reproducible

test-native:
	cmake --workflow --preset native-tests

# The unit tests and the executable's own tests, under Wine.
test-windows:
	cmake --workflow --preset windows-tests

# The native tests again, built by clang under AddressSanitizer and
# UndefinedBehaviorSanitizer; any report fails the test it comes from.
test-sanitize:
	cmake --workflow --preset sanitize

# Builds the libFuzzer targets and runs each as a test for FUZZ_SECONDS (default
# 30) on a copy of its seed corpus in fuzz/corpus/.
fuzz:
	cmake --workflow --preset fuzz

# Builds sortdemo and sortdemo.exe twice from scratch and compares the bytes.
reproducible:
	tools/check-reproducible.sh

# The sort benchmarks with their summary, the whole-process instruction counts
# and the size of the Windows executable (see "Performance" in README.md).
# Not part of `make test`: the figures are read, not checked.
bench:
	@tools/ensure-packages.sh $(BENCH_PACKAGES)
	$(MAKE) windows
	cmake --workflow --preset bench
	@echo "Windows executable $(WINDOWS_DIR)/sortdemo.exe: $$(stat -c %s $(WINDOWS_DIR)/sortdemo.exe) bytes"

# Regenerates the Unicode tables from the installed Unicode Character Database.
unicode-tables:
	python3 tools/gen_unicode_tables.py --output platform/unicode_tables.cc

clean:
	rm -rf build
