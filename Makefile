# Set-up and everyday commands; see README.md.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: setup build build-asan run test bench install package format clean

setup:
	@scripts/install-deps.sh

build:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: setup build
	./build/grabsuche

test: setup build build-asan
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: setup build
	./build/bench/grabsuche_bench

install: setup build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

package: setup build
	cpack --config build/CPackConfig.cmake -B build

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build build-asan
