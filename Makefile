# The front door: `make run` builds and runs the program, `make test` installs
# what the tests need, then builds and runs every test.

NATIVE_DIR := build/native
WINDOWS_DIR := build/win32
FUZZ_DIR := build/fuzz
JOBS := $(shell nproc 2>/dev/null || echo 4)

BUILD_PACKAGES := cmake g++ make
WINDOWS_BUILD_PACKAGES := $(BUILD_PACKAGES) g++-mingw-w64-i686-win32
# clang with its sanitizer and libFuzzer run-times, and llvm-symbolizer for
# the stack traces in their reports.
SANITIZER_PACKAGES := clang-14 libclang-rt-14-dev llvm
TEST_PACKAGES := $(WINDOWS_BUILD_PACKAGES) python3 googletest libgtest-dev libicu-dev unicode-data \
  wine wine32:i386 $(SANITIZER_PACKAGES)
# gcc for the C baseline, Google Benchmark, and valgrind for the instruction
# counts.
BENCH_PACKAGES := $(WINDOWS_BUILD_PACKAGES) gcc libbenchmark-dev valgrind

.PHONY: build run windows test test-native test-windows test-sanitize fuzz reproducible bench unicode-tables clean

build:
	@tools/ensure-packages.sh $(BUILD_PACKAGES)
	cmake --preset native -DBUILD_TESTING=OFF
	cmake --build --preset native --target sortdemo -j $(JOBS)

run: build
	@$(NATIVE_DIR)/sortdemo

# The 32-bit x86 Windows console executable, $(WINDOWS_DIR)/sortdemo.exe.
windows:
	@tools/ensure-packages.sh $(WINDOWS_BUILD_PACKAGES)
	cmake --preset windows -DBUILD_TESTING=OFF
	cmake --build --preset windows --target sortdemo -j $(JOBS)

test:
	@tools/ensure-packages.sh $(TEST_PACKAGES)
	$(MAKE) test-native test-sanitize test-windows fuzz reproducible

test-native:
	cmake --preset native -DBUILD_TESTING=ON
	cmake --build --preset native -j $(JOBS)
	ctest --test-dir $(NATIVE_DIR) --output-on-failure -j $(JOBS)

# The Windows build's unit tests and end-to-end tests, under Wine.
test-windows:
	cmake --preset windows -DBUILD_TESTING=ON
	cmake --build --preset windows -j $(JOBS)
	ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)

# The native tests again, built by clang under AddressSanitizer and
# UndefinedBehaviorSanitizer; any report fails the test it comes from.
test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Builds the libFuzzer targets and runs each for FUZZ_SECONDS (default 30) on a
# copy of its seed corpus in fuzz/corpus/.
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzzers -j $(JOBS)
	tools/run-fuzzers.sh $(FUZZ_DIR)

# Builds sortdemo and sortdemo.exe twice from scratch and compares the bytes.
reproducible:
	tools/check-reproducible.sh

# The sort benchmarks with their summary, the whole-process instruction counts
# and the size of the Windows executable (see "Performance" in README.md).
# Not part of `make test`: the figures are read, not checked.
bench:
	@tools/ensure-packages.sh $(BENCH_PACKAGES)
	$(MAKE) windows
	cmake --preset bench
	cmake --build --preset bench --target bench -j $(JOBS)
	@echo "Windows executable $(WINDOWS_DIR)/sortdemo.exe: $$(stat -c %s $(WINDOWS_DIR)/sortdemo.exe) bytes"

# Regenerates the Unicode tables from the installed Unicode Character Database.
unicode-tables:
	python3 tools/gen_unicode_tables.py --output platform/unicode_tables.cc

clean:
	rm -rf build
