# The front door: `make run` builds and runs the program, `make test` installs
# what the tests need, then builds and runs every test.

NATIVE_DIR := build/native
WINDOWS_DIR := build/win32
JOBS := $(shell nproc 2>/dev/null || echo 4)

BUILD_PACKAGES := cmake g++ make
WINDOWS_BUILD_PACKAGES := $(BUILD_PACKAGES) g++-mingw-w64-i686
TEST_PACKAGES := $(WINDOWS_BUILD_PACKAGES) python3 googletest libgtest-dev libicu-dev unicode-data \
  wine wine32:i386

.PHONY: build run windows test test-native test-windows unicode-tables clean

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
	$(MAKE) test-native test-windows

test-native:
	cmake --preset native -DBUILD_TESTING=ON
	cmake --build --preset native -j $(JOBS)
	ctest --test-dir $(NATIVE_DIR) --output-on-failure -j $(JOBS)

# The Windows build's unit tests and end-to-end tests, under Wine.
test-windows:
	cmake --preset windows -DBUILD_TESTING=ON
	cmake --build --preset windows -j $(JOBS)
	tools/run-windows-tests.sh $(WINDOWS_DIR) -j $(JOBS)

# Regenerates the Unicode tables from the installed Unicode Character Database.
unicode-tables:
	python3 tools/gen_unicode_tables.py --output platform/unicode_tables.cc

clean:
	rm -rf build
