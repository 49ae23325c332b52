#!/usr/bin/env python3
"""Differential tests: runs generated programs (tests/diff/gen.py) through
the optimised build, the reference build (every speed shortcut compiled
out) and the collector-stress build, and demands the same output from all.

Before the comparison, node addresses (the "#..." in "#<Object: #...>" and
the like) are replaced by a placeholder. Against the collector-stress build
the numbers of the MEM lines are masked as well, since that build collects
at every allocation; the optimised and the reference build must agree on
them too.

    run_diff.py --optimised B1 --reference B2 --stress B3 [--count N]
                [--first SEED] [--jobs J] [--keep DIR]

Exits 0 when every program agreed; otherwise lists the differing seeds,
writes each such program and the outputs under DIR, and exits 1.
"""
import argparse, os, re, shutil, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402

ADDRESS = re.compile(rb"#[0-9a-fA-Fx]{4,}>")
MEM_NUMBER = re.compile(rb"(Nodes|Free nodes|Segments|Allocate|Total|Collections):( *)-?\d+")
OUTPUT_LIMIT = 1 << 20
TIMEOUT = 60


def run(binary, program):
    try:
        p = subprocess.run([binary], input=program.encode("latin-1"),
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIMEOUT)
        out = p.stdout[:OUTPUT_LIMIT]
        return out + b"\n[exit status %d]\n" % p.returncode
    except subprocess.TimeoutExpired as e:
        return (e.stdout or b"")[:OUTPUT_LIMIT] + b"\n[timed out]\n"


def normalise(out, mask_mem):
    out = ADDRESS.sub(b"#ADDR>", out)
    if mask_mem:
        out = MEM_NUMBER.sub(rb"\1:\2N", out)
    return out


def check(seed, builds):
    program = gen.Gen(seed).program()
    outs = {name: run(path, program) for name, path in builds}
    base = outs["optimised"]
    differing = []
    for name, _ in builds:
        if name == "optimised":
            continue
        mask = name == "stress"
        if normalise(outs[name], mask) != normalise(base, mask):
            differing.append(name)
    return seed, program, outs, differing


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--optimised", required=True)
    ap.add_argument("--reference", required=True)
    ap.add_argument("--stress", required=True)
    ap.add_argument("--count", type=int, default=300)
    ap.add_argument("--first", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--keep", default="diff-failures")
    a = ap.parse_args()
    # The runs use copies, so the builds may be remade while a long run goes on.
    copies = tempfile.mkdtemp(prefix="morva-diff-")
    builds = []
    for name, path in [("optimised", a.optimised), ("reference", a.reference), ("stress", a.stress)]:
        copy = os.path.join(copies, name)
        shutil.copy2(path, copy)
        builds.append((name, copy))
    failures = []
    seeds = range(a.first, a.first + a.count)
    with ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for seed, program, outs, differing in pool.map(lambda s: check(s, builds), seeds):
            if not differing:
                continue
            failures.append((seed, differing))
            os.makedirs(a.keep, exist_ok=True)
            with open(os.path.join(a.keep, "%d.lsp" % seed), "w", encoding="latin-1") as f:
                f.write(program)
            for name, out in outs.items():
                with open(os.path.join(a.keep, "%d.%s.out" % (seed, name)), "wb") as f:
                    f.write(out)
    shutil.rmtree(copies, ignore_errors=True)
    if failures:
        for seed, differing in failures:
            print("seed %d: %s differs from the optimised build" % (seed, ", ".join(differing)))
        print("%d of %d programs differ; programs and outputs in %s" % (len(failures), a.count, a.keep))
        return 1
    print("%d programs (seeds %d to %d): all builds agree" % (a.count, a.first, a.first + a.count - 1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
