#!/usr/bin/env python3
"""Times the benchmark programs of bench/<interpreter>/ side by side.

Every program is run ROUNDS times per interpreter; the rounds alternate
between the interpreters (and rotate their order), so that a slow phase of
the machine hits all of them alike.  A run counts only when the last line
the program prints is the expected result.  The table gives the median wall
time of each interpreter (process start included), the ratio peer/MORVA
(above 1: MORVA is faster) and MORVA's peak resident memory.

Usually started through bench/run.sh, which builds MORVA and installs the
peers first.
"""
import argparse, os, shutil, signal, statistics, subprocess, sys, tempfile, threading, time

HERE = os.path.dirname(os.path.abspath(__file__))

BENCHMARKS = ["fib", "tak", "lists", "loop", "deriv", "strings", "catch", "plist", "objects", "send"]

# The result each program prints; the work sizes are written in the programs
# and every result depends on them, so a program that does less work fails.
EXPECTED = {
    "fib": 25 * 75025,          # (fib 25) 25 times
    "tak": 60 * 7,              # (tak 18 12 6) 60 times
    "lists": 40 * 15000,        # 40 passes, each sum 50015000, minus 50000000
    "loop": 2000000 + 3000000,  # a million steps of 2 (DO), a million of 3 (PROG/GO)
    "deriv": 20000 * 43,        # 20000 derivatives of 43 leaves each
    "strings": 100044,          # see strings_reference below
    "catch": 30 * 7,            # (ctak 18 12 6) 30 times
    "plist": 20000 * 50,        # 20000 passes over 50 properties
    "objects": 500000 * 10,     # 500000 passes over counters stepping by 1, 2, 3, 4
    "send": 33 * 100000,        # counts 15, point 3, class total 15 per pass
}


def strings_reference(n=200000):
    """The computation of the strings programs, for their expected result."""
    nless = nsame = 0
    acc = ""
    for i in range(n):
        c = chr(97 + i % 26)
        u = ("abc" + c + "xyz")[2:5]
        nless += u < "cmx"
        nsame += u == "cqx"
        acc += c
        if len(acc) > 40:
            acc = acc[20:]
    return nless + nsame + len(acc)


# name, program directory, file extension, command (the program's file name
# is appended), executable that must exist
INTERPRETERS = [
    ("morva", "morva", ".lsp", None, None),
    ("tinyscheme", "tinyscheme", ".scm", ["tinyscheme"], "tinyscheme"),
    ("elk", "elk", ".scm", ["elk", "-l"], "elk"),
    ("clisp", "clisp", ".lisp", ["clisp", "-q", "-norc"], "clisp"),
    ("emacs", "emacs", ".el", ["emacs", "-Q", "--batch", "-l"], "emacs"),
    ("newlisp", "newlisp", ".lsp", ["newlisp"], "newlisp"),
    ("picolisp", "picolisp", ".l", ["picolisp"], "picolisp"),
]

# Programs that a peer cannot run, and why; they have no file.
MISSING = {
    ("tinyscheme", "strings"): "Debian's tinyscheme rejects every index given to "
                               "string-ref and vector-ref (\"index must be exact\"), "
                               "so its string comparisons fail",
    ("elk", "catch"): "Elk's call/cc returns a corrupt value (#<special>) in ctak "
                      "once an escape has been taken from a deeper frame",
    ("tinyscheme", "objects"): "tinyscheme has no object system",
    ("elk", "objects"): "Elk has no object system",
}


TIME = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None


def run_once(cmd, cwd, timeout):
    """Runs one program; returns (seconds, peak KB or None, output, status).

    The peak resident memory is the one GNU time reports: the rusage that the
    parent could read itself would include the memory of the Python process
    that forked the child, which exec keeps in the child's high-water mark."""
    with tempfile.TemporaryFile() as out, tempfile.NamedTemporaryFile() as mem:
        if TIME:
            cmd = [TIME, "-f", "%M", "-o", mem.name] + cmd
        start = time.perf_counter()
        proc = subprocess.Popen(cmd, cwd=cwd, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.STDOUT, start_new_session=True)
        timer = threading.Timer(timeout, os.killpg, (proc.pid, signal.SIGKILL))
        timer.start()
        status = proc.wait()
        elapsed = time.perf_counter() - start
        timer.cancel()
        out.seek(0)
        text = out.read().decode("latin-1")
        try:
            kb = int(open(mem.name).read().split()[-1])
        except (ValueError, IndexError):
            kb = None
    return elapsed, kb, text, "timeout" if elapsed >= timeout else status


def last_result(text):
    """The last line that a program printed, without prompts."""
    lines = [l.strip() for l in text.splitlines()]
    lines = [l.lstrip("> ").strip() for l in lines]
    lines = [l for l in lines if l]
    return lines[-1] if lines else ""


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("benchmarks", nargs="*", default=BENCHMARKS)
    ap.add_argument("-n", "--rounds", type=int, default=5)
    ap.add_argument("--timeout", type=float, default=60.0,
                    help="seconds after which a run is stopped; a peer that "
                         "times out is not run again for that program")
    ap.add_argument("--only", default="", help="comma-separated interpreters")
    ap.add_argument("--morva", default=os.path.join(os.path.dirname(HERE), "build-bench", "morva"))
    args = ap.parse_args()

    assert EXPECTED["strings"] == strings_reference()
    for b in args.benchmarks:
        if b not in BENCHMARKS:
            sys.exit("unknown benchmark %s (known: %s)" % (b, " ".join(BENCHMARKS)))
    wanted = set(args.only.split(",")) if args.only else None

    interps = []
    for name, d, ext, cmd, exe in INTERPRETERS:
        if wanted and name not in wanted:
            continue
        if name == "morva":
            if not os.access(args.morva, os.X_OK):
                print("== no MORVA binary at %s: skipped" % args.morva)
                continue
            cmd = [os.path.abspath(args.morva)]
        elif not shutil.which(exe):
            print("== %s is not installed: skipped" % name)
            continue
        interps.append((name, os.path.join(HERE, d), ext, cmd))

    times = {}     # (interp, bench) -> [seconds]
    failed = {}    # (interp, bench) -> reason
    peak = {}      # bench -> MORVA's peak KB
    for r in range(args.rounds):
        print("== round %d of %d" % (r + 1, args.rounds), flush=True)
        for b in args.benchmarks:
            k = r % len(interps) if interps else 0
            for name, d, ext, cmd in interps[k:] + interps[:k]:
                key = (name, b)
                if key in failed or key in MISSING:
                    continue
                prog = b + ext
                if not os.path.exists(os.path.join(d, prog)):
                    failed[key] = "no program"
                    continue
                secs, kb, text, status = run_once(cmd + ["./" + prog], d, args.timeout)
                got = last_result(text)
                if status == "timeout":
                    failed[key] = "> %.0f s" % args.timeout
                elif got != str(EXPECTED[b]):
                    failed[key] = "wrong result: %r" % got[:40]
                else:
                    times.setdefault(key, []).append(secs)
                    if name == "morva" and kb is not None:
                        peak[b] = max(peak.get(b, 0), kb)
                if key in failed:
                    print("   %s %s: %s" % (name, b, failed[key]), flush=True)

    report(args, interps, times, failed, peak)


def report(args, interps, times, failed, peak):
    names = [i[0] for i in interps]
    peers = [n for n in names if n != "morva"]
    med = {k: statistics.median(v) for k, v in times.items()}

    def cell_time(n, b):
        if (n, b) in med:
            return "%.2f" % med[(n, b)]
        if (n, b) in MISSING:
            return "n/a"
        f = failed.get((n, b), "-")
        return "wrong" if f.startswith("wrong") else f

    def cell_ratio(n, b):
        m = med.get(("morva", b))
        if m is None:
            return "-"
        if (n, b) in med:
            return "%.2f" % (med[(n, b)] / m)
        f = failed.get((n, b), "")
        if f.startswith(">"):
            return "> %.1f" % (args.timeout / m)
        return "n/a" if (n, b) in MISSING else "-"

    print()
    print("Median wall time in seconds of %d runs (process start included); "
          "MORVA's peak resident memory" % args.rounds)
    head = ["benchmark"] + names + (["MORVA peak"] if "morva" in names else [])
    rows = []
    for b in args.benchmarks:
        row = [b] + [cell_time(n, b) for n in names]
        if "morva" in names:
            row.append("%.1f MB" % (peak[b] / 1024.0) if b in peak else "-")
        rows.append(row)
    table(head, rows)

    if "morva" in names and peers:
        print()
        print("Ratio peer time / MORVA time (above 1: MORVA is faster)")
        rows = [[b] + [cell_ratio(n, b) for n in peers] for b in args.benchmarks]
        geo = ["geo. mean"]
        for n in peers:
            rs = [med[(n, b)] / med[("morva", b)] for b in args.benchmarks
                  if (n, b) in med and ("morva", b) in med]
            geo.append("%.2f" % statistics.geometric_mean(rs) if rs else "-")
        rows.append(geo)
        table(["benchmark"] + peers, rows)

    notes = [(k, v) for k, v in MISSING.items() if k[0] in names and k[1] in args.benchmarks]
    if notes:
        print()
        for (n, b), why in notes:
            print("n/a %s %s: %s." % (n, b, why))


def table(head, rows):
    widths = [max(len(str(r[i])) for r in [head] + rows) for i in range(len(head))]
    def line(r):
        return "| " + " | ".join(str(c).rjust(w) if i else str(c).ljust(w)
                                 for i, (c, w) in enumerate(zip(r, widths))) + " |"
    print(line(head))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


if __name__ == "__main__":
    main()
