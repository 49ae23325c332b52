#!/usr/bin/env python3
"""The command line: --help/-h, --version, unknown options, --, -q/--quiet,
and scripts that start with a #! line run as programs."""
import argparse, os, subprocess, sys, tempfile
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from checks import check, status  # noqa: E402

def run(morva, args, stdin="", cwd=None):
    p = subprocess.run([morva] + args, input=stdin.encode(), cwd=cwd,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--morva", required=True)
    morva = os.path.abspath(ap.parse_args().morva)
    banner = "MORVA version 1.6"
    for flag in ["--help", "-h"]:
        rc, out, err = run(morva, [flag])
        check(flag + " prints the usage to stdout and exits 0",
              rc == 0 and out.startswith("usage: morva ") and err == "", repr((rc, out, err)))
        for opt in ["--help", "--version", "--quiet", "--edit", "--stack N", "--grow", "--screenshot FILE.png", "--"]:
            check(flag + " lists " + opt, opt in out)

    rc, out, err = run(morva, ["--version"])
    check("--version prints the version line and exits 0",
          rc == 0 and out.startswith(banner) and out.count("\n") == 1 and err == "",
          repr((rc, out, err)))

    for args in [["-x"], ["--nonsense"], ["--screenshot"], ["-q", "--bogus", "f.lsp"],
                 ["--stack"], ["--stack", "0"], ["--stack", "12x"], ["--stack", "10000001"]]:
        rc, out, err = run(morva, args, "(print 'never)\n")
        check("%s: usage to stderr, exit 2, nothing run" % " ".join(args),
              rc == 2 and out == "" and "usage: morva " in err, repr((rc, out, err)))

    with tempfile.TemporaryDirectory() as d:
        def write(name, text):
            with open(os.path.join(d, name), "w") as f:
                f.write(text)
        write("-x.lsp", "(print 'dash-file)\n")
        write("prog.lsp", "#!/usr/bin/env morva\n(print (+ 1 2))\n(exit)\n")
        write("hash.lsp", "#'car\n(print 'after-hash)\n")

        rc, out, err = run(morva, ["--", "-x.lsp"], "", d)
        check("-- ends the options, so -x.lsp loads",
              rc == 0 and out.split("\n")[1:] == ['; loading "-x.lsp"', "DASH-FILE", "> "],
              repr((rc, out, err)))

        for flag in ["-q", "--quiet"]:
            rc, out, err = run(morva, [flag, "prog.lsp"], "", d)
            check(flag + " leaves out the banner and the loading line",
                  rc == 0 and out == "3\n" and err == "", repr((rc, out, err)))
            rc, out, err = run(morva, [flag], "(+ 1 2)\n", d)
            check(flag + " at the console: prompts and values only",
                  rc == 0 and out == "> 3\n> ", repr((rc, out, err)))

        rc, out, err = run(morva, ["-q", "hash.lsp"], "", d)
        check("a first line starting with # but not #! is read as Lisp",
              rc == 0 and out == "AFTER-HASH\n> ", repr((rc, out, err)))

        script = os.path.join(d, "prog.lsp")
        os.chmod(script, 0o755)
        env = dict(os.environ, PATH=os.path.dirname(morva) + os.pathsep + os.environ["PATH"])
        p = subprocess.run([script], cwd=d, env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        out = p.stdout.decode()
        check("a #!/usr/bin/env morva script runs",
              p.returncode == 0 and out.split("\n")[1:] == ['; loading "%s"' % script, "3", ""],
              repr((p.returncode, out, p.stderr)))
    return status()

if __name__ == "__main__":
    sys.exit(main())
