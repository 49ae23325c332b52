#!/bin/sh
# Runs the fuzz target for a bounded time:
#   tests/fuzz/run.sh BUILD_DIR SECONDS JOBS
# The growing corpus is kept in BUILD_DIR/fuzz-corpus (the seeds in the tree
# are only read); findings (crash-*, leak-*, timeout-*, oom-*) are written to
# BUILD_DIR/fuzz-findings. The fuzzing runs in JOBS child processes; a
# timeout (a program that loops by its own definition) or a run out of
# memory is written down and the fuzzing goes on, while a crash, a
# sanitizer report or a leak ends it with a failure.
set -e
build=$(cd "$1" && pwd)
seconds=$2
jobs=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/fuzz-corpus" "$build/fuzz-findings"
cd "$build/fuzz-findings"
exec "$build/tests/fuzz/morva_fuzz" -fork="$jobs" -max_total_time="$seconds" -timeout=5 \
    -rss_limit_mb=2048 -max_len=4096 -dict="$here/morva.dict" -print_final_stats=1 \
    "$build/fuzz-corpus" "$here/corpus"
