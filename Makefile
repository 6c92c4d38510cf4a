# Set-up and everyday commands; see README.md.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: setup setup-run build build-tests build-asan build-fuzz build-wasm run test quick bench fuzz \
	install package screenshot format format-check web windows build-windows-tests clean

# One thing at a time, with or without -j: the targets here run one after another, in the
# order they are named (setup first), and each build has all JOBS of the machine to itself.
.NOTPARALLEL:

# What building, running and packaging the program need, and with setup the test tools too.
setup:
	@scripts/install-deps.sh test

setup-run:
	@scripts/install-deps.sh run

# The program alone, which needs none of the test tools. A build folder configured already
# (by make test, say) keeps its configuration, so that neither rebuilds the other's work.
build:
	test -f build/CMakeCache.txt || cmake --preset default -DBUILD_TESTING=OFF
	cmake --build --preset default -j $(JOBS)

# The program with its tests and benchmarks, in the same folder; its tests include those of
# the Windows program under Wine, from build-windows-tests.
build-tests:
	cmake --preset default -DGRABSUCHE_WINDOWS_BUILD=$(CURDIR)/build-windows-tests
	cmake --build --preset default -j $(JOBS)

build-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

build-fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# The plain core's unit tests (those of make quick) for wasm32, with Debian's emscripten.
build-wasm:
	cmake --preset wasm
	cmake --build --preset wasm -j $(JOBS)

# The program as one self-contained web page, build-web/grabsuche.html, with Debian's
# emscripten.
web: setup
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# The browser tests' Node.js packages, as package-lock.json pins them.
node_modules/.package-lock.json: package.json package-lock.json
	npm ci --no-audit --no-fund

# The Windows programs, with Debian's mingw-w64: build-windows/grabsuche.exe (x86_64),
# build-windows/grabsuche32.exe (i686) and the installer build-windows/grabsuche.msi.
windows:
	@scripts/install-deps.sh windows
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	cmake --preset windows32
	cmake --build --preset windows32 -j $(JOBS)
	cp build-windows/x86_64/src/frontends/win32/grabsuche.exe \
		build-windows/x86_64/src/frontends/win32/grabsuche.msi build-windows/
	cp build-windows/i686/src/frontends/win32/grabsuche.exe build-windows/grabsuche32.exe

# The Windows program, its probe and the core's unit tests for x86_64, which make test runs
# under Wine.
build-windows-tests:
	cmake --preset windows-tests
	cmake --build --preset windows-tests -j $(JOBS)

run: setup-run build
	./build/grabsuche

test: setup format-check build-tests build-asan build-fuzz build-wasm web windows \
	build-windows-tests node_modules/.package-lock.json
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	ctest --preset fuzz
	ctest --preset wasm -j $(JOBS)
	@# Wine's prefix made and its server started first: ctest gives test discovery 5 s.
	WINEPREFIX=$(CURDIR)/build-windows-tests/wine cmake/wine-run.sh cmd /c exit
	ctest --preset windows-tests -j $(JOBS)
	node --test tests/web/

# The unit tests of platform (without the Qt adapter), figure, search and TForm1, natively
# and without Qt: seconds once built.
quick: setup
	cmake --preset quick
	cmake --build --preset quick -j $(JOBS)
	ctest --preset quick -j $(JOBS)

# A longer fuzzing run than the one in make test; FUZZ_SECONDS sets how long.
FUZZ_SECONDS ?= 1800
fuzz: setup
	cmake --preset fuzz -DFUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build-fuzz --target fuzz -j $(JOBS)

bench: setup build-tests web node_modules/.package-lock.json
	./build/bench/grabsuche_bench
	./build/bench/grabsuche_paint_bench
	node bench/page.mjs build

install: setup-run build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

package: setup-run build
	cpack --config build/CPackConfig.cmake -B build

# Remakes docs/screenshot.png, the README's picture of the window after a search.
screenshot: setup build
	scripts/screenshot.sh

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

format-check:
	clang-format --dry-run --Werror $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build build-asan build-fuzz build-wasm build-quick build-web build-windows \
		build-windows-tests
