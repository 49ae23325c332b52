#!/usr/bin/env python3
"""Runs every example of the manual against the interpreter and compares.

An example is a fenced block tagged `morva`: a session at the console.

    ```morva
    > (defun twice (x)
    1> (* 2 x))
    TWICE
    > (twice 21)
    42
    ```

A line that starts with a prompt is typed at it: "> " at the top level,
"1:> " and so on inside break loops, with the number of lists still open in
front of the ">" on a continued line ("1> "). Every other line is what MORVA
prints. A last line that is only a prompt is the prompt waiting at the end
of the input.

- A first line "$ morva ARGS" runs the interpreter with those arguments, and
  the block then shows everything it prints, banner included. Without it the
  banner is left out of the comparison.
- A block tagged `morva continued` goes on with the session of the block
  before it in the same file (the tutorial builds on what it defined).
- A block tagged `lisp file=NAME` is a file: it is written under NAME in the
  file's scratch directory (where its sessions run) before the sessions that
  follow it.

An address in a printed object, file or built-in (`#<Object: #55d0c1a2b3c8>`)
differs from run to run; the manual writes it `#<Object: #...>`, and the
addresses of the output are written so before the comparison.

Every built-in and every special variable of the interpreter must have a
heading of its own in the manual (a heading that names it in code), and
every relative link must lead to a file (and heading) that exists.

The output must be the prompts and printed lines exactly as shown; after the
last line shown only prompts (and the abort of break loops that end of input
leaves) may follow.
"""
import argparse, glob, os, re, subprocess, sys, tempfile

PROMPT = re.compile(r"^(\d+:)?(\d+)?> ")
ADDRESS = re.compile(r"#<(\w+): #[0-9a-fA-F]+>")
TAIL = re.compile(r"^((\d+:)?(\d+)?> )?(\[ abort to previous level \]\n(\d+:)?> )*$")

def blocks(path):
    """The fenced blocks of a Markdown file: (line number, info, lines)."""
    out, cur = [], None
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f.read().split("\n"), 1):
            if cur is None:
                m = re.match(r"^```(\S.*)?$", line)
                if m:
                    cur = (n, (m.group(1) or "").strip(), [])
            elif line.startswith("```"):
                out.append(cur)
                cur = None
            else:
                cur[2].append(line)
    return out

def session(lines):
    """Turns a block into (args, input, expected output, banner shown)."""
    args, banner = [], False
    if lines and lines[0].startswith("$ morva"):
        args, banner, lines = lines[0].split()[2:], True, lines[1:]
    typed, expected = [], []
    for n, line in enumerate(lines):
        m = PROMPT.match(line)
        if not m:
            expected.append(line + "\n")
            continue
        expected.append(m.group(0))
        if n == len(lines) - 1 and line == m.group(0):
            break
        typed.append(line[m.end():])
    return args, "".join(t + "\n" for t in typed), "".join(expected), banner

def run_file(morva, path):
    failures = 0
    runs = []  # [line, args, input, expected, banner]
    with tempfile.TemporaryDirectory() as d:
        for n, info, lines in blocks(path):
            words = info.split()
            if words[:1] == ["lisp"] and any(w.startswith("file=") for w in words):
                name = [w for w in words if w.startswith("file=")][0][5:]
                runs.append(("file", name, "\n".join(lines) + "\n"))
            elif words[:1] == ["morva"]:
                args, typed, expected, banner = session(lines)
                if "continued" in words and runs and runs[-1][0] == "session":
                    prev = runs[-1]
                    runs[-1] = ("session", prev[1], prev[2], prev[3] + typed,
                                prev[4] + expected, prev[5])
                else:
                    runs.append(("session", n, args, typed, expected, banner))
        for r in runs:
            if r[0] == "file":
                with open(os.path.join(d, r[1]), "w", encoding="latin-1") as f:
                    f.write(r[2])
                continue
            _, n, args, typed, expected, banner = r
            p = subprocess.run([morva] + args, input=typed.encode("latin-1"), cwd=d,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
            out = ADDRESS.sub(r"#<\1: #...>", p.stdout.decode("latin-1"))
            if not banner:
                first, _, out = out.partition("\n")
                if not first.startswith("MORVA version"):
                    out = first + "\n" + out
            ok = out.startswith(expected) and TAIL.match(out[len(expected):]) \
                and p.returncode == 0 and not p.stderr
            where = "%s:%d" % (os.path.relpath(path), n)
            if ok:
                print("ok:", where)
            else:
                failures += 1
                print("FAIL:", where, "(exit status %d)" % p.returncode)
                print("--- expected"); print(expected)
                print("--- got"); print(out)
                if p.stderr:
                    print("--- stderr"); print(p.stderr.decode("latin-1"))
    return failures, sum(1 for r in runs if r[0] == "session")

# Lists, from the running interpreter's symbol table, every symbol whose
# value is a built-in (SUBR or FSUBR) and every symbol whose name is written
# between asterisks (the special variables). The symbols are reached as cars
# and never bound to a variable, since a variable bound to *UNBOUND* reads
# as unbound.
NAMES_PROGRAM = r"""
(defun special-name (name)
  (and (> (length name) 2) (= (char name 0) 42) (= (char name (- (length name) 1)) 42)))
(dotimes (i (length *obarray*))
  (do ((l (aref *obarray* i) (cdr l))) ((null l))
    (if (or (eq (car l) '*unbound*)
            (and (boundp (car l))
                 (or (member (type-of (symbol-value (car l))) '(:subr :fsubr))
                     (special-name (symbol-name (car l))))))
        (progn (princ (symbol-name (car l))) (terpri)))))
(exit)
"""

def documented_names(paths):
    """Every name written in code in a heading of the manual:
    `### `(NTH n list)`` documents NTH, `### `*BREAKENABLE*`` the variable."""
    names = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#"):
                    for code in re.findall(r"`+([^`]+)`+", line):
                        m = re.match(r"\(?([^\s()]+)", code.strip())
                        if m:
                            names.add(m.group(1).upper())
    return names

def check_reference(morva, paths):
    with tempfile.TemporaryDirectory() as d:
        prog = os.path.join(d, "names.lsp")
        with open(prog, "w") as f:
            f.write(NAMES_PROGRAM)
        p = subprocess.run([morva, "-q", prog], stdin=subprocess.DEVNULL, cwd=d,
                           stdout=subprocess.PIPE, timeout=120)
    names = set(n.upper() for n in p.stdout.decode("latin-1").split())
    missing = sorted(names - documented_names(paths))
    print("%d built-ins and special variables, %d without a reference entry"
          % (len(names), len(missing)))
    for n in missing:
        print("FAIL: no reference entry for", n)
    return len(names) > 190 and not missing

def slug(heading):
    """The anchor that GitHub gives a heading."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")

def check_links(paths):
    """Every relative link of the manual names a file that exists, and an
    anchor in a Markdown file names one of its headings."""
    bad = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for target in re.findall(r"\]\(([^)\s]+)\)", text):
            if re.match(r"[a-z]+:", target):
                continue
            name, _, anchor = target.partition("#")
            file = os.path.normpath(os.path.join(os.path.dirname(path), name)) if name else path
            if not os.path.exists(file):
                bad.append("%s: %s" % (path, target))
            elif anchor and file.endswith(".md"):
                with open(file, encoding="utf-8") as f:
                    slugs = [slug(l.lstrip("#")) for l in f if l.startswith("#")]
                if anchor not in slugs:
                    bad.append("%s: %s" % (path, target))
    for b in bad:
        print("FAIL: broken link", b)
    return not bad

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--morva", required=True)
    ap.add_argument("files", nargs="+", help="Markdown files or folders of them")
    a = ap.parse_args()
    morva = os.path.abspath(a.morva)
    paths = []
    for f in a.files:
        paths += sorted(glob.glob(os.path.join(f, "*.md"))) if os.path.isdir(f) else [f]
    failures = sessions = 0
    for path in paths:
        f, s = run_file(morva, path)
        failures += f
        sessions += s
    if sessions == 0:
        print("no examples found")
        return 1
    print("%d sessions, %d failed" % (sessions, failures))
    complete = check_reference(morva, paths)
    links = check_links(paths)
    return 1 if failures or not complete or not links else 0

if __name__ == "__main__":
    sys.exit(main())
