#!/usr/bin/env python3
"""The console's input from a pipe, read as DOS text: CR LF is one newline,
a lone CR stays, and a Ctrl-Z ends the input (what follows is never read).

    stream_input.py --morva PATH
"""
import argparse, subprocess, sys

CASES = [
    ("CR LF ends lines, and is one newline inside a string",
     b'(setq s "a\r\nb")\r\n(list (length s) (char s 1))\r\n',
     '> 1> "a\\nb"\n> (3 10)\n> '),
    ("a lone CR stays in a string",
     b'(length "x\ry")\n',
     '> 3\n> '),
    ("Ctrl-Z ends the input: the rest is not read, the exit is normal",
     b"(+ 1 2)\r\n\x1a(print 'never)\r\n",
     "> 3\n> "),
    ("Ctrl-Z in the middle of an expression is the end of the input there",
     b"(+ 1\x1a 2)\n",
     "> 1> error: unexpected EOF\n1:> [ abort to previous level ]\n> "),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--morva", required=True)
    morva = ap.parse_args().morva
    failed = 0
    for name, data, want in CASES:
        p = subprocess.run([morva], input=data, capture_output=True, timeout=60)
        got = p.stdout.decode("latin-1").split("\n", 1)[1]
        if p.returncode != 0 or got != want:
            print("FAIL: %s\n  status %d, output %r, expected %r" % (name, p.returncode, got, want))
            failed += 1
        else:
            print("ok:", name)
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
