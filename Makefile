# The front door: `make run` builds and runs the program, `make test` installs
# what the tests need, then builds and runs every test.

NATIVE_DIR := build/native
JOBS := $(shell nproc 2>/dev/null || echo 4)

BUILD_PACKAGES := cmake g++ make
TEST_PACKAGES := $(BUILD_PACKAGES) python3 googletest libgtest-dev libicu-dev unicode-data

.PHONY: build run test unicode-tables clean

build:
	@tools/ensure-packages.sh $(BUILD_PACKAGES)
	cmake -S . -B $(NATIVE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(NATIVE_DIR) --target sortdemo -j $(JOBS)

run: build
	@$(NATIVE_DIR)/sortdemo

test:
	@tools/ensure-packages.sh $(TEST_PACKAGES)
	cmake -S . -B $(NATIVE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(NATIVE_DIR) -j $(JOBS)
	ctest --test-dir $(NATIVE_DIR) --output-on-failure -j $(JOBS)

# Regenerates the Unicode tables from the installed Unicode Character Database.
unicode-tables:
	python3 tools/gen_unicode_tables.py --output platform/unicode_tables.cc

clean:
	rm -rf build
