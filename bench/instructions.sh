#!/bin/sh
# Counts the instructions MORVA executes on each benchmark program, with
# valgrind's cachegrind (no cache simulation). Unlike wall times the counts
# do not depend on the load of the machine, so they show small changes.
#
#   bench/instructions.sh [-b BINARY] [BENCH...]
#
# BINARY defaults to build/morva (build it with `make`). Prints one line per
# program: its name, the instructions executed, and the result it printed.
set -e

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary="$root/build/morva"
if [ "$1" = "-b" ]; then
    binary=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
    shift 2
fi
benches=${*:-"fib tak lists loop deriv strings catch plist objects"}

command -v valgrind >/dev/null 2>&1 || { echo "valgrind is not installed"; exit 1; }
[ -x "$binary" ] || { echo "no interpreter at $binary"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$here/morva"
# four at a time
for b in $benches; do
    [ -f "$b.lsp" ] && echo "$b"
done | xargs -P 4 -I % sh -c 'valgrind --tool=cachegrind --cache-sim=no \
    --cachegrind-out-file=/dev/null "$1" %.lsp >"$2/%.out" 2>"$2/%.err"' sh "$binary" "$tmp"
printf '%-8s %16s  %s\n' program instructions result
for b in $benches; do
    [ -f "$tmp/$b.err" ] || continue
    ir=$(sed -n 's/.*I *refs: *//p' "$tmp/$b.err" | tr -d ',')
    printf '%-8s %16s  %s\n' "$b" "$ir" "$(tail -n 1 "$tmp/$b.out")"
done
