#!/bin/sh
# Runs the MORVA benchmark suite against the peer interpreters.
#
#   bench/run.sh [-n ROUNDS] [--timeout SECONDS] [--only morva,clisp,...] [BENCH...]
#
# Builds the optimised interpreter into build-bench/, installs the peers that
# are missing from Debian's packages, then hands over to run.py, which runs
# every program ROUNDS times per interpreter in alternation and prints the
# median times, the ratios peer/MORVA and MORVA's peak memory.
set -e

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build-bench"

echo "== building MORVA (Release) in $build"
mkdir -p "$build"
log="$build/build.log"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" --target morva -j "$(nproc 2>/dev/null || echo 2)"; } >"$log" 2>&1; then
    tail -20 "$log"
    echo "== the build failed; the whole log is in $log"
    exit 1
fi

# command:package pairs of the peers
peers="tinyscheme:tinyscheme elk:elk clisp:clisp emacs:emacs-nox newlisp:newlisp picolisp:picolisp"
missing=""
for p in $peers; do
    cmd=${p%%:*}
    pkg=${p#*:}
    command -v "$cmd" >/dev/null 2>&1 || missing="$missing $pkg"
done
# GNU time measures the peak memory
[ -x /usr/bin/time ] || missing="$missing time"
if [ -n "$missing" ]; then
    echo "== installing missing peers:$missing"
    if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
    if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y $missing >/dev/null; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get update >/dev/null || true
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y $missing >/dev/null ||
            echo "== some peers could not be installed; they are skipped"
    fi
fi

exec python3 "$here/run.py" --morva "$build/morva" "$@"
