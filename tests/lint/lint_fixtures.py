#!/usr/bin/env python3
"""The two source checks (layers.py, no_destructors.py) find the faults
planted in fixtures/src and nothing else."""
import os, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "fixtures", "src")

CASES = [
    ("layers.py", {
        "memory/cells.cpp:2: memory includes eval/jumps.h of the higher layer eval",
    }),
    ("no_destructors.py", {
        "eval/strings.cpp:9: std::__cxx11::basic_string<char>::~basic_string",
        "eval/strings.cpp:11: std::__cxx11::basic_string<char>::~basic_string",
    }),
]

failed = False
for script, expected in CASES:
    r = subprocess.run([sys.executable, os.path.join(HERE, script), FIXTURE], capture_output=True, text=True)
    found = {ln for ln in r.stdout.splitlines() if ln.startswith(("eval/", "memory/", "platform/"))}
    if r.returncode != 1 or found != expected:
        failed = True
        print(f"{script}: status {r.returncode}, found {sorted(found)}, expected {sorted(expected)}")
        print(r.stdout + r.stderr)
    else:
        print(f"{script}: finds exactly the {len(expected)} planted fault(s)")
sys.exit(1 if failed else 0)
