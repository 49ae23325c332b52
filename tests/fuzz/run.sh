#!/bin/sh
# Runs the fuzz target for a bounded time:
#   tests/fuzz/run.sh BUILD_DIR SECONDS JOBS
# The growing corpus is kept in BUILD_DIR/fuzz-corpus (the seeds in the tree
# are only read); findings (crash-*, leak-*, timeout-*, oom-*) are written to
# BUILD_DIR/fuzz-findings. The fuzzing runs in JOBS child processes. A
# timeout (a program may loop by its own definition) or a run out of memory
# is written down for judging and the fuzzing goes on; a crash, a sanitizer
# report or a leak ends it, and the run fails.
set -e
build=$(cd "$1" && pwd)
seconds=$2
jobs=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/fuzz-corpus" "$build/fuzz-findings"
cd "$build/fuzz-findings"
started=$(mktemp)
trap 'rm -f "$started"' EXIT
set +e
"$build/tests/fuzz/morva_fuzz" -fork="$jobs" -max_total_time="$seconds" -timeout=5 \
    -rss_limit_mb=2048 -max_len=4096 -dict="$here/morva.dict" -print_final_stats=1 \
    "$build/fuzz-corpus" "$here/corpus"
status=$?
set -e
new() { find . -maxdepth 1 -newer "$started" -name "$1" | sort; }
findings="$(new 'crash-*') $(new 'leak-*')"
if [ -n "$(echo $findings)" ]; then
    echo "fuzz findings in $build/fuzz-findings:" $findings
    exit 1
fi
for f in $(new 'timeout-*') $(new 'oom-*'); do echo "to judge (not a failure): $build/fuzz-findings/${f#./}"; done
# The fuzzer's own status reports the last job; timeouts and runs out of
# memory alone are not failures.
if [ "$status" -ne 0 ] && [ -z "$(new 'timeout-*')$(new 'oom-*')" ]; then exit "$status"; fi
exit 0
