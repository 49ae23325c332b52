#!/usr/bin/env python3
"""The interpreter under conditions of the operating system that a
transcript cannot set up: resource limits, a full standard output, named
pipes, signals during blocked writes, and input that nests break loops until
the protect stack is full. Each case runs morva in a fresh temporary
directory; a case that would hang fails by its timeout instead.
"""
import argparse, os, re, resource, signal, subprocess, sys, tempfile, time, fcntl, termios

MORVA = None
TIMEOUT = 60

def run(program, cwd, limits=(), stdout=subprocess.PIPE, input_bytes=None):
    def preexec():
        for which, value in limits:
            resource.setrlimit(which, (value, value))
    data = input_bytes if input_bytes is not None else program.encode("latin-1")
    p = subprocess.run([MORVA], input=data, cwd=cwd, stdout=stdout, stderr=subprocess.PIPE,
                       preexec_fn=preexec, timeout=TIMEOUT)
    out = p.stdout.decode("latin-1") if p.stdout is not None else ""
    return out.partition("\n")[2], p.stderr.decode("latin-1"), p.returncode

def expect(cond, what):
    if not cond:
        raise AssertionError(what)

def case_nested_break_loops(d):
    # Every refused line opens one more break loop; once the protect stack
    # is full the innermost loop gives up and the input goes on being read.
    out, err, rc = run(None, d, input_bytes=b"\x80\n" * 333 + b"(+ 1 2)\n")
    expect(rc == 0 and err == "", "status %d, stderr %r" % (rc, err))
    expect(len(out) < 200000, "output not bounded: %d bytes" % len(out))
    expect(out.count("error: illegal character - 128") == 333, "every line read")
    expect(out.endswith("1:> [ abort to previous level ]\n> "), "back at the top level: %r" % out[-80:])

def case_file_size_limit(d):
    # The limit stops the write part way: the built-in that met it signals,
    # and the program goes on instead of being killed by SIGXFSZ.
    prog = ('(setq *breakenable* nil)\n(and (setq f (openo "big.txt")) t)\n'
            '(dotimes (i 1000) (princ "abcdefghij" f))\n(close f)\n'
            '(and (setq g (openo "small.txt")) t)\n(princ "0123456789012345678901234567890" g)\n'
            '(close g)\n(+ 1 2)\n')
    out, err, rc = run(prog, d, limits=[(resource.RLIMIT_FSIZE, 20)])
    expect(rc == 0 and err == "", "status %d, stderr %r" % (rc, err))
    expected = ('> NIL\n> T\n> error: file write failed - (PRINC "abcdefghij" F)\n> NIL\n'
                '> T\n> "0123456789012345678901234567890"\n'
                '> error: file write failed - (CLOSE G)\n> 3\n> ')
    expect(out == expected, "got %r" % out)
    expect(os.path.getsize(os.path.join(d, "big.txt")) == 20, "big.txt holds what fitted")

def case_full_standard_output(d):
    for prog in ["(print 'a)\n(+ 1 2)\n", "(print 'a)\n(exit)\n"]:
        with open("/dev/full", "wb") as full:
            _, err, rc = run(prog, d, stdout=full)
        expect(rc == 1, "status %d for %r" % (rc, prog))
        expect(err == "error: standard output write failed\n", "stderr %r" % err)

def case_few_file_handles(d):
    # Dropped FILE nodes hold the handles; opening collects and retries.
    with open(os.path.join(d, "d.lsp"), "w") as f:
        f.write("(setq loaded (1+ loaded))\n")
    prog = ('(setq n 0 loaded 0)\n'
            '(dotimes (i 60) (if (openi "d.lsp") (setq n (1+ n))))\n'
            '(dotimes (i 60) (if (openo "o.txt") (setq n (1+ n))))\n'
            '(dotimes (i 30) (openi "d.lsp") (load "d" nil))\n'
            '(list n loaded)\n'
            '(setq keep nil)\n'
            '(dotimes (i 60) (setq keep (cons (openi "d.lsp") keep)))\n'
            '(list (and (car (last keep)) t) (car keep))\n'
            '(setq keep nil)\n(gc)\n')  # the handles free again, for the sanitizer's exit
    out, err, rc = run(prog, d, limits=[(resource.RLIMIT_NOFILE, 16)])
    expect(rc == 0 and err == "", "status %d, stderr %r" % (rc, err))
    # Every open of a dropped file succeeds; held ones run out, giving NIL.
    expect(out == "> 0\n> NIL\n> NIL\n> NIL\n> (120 30)\n> NIL\n> NIL\n> (T NIL)\n> NIL\n> NIL\n> ",
           "got %r" % out)

def case_named_pipes(d):
    # Opening never waits for a partner: a pipe without a writer reads as
    # ended, a pipe without a reader does not open for writing.
    os.mkfifo(os.path.join(d, "p.lsp"))
    prog = ('(openo "p.lsp")\n(setq f (openi "p.lsp"))\n(read-char f)\n(close f)\n'
            '(load "p")\n(+ 1 2)\n')
    out, err, rc = run(prog, d)
    expect(rc == 0 and err == "", "status %d, stderr %r" % (rc, err))
    out = re.sub(r"#<File: #[0-9a-f]+>", "#<File>", out)
    expect(out == '> NIL\n> #<File>\n> NIL\n> NIL\n> ; loading "p.lsp"\nT\n> 3\n> ', "got %r" % out)

def case_interrupted_writes(d):
    # SIGINT while a write to a full pipe is blocked: the write goes on, so
    # every number printed before the break comes out. The program keeps
    # the number it was printing, and says it after the break.
    p = subprocess.Popen([MORVA], cwd=d, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    p.stdin.write(b"(dotimes (i 30000) (setq last i) (print i))\n")
    p.stdin.flush()
    fd = p.stdout.fileno()
    capacity = fcntl.fcntl(fd, 1032)  # F_GETPIPE_SZ
    def queued():
        buf = bytearray(4)
        fcntl.ioctl(fd, termios.FIONREAD, buf)
        return int.from_bytes(buf, sys.byteorder)
    deadline = time.monotonic() + TIMEOUT
    last = -1
    while True:  # wait until the pipe is (nearly) full and stays so: the writer is blocked
        now = queued()
        if now >= capacity // 2 and now == last:
            break
        last = now
        expect(time.monotonic() < deadline, "the pipe never filled")
        time.sleep(0.05)
    p.send_signal(signal.SIGINT)
    # Reading at once could let the write finish before the signal reaches
    # the interpreter's thread; the pause leaves the signal time to arrive
    # while the write is still blocked (it proves nothing about speed).
    time.sleep(0.5)
    p.stdin.write(b"last\n")
    p.stdin.close()
    out = p.stdout.read().decode("latin-1")
    err = p.stderr.read().decode("latin-1")
    rc = p.wait(timeout=TIMEOUT)
    expect(rc == 0 and err == "", "status %d, stderr %r" % (rc, err))
    body = out.partition("\n")[2]
    expect(body.startswith("> "), "prompt first")
    numbers, _, rest = body[2:].partition("\n[ back to the top level ]\n")
    # The newline after the expression is still unread: one more prompt.
    m = re.fullmatch(r"> > (\d+)\n> ", rest)
    expect(m is not None, "the break came: %r" % body[-200:])
    last = int(m.group(1))
    expect(last > 10000, "the writer was blocked well into the output")
    # Every number before the last is whole; the break may cut the last.
    lines = numbers.split("\n")
    gap = next((i for i in range(min(last, len(lines))) if lines[i] != str(i)), None)
    expect(gap is None and len(lines) == last + 1, "output lost from %r on (last %d)" % (gap, last))
    expect(str(last).startswith(lines[last]), "the last number, cut or whole")

CASES = [case_nested_break_loops, case_file_size_limit, case_full_standard_output,
         case_few_file_handles, case_named_pipes, case_interrupted_writes]

def main():
    global MORVA
    ap = argparse.ArgumentParser()
    ap.add_argument("--morva", required=True)
    a = ap.parse_args()
    MORVA = os.path.abspath(a.morva)
    failures = 0
    for c in CASES:
        with tempfile.TemporaryDirectory() as d:
            try:
                c(d)
                print("ok:", c.__name__)
            except (AssertionError, subprocess.TimeoutExpired) as e:
                failures += 1
                print("FAIL:", c.__name__, e)
    return 1 if failures else 0

if __name__ == "__main__":
    sys.exit(main())
