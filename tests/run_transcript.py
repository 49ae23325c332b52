#!/usr/bin/env python3
"""Runs one transcript file: a table of cases, each a Lisp input piped to a
fresh morva and the exact output expected after the banner line.

    === case name
    %args prog.lsp          (optional: command-line arguments)
    %nostress               (optional: skip under the collector-stress build)
    %nosanitize             (optional: skip under the sanitizer build)
    %limit STACK_KB MEM_KB  (optional: run under these limits of the machine
                             stack and of the address space; the sanitizer
                             build, which cannot run in a limited address
                             space, gets the stack limit only)
    %file prog.lsp          (optional, repeatable: a file made in the case's
    ...contents...           temporary working directory)
    %end
    ...input, up to the separator...
    --- output
    ...expected output...

The newline that ends the expected block (before the next case or the end of
the file) is not part of the expected output, so an output that ends in the
final prompt "> " is written as a last line "> ".
"""
import argparse, os, resource, subprocess, sys, tempfile

def parse(path):
    cases, cur, section = [], None, None
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("=== "):
            cur = {"name": line[4:].strip(), "args": [], "files": {}, "stress": True,
                   "sanitize": True, "limit": None, "input": [], "output": []}
            cases.append(cur)
            section = "input"
        elif cur is None:
            pass
        elif section == "input" and line == "--- output":
            section = "output"
        elif section == "input" and line.startswith("%args "):
            cur["args"] = line[6:].split()
        elif section == "input" and line == "%nostress":
            cur["stress"] = False
        elif section == "input" and line == "%nosanitize":
            cur["sanitize"] = False
        elif section == "input" and line.startswith("%limit "):
            cur["limit"] = [int(x) * 1024 for x in line[7:].split()]
        elif section == "input" and line.startswith("%file "):
            name, body = line[6:].strip(), []
            i += 1
            while lines[i] != "%end":
                body.append(lines[i])
                i += 1
            cur["files"][name] = "\n".join(body) + "\n"
        else:
            cur[section].append(line)
        i += 1
    for c in cases:
        c["input"] = "\n".join(c["input"]) + ("\n" if c["input"] else "")
        out = c["output"]
        while out and out[-1] == "" and len(out) > 1:
            out.pop()
        c["output"] = "\n".join(out)
    return cases

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--morva", required=True)
    ap.add_argument("--stress", action="store_true")
    ap.add_argument("--sanitize", action="store_true")
    ap.add_argument("file")
    a = ap.parse_args()
    a.morva = os.path.abspath(a.morva)
    failures = 0
    cases = parse(a.file)
    if not cases:
        print("no cases in", a.file)
        return 1
    for c in cases:
        if a.stress and not c["stress"]:
            print("skip (stress):", c["name"])
            continue
        if a.sanitize and not c["sanitize"]:
            print("skip (sanitize):", c["name"])
            continue
        limits = None
        if c["limit"]:
            stack, memory = c["limit"]
            def limits():
                resource.setrlimit(resource.RLIMIT_STACK, (stack, stack))
                if not a.sanitize:
                    resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
        with tempfile.TemporaryDirectory() as d:
            for name, body in c["files"].items():
                with open(os.path.join(d, name), "w", encoding="latin-1") as f:
                    f.write(body)
            p = subprocess.run([a.morva] + c["args"], input=c["input"].encode("latin-1"),
                               cwd=d, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               timeout=600, preexec_fn=limits)
        out = p.stdout.decode("latin-1")
        banner, _, rest = out.partition("\n")
        ok = banner.startswith("MORVA version 1.6") and rest == c["output"] and p.returncode == 0
        if p.stderr:
            ok = False
        if ok:
            print("ok:", c["name"])
        else:
            failures += 1
            print("FAIL:", c["name"], "(exit status %d)" % p.returncode)
            print("--- expected"); print(c["output"])
            print("--- got"); print(rest)
            if p.stderr:
                print("--- stderr"); print(p.stderr.decode("latin-1"))
    return 1 if failures else 0

if __name__ == "__main__":
    sys.exit(main())
