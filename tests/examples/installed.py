#!/usr/bin/env python3
"""Installation and the Debian package: installs the build into a scratch
root (DESTDIR), then builds the .deb and unpacks it with dpkg-deb -x into
another; in each, the files are where the man page says, and the installed
program runs an installed example and prints what it should.

    installed.py --build DIR --cmake CMAKE [--cpack CPACK]
"""
import argparse, os, shutil, subprocess, sys, tempfile
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from checks import check, status  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

def check_tree(label, root, prefix):
    usr = root + prefix
    files = ["bin/morva", "share/man/man1/morva.1", "share/doc/morva/README.md",
             "share/doc/morva/manual/README.md", "share/doc/morva/manual/tutorial.md",
             "share/doc/morva/examples/lists.lsp", "share/doc/morva/examples/rainfall.dat"]
    missing = [f for f in files if not os.path.exists(os.path.join(usr, f))]
    check("%s: program, man page, manual and examples installed" % label, not missing,
          "missing: %s" % missing)
    if missing:
        return
    with open(os.path.join(HERE, "expected", "lists.out"), encoding="latin-1") as f:
        want = f.read()
    with tempfile.TemporaryDirectory() as work:
        p = subprocess.run([os.path.join(usr, "bin/morva"), "-q",
                            os.path.join(usr, "share/doc/morva/examples/lists.lsp")],
                           cwd=work, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    out = p.stdout.decode("latin-1")
    check("%s: the installed program runs the installed lists.lsp" % label,
          p.returncode == 0 and out == want, out + p.stderr.decode("latin-1"))

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--cmake", required=True)
    ap.add_argument("--cpack")
    a = ap.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        root = os.path.join(scratch, "root")
        env = dict(os.environ, DESTDIR=root)
        p = subprocess.run([a.cmake, "--install", a.build, "--prefix", "/usr"], env=env,
                           capture_output=True, text=True, timeout=300)
        check("cmake --install into a scratch root", p.returncode == 0, p.stdout + p.stderr)
        if p.returncode == 0:
            check_tree("cmake --install", root, "/usr")
        if not a.cpack or shutil.which("dpkg-deb") is None:
            print("skip: no cpack or dpkg-deb, the package is not built")
        else:
            out = os.path.join(scratch, "package")
            p = subprocess.run([a.cpack, "-G", "DEB", "--config",
                                os.path.join(a.build, "CPackConfig.cmake"), "-B", out],
                               capture_output=True, text=True, timeout=300)
            debs = [f for f in os.listdir(out) if f.endswith(".deb")] if p.returncode == 0 else []
            check("cpack builds a Debian package", len(debs) == 1, p.stdout + p.stderr)
            if debs:
                deb = os.path.join(out, debs[0])
                info = subprocess.run(["dpkg-deb", "-f", deb, "Package", "Version", "Depends"],
                                      capture_output=True, text=True).stdout
                check("the package is morva 1.6.0 and depends on libpng",
                      "Package: morva" in info and "Version: 1.6.0" in info
                      and "libpng" in info, info)
                unpacked = os.path.join(scratch, "unpacked")
                p = subprocess.run(["dpkg-deb", "-x", deb, unpacked], capture_output=True,
                                   text=True)
                check("dpkg-deb -x unpacks it", p.returncode == 0, p.stderr)
                if p.returncode == 0:
                    check_tree("the package", unpacked, "/usr")
    return status()

if __name__ == "__main__":
    sys.exit(main())
