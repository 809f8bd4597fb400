# Front door. `make test` and `make demo` do all set-up on a fresh Debian 12 machine.
JOBS  ?= $(shell nproc)
CMAKE ?= cmake

.PHONY: deps deps-windows build build-asan windows windows-installer test test-release test-asan test-windows demo \
        run bench install package clean translations

deps:
	@scripts/install-deps

deps-windows:
	@scripts/install-deps --windows

build: deps
	$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	$(CMAKE) --build build -j $(JOBS)

# Refreshes the window's catalogues (app/translations/*.ts) from the sources with lupdate.
translations: deps
	$(CMAKE) -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	$(CMAKE) --build build --target translations

build-asan: deps
	$(CMAKE) -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZEPTU_SANITIZE=ON
	$(CMAKE) --build build-asan -j $(JOBS)

test-release: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# Both programs (zeptu-configurator.exe, zeptu.exe) and their tests for 64-bit Windows:
# cross-compiled with mingw-w64 against hidapi's Windows backend (Debian's hidapi source
# package) and Qt built from Debian's qt6-base source (scripts/build-qt-windows, cached in
# ~/.cache/zeptu), which runs the host's Qt tools.
windows: deps-windows
	scripts/fetch-hidapi-source build-windows/third_party
	qt=$$(scripts/build-qt-windows $(JOBS)) && \
	$(CMAKE) -S . -B build-windows -DCMAKE_BUILD_TYPE=Release \
	    --toolchain $(CURDIR)/cmake/toolchains/mingw-w64-x86_64.cmake \
	    -DZEPTU_HIDAPI_WINDOWS_SOURCE=$(CURDIR)/build-windows/third_party/hidapi \
	    -DZEPTU_BUILD_APP=ON -DZEPTU_QT_WINDOWS_PREFIX=$$qt -DQT_HOST_PATH=/usr \
	    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
	$(CMAKE) --build build-windows -j $(JOBS)

# The installer, build-windows/zeptu-configurator-<version>-setup.exe (NSIS).
windows-installer: windows
	$(CMAKE) --build build-windows --target windows-installer

# The Windows tests under wine: the test programs (headless, or offscreen for the window's),
# zeptu.exe against the emulated Zeptu of the Linux build (hence `build`), the window on Xvfb,
# and the installer in a fresh wine prefix.
test-windows: windows-installer build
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

# The window twice: offscreen (the window's own work only) and on an Xvfb of its own through
# the xcb platform, as users run it (skipped, with a note, where Xvfb is missing).
bench: build
	build/bin/zeptu-bench
	umockdev-wrapper build/bin/zeptu-transfer-bench
	QT_QPA_PLATFORM=offscreen umockdev-wrapper build/bin/zeptu-window-bench
	@if command -v Xvfb > /dev/null; then \
	    echo "bench/on-xvfb umockdev-wrapper build/bin/zeptu-window-bench"; \
	    bench/on-xvfb umockdev-wrapper build/bin/zeptu-window-bench; \
	else \
	    echo "no Xvfb: the window's benchmark on xcb is skipped (apt-get install xvfb)"; \
	fi
	umockdev-wrapper build/bin/zeptu-cli-bench

install: build
	$(CMAKE) --install build

# The Debian packages (CPack): build/zeptu-configurator_<version>_<arch>.deb (the window, zeptu,
# the udev rule) and build/zeptu-emulator_<version>_<arch>.deb (the emulated Zeptu, with umockdev).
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
