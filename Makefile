# MORVA: `make run` builds and starts the interpreter; `make test` builds and
# runs every test in the four build modes (optimised, collector stress,
# AddressSanitizer + UndefinedBehaviorSanitizer, and the reference build with
# every speed shortcut compiled out).
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local

.PHONY: all deps run install package test test-release test-stress test-sanitize test-reference bench clean

all: build/morva

deps:
	@scripts/install-deps.sh

build/morva: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build -j $(JOBS)

run: build/morva
	./build/morva $(ARGS)

# make install PREFIX=... (DESTDIR=... for a staging root): the program, the
# man page, the manual and the examples. make package: a Debian package in
# build/.
install: build/morva
	cmake --install build --prefix $(PREFIX)

package: build/morva
	cd build && cpack -G DEB

test: test-release test-stress test-sanitize test-reference

test-release: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build -j $(JOBS)
	cd build && ctest -j $(JOBS) --output-on-failure

test-stress: deps
	cmake -S . -B build-stress -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVA_GC_STRESS=ON >/dev/null
	cmake --build build-stress -j $(JOBS)
	cd build-stress && ctest -j $(JOBS) --output-on-failure

test-sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMORVA_SANITIZE=ON >/dev/null
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest -j $(JOBS) --output-on-failure

test-reference: deps
	cmake -S . -B build-reference -DCMAKE_BUILD_TYPE=Release -DMORVA_REFERENCE=ON >/dev/null
	cmake --build build-reference -j $(JOBS)
	cd build-reference && ctest -j $(JOBS) --output-on-failure

bench:
	bench/run.sh

clean:
	rm -rf build build-stress build-sanitize build-reference
