#!/usr/bin/env python3
"""The interpreter leaves functions by longjmp, which runs no destructors: no
function that can be jumped over may own an automatic object, or make a
temporary, whose type has a non-trivial destructor.

The check asks the compiler rather than reading the text: every source file
outside src/platform/ (the platform layer is never jumped through) is
compiled with GCC's GIMPLE dump, in which the C++ front end has made every
destructor call explicit, each with the source position it stands for (the
end of a local's scope, or the statement of a temporary). A destructor call
placed in the interpreter's own sources is a fault (std::allocator's, which
does nothing, excepted). A position that is safe
(leaf code that can never lead to a jump) says so with a "leaf:" comment on
the line reported.

  no_destructors.py SRC_DIR [-DNAME ...]   (the build mode's definitions)

GCC is needed (MORVA_GIMPLE_CXX names another g++).
"""
import concurrent.futures, os, re, subprocess, sys, tempfile

CALL = re.compile(r"\[([^\]:]+):(\d+):\d+\] [^\n]*?(\S+::~\S+) \(")


def scan(src, path, defines, tmp):
    dump = os.path.join(tmp, os.path.relpath(path, src).replace(os.sep, "_") + ".gimple")
    cmd = [os.environ.get("MORVA_GIMPLE_CXX", "g++"), "-std=c++20", "-O0", "-I", src, *defines, "-S", "-o", os.devnull,
           "-fdump-tree-gimple-lineno=" + dump, path]
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        return [f"{path}: does not compile:\n{r.stderr}"]
    hits = []
    if not os.path.exists(dump):  # a file without functions
        return hits
    with open(dump, encoding="utf-8", errors="replace") as f:
        for m in CALL.finditer(f.read()):
            where, line, dtor = m.group(1), int(m.group(2)), m.group(3)
            if dtor.startswith("std::allocator<"):
                continue
            full = os.path.realpath(where if os.path.isabs(where) else os.path.join(os.path.dirname(path), where))
            if not full.startswith(src + os.sep) or full.startswith(os.path.join(src, "platform") + os.sep):
                continue
            with open(full, encoding="utf-8") as s:
                text = s.read().splitlines()
            if line <= len(text) and "leaf:" in text[line - 1]:
                continue
            hits.append(f"{os.path.relpath(full, src)}:{line}: {dtor}")
    return hits


def main(argv):
    if not argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = os.path.realpath(argv[0])
    defines = [a for a in argv[1:] if a.startswith("-D")]
    files = []
    for root, dirs, names in os.walk(src):
        dirs[:] = [d for d in dirs if os.path.join(root, d) != os.path.join(src, "platform")]
        files += [os.path.join(root, n) for n in names if n.endswith(".cpp")]
    files.sort()
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(4) as pool:
        results = pool.map(lambda p: scan(src, p, defines, tmp), files)
        hits = sorted(set(h for r in results for h in r))
    if hits:
        print("destructor calls in code that can be jumped over:")
        print("\n".join(hits))
        return 1
    print(f"{len(files)} files: no automatic object or temporary with a destructor outside the platform layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
