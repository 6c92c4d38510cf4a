# Set-up and everyday commands; see README.md.
JOBS ?= $(shell nproc)

.PHONY: setup build build-asan run test bench format clean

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

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build build-asan
