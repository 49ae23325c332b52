# MORVA: `make run` builds and starts the interpreter; `make test` builds and
# runs every test in the four build modes (optimised, collector stress,
# AddressSanitizer + UndefinedBehaviorSanitizer, and the reference build with
# every speed shortcut compiled out), then the differential tests, which
# demand the same output from the optimised, reference and collector-stress
# builds for generated programs (`make diff-long DIFF_LONG_COUNT=n` runs more).
# `make fuzz` builds the libFuzzer target with clang and runs it for
# FUZZ_SECONDS in FUZZ_JOBS processes.
JOBS ?= $(shell nproc)
ARGS ?=
DIFF_COUNT ?= 300
DIFF_LONG_COUNT ?= 5000
DIFF_FIRST ?= 1
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

.PHONY: all deps run test test-release test-stress test-sanitize test-reference test-diff diff-long \
        diff-builds fuzz bench clean web web-serve web-test web-bench

all: build/morva

deps:
	@scripts/install-deps.sh

build/morva: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build -j $(JOBS)

run: build/morva
	./build/morva $(ARGS)

test: test-release test-stress test-sanitize test-reference
	$(MAKE) test-diff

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

diff-builds: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build -j $(JOBS) --target morva
	cmake -S . -B build-reference -DCMAKE_BUILD_TYPE=Release -DMORVA_REFERENCE=ON >/dev/null
	cmake --build build-reference -j $(JOBS) --target morva
	cmake -S . -B build-stress -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVA_GC_STRESS=ON >/dev/null
	cmake --build build-stress -j $(JOBS) --target morva

DIFF_RUN = python3 tests/diff/run_diff.py --optimised build/morva --reference build-reference/morva \
	--stress build-stress/morva --jobs $(JOBS) --keep build/diff-failures --first $(DIFF_FIRST)

test-diff: diff-builds
	$(DIFF_RUN) --count $(DIFF_COUNT)

diff-long: diff-builds
	$(DIFF_RUN) --count $(DIFF_LONG_COUNT)

fuzz:
	@scripts/install-deps.sh fuzz
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMORVA_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS)
	tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench:
	bench/run.sh

# The page: the interpreter compiled to WebAssembly with Debian's Emscripten
# into web/dist/ (the page, its script, the worker script and the .wasm).
# Emscripten's own scripts need NODE_PATH for Debian's node modules; its
# system libraries come prebuilt with the package, so nothing is built there.
WEB_ENV = NODE_PATH=/usr/share/nodejs
WEB_PAGE = web/index.html web/morva-page.js web/morva-page.css web/coi-worker.js
WEB_PORT ?= 8000

web:
	@scripts/install-web-deps.sh build
	$(WEB_ENV) emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(WEB_ENV) cmake --build build-web -j $(JOBS)
	mkdir -p web/dist
	cp build-web/morva.js build-web/morva.worker.js build-web/morva.wasm $(WEB_PAGE) web/dist/

# Serves web/dist/ on http://127.0.0.1:$(WEB_PORT)/ with the headers it needs.
web-serve: web
	python3 web/serve.py --port $(WEB_PORT)

# The page's end-to-end tests in Debian's Chromium (tests/web/).
web-test: web
	@scripts/install-web-deps.sh
	cd tests/web && node --test --test-concurrency=1 .

# The benchmarks in the page against the native build (not a test).
web-bench: web test-release
	@scripts/install-web-deps.sh
	cd tests/web && node bench.mjs

clean:
	rm -rf build build-stress build-sanitize build-reference build-fuzz build-web web/dist
