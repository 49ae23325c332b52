#!/usr/bin/env python3
"""The interpreter is built in layers, and a layer includes only itself and
the layers below it. This reads every `#include "dir/..."` of the sources and
fails on an include that reaches up.

The layers, bottom up:

  0 platform  the stand-in for the PC's firmware, adapter and keyboard
  1 memory    nodes, the collector and its roots (the protect stack),
              symbols and the symbols the system itself refers to
  2 eval      contexts and non-local exits, errors, the evaluator, binding
  3 io        streams, the reader, the printer
  4 builtins  the libraries of built-in functions and special forms
  5 objects   the message-passing object system
  6 pc        the PC's console, screen, graphics and DOS
  7 toplevel  the built-in table, start-up, the read-eval-print loop, main

A file's layer is its folder's. Where a lower layer must reach up, it calls
through a hook declared in its own layer and set at start-up by the layer
above.

  layers.py SRC_DIR            check, exit status 1 on an upward include
  layers.py --list SRC_DIR     also print each file's layer
"""
import os, re, sys

LAYERS = ["platform", "memory", "eval", "io", "builtins", "objects", "pc", "toplevel"]
RANK = {name: i for i, name in enumerate(LAYERS)}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(rel):
    return rel.split("/", 1)[0]


def main(argv):
    listing = "--list" in argv
    args = [a for a in argv if a != "--list"]
    if len(args) != 1:
        print(__doc__.strip().splitlines()[-2].strip(), file=sys.stderr)
        return 2
    src = args[0]
    files = []
    for root, _, names in os.walk(src):
        for n in names:
            if n.endswith((".cpp", ".h")):
                files.append(os.path.relpath(os.path.join(root, n), src))
    files.sort()
    faults = []
    for rel in files:
        mine = layer_of(rel)
        if mine not in RANK:
            faults.append(f"{rel}: folder {mine!r} is in no layer")
            continue
        if listing:
            print(f"{RANK[mine]} {mine:9} {rel}")
        with open(os.path.join(src, rel), encoding="utf-8") as f:
            for lineno, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or "/" not in m.group(1):
                    continue
                target = m.group(1)
                if not os.path.exists(os.path.join(src, target)):
                    faults.append(f"{rel}:{lineno}: includes {target}, which is not in the sources")
                    continue
                theirs = layer_of(target)
                if theirs not in RANK:
                    faults.append(f"{rel}:{lineno}: {target} is in no layer")
                elif RANK[theirs] > RANK[mine]:
                    faults.append(f"{rel}:{lineno}: {mine} includes {target} of the higher layer {theirs}")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) against the layers")
        return 1
    print(f"{len(files)} files, every include points down or within its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
