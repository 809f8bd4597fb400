# Front door. `make test` and `make demo` do all set-up on a fresh Debian 12 machine.
JOBS  ?= $(shell nproc)
CMAKE ?= cmake

.PHONY: deps deps-windows build build-asan windows test test-release test-asan test-windows demo \
        run bench install package clean

deps:
	@scripts/install-deps

deps-windows:
	@scripts/install-deps --windows

build: deps
	$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	$(CMAKE) --build build -j $(JOBS)

build-asan: deps
	$(CMAKE) -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZEPTU_SANITIZE=ON
	$(CMAKE) --build build-asan -j $(JOBS)

test-release: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# The core, its device-free tests and the command line for 64-bit Windows: cross-compiled with
# mingw-w64 against hidapi's Windows backend (Debian's hidapi source package).
windows: deps-windows
	scripts/fetch-hidapi-source build-windows/third_party
	$(CMAKE) -S . -B build-windows -DCMAKE_BUILD_TYPE=Release \
	    --toolchain $(CURDIR)/cmake/toolchains/mingw-w64-x86_64.cmake \
	    -DZEPTU_HIDAPI_WINDOWS_SOURCE=$(CURDIR)/build-windows/third_party/hidapi
	$(CMAKE) --build build-windows -j $(JOBS)

# The Windows test programs, each run under wine (headless, a wine prefix in build-windows).
test-windows: windows
	cd build-windows && ctest --output-on-failure -j $(JOBS)

# The whole suite, then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the core's tests built for Windows and run under wine.
test: test-release test-asan test-windows

# The window with an emulated Zeptu present; its EEPROM is kept in build/demo-eeprom.bin.
demo: build
	build/bin/zeptu-emulator --eeprom build/demo-eeprom.bin -- build/bin/zeptu-configurator

# The window for a real device.
run: build
	build/bin/zeptu-configurator

bench: build
	build/bin/zeptu-bench
	umockdev-wrapper build/bin/zeptu-transfer-bench
	QT_QPA_PLATFORM=offscreen umockdev-wrapper build/bin/zeptu-window-bench
	umockdev-wrapper build/bin/zeptu-cli-bench

install: build
	$(CMAKE) --install build

# The Debian package (CPack), build/zeptu-configurator_<version>_<arch>.deb.
package: build
	$(CMAKE) --build build --target package

clean:
	rm -rf build build-asan build-windows build-fuzz

# libFuzzer targets (fuzz/), built with clang, each run for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=10).
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	@scripts/install-deps --fuzz
	$(CMAKE) -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPTU_FUZZ=ON \
		-DCMAKE_CXX_COMPILER=clang++
	$(CMAKE) --build build-fuzz -j $(JOBS) --target zeptu-fuzz
	fuzz/run-fuzzers build-fuzz $(FUZZ_SECONDS)
