#!/usr/bin/env python3
"""End-to-end tests of the console on a real terminal: morva runs in a tmux
pane (a private tmux server), keys are sent with send-keys and the screen is
read back with capture-pane.

    console_tmux.py --morva PATH [case-name ...]

Exits 77 (skipped) when tmux is not installed.
"""
import argparse, os, re, shutil, subprocess, sys, tempfile, time

SOCKET_BASE = "morva-console-test-%d" % os.getpid()
SOCKET = SOCKET_BASE
WIDTH, HEIGHT = 100, 30


def tmux(*args, check=True):
    r = subprocess.run(["tmux", "-L", SOCKET, *args], capture_output=True, text=True)
    if check and r.returncode != 0:
        raise RuntimeError("tmux %s: %s" % (" ".join(args), r.stderr.strip()))
    return r.stdout


class Pane:
    count = 0

    def __init__(self, command, cwd):
        global SOCKET
        Pane.count += 1
        SOCKET = "%s-%d" % (SOCKET_BASE, Pane.count)  # a fresh server for every case
        tmux("new-session", "-d", "-s", "t", "-x", str(WIDTH), "-y", str(HEIGHT), "-c", cwd,
             "env TERM=xterm-256color LANG=C.UTF-8 " + command)
        tmux("set-option", "-t", "t", "remain-on-exit", "on")
        tmux("set-option", "-s", "escape-time", "0")

    def keys(self, *keys):
        tmux("send-keys", "-t", "t", *keys)

    def text(self, s):
        tmux("send-keys", "-t", "t", "-l", s)

    def screen(self):
        return tmux("capture-pane", "-t", "t", "-p")

    def lines(self):
        return self.screen().split("\n")

    def alternate_screen(self):
        return tmux("display-message", "-t", "t", "-p", "#{alternate_on}").strip() == "1"

    def program_pid(self):
        """The process the pane's shell started (this pane's morva)."""
        shell = tmux("display-message", "-t", "t", "-p", "#{pane_pid}").strip()
        out = subprocess.run(["pgrep", "-P", shell], capture_output=True, text=True).stdout.split()
        return int(out[0]) if out else None

    def dead(self):
        return tmux("display-message", "-t", "t", "-p", "#{pane_dead}").strip() == "1"

    def wait(self, pattern, timeout=15.0):
        """Waits until the screen matches the regular expression."""
        end = time.time() + timeout
        while True:
            s = self.screen()
            if re.search(pattern, s, re.M):
                return s
            if time.time() > end:
                raise AssertionError("timed out waiting for %r; screen:\n%s" % (pattern, s))
            time.sleep(0.05)

    def wait_dead(self, timeout=15.0):
        end = time.time() + timeout
        while not self.dead():
            if time.time() > end:
                raise AssertionError("program did not end; screen:\n" + self.screen())
            time.sleep(0.05)

    def close(self):
        tmux("kill-server", check=False)


def expect(cond, message, pane):
    if not cond:
        raise AssertionError(message + "; screen:\n" + pane.screen())


# ---- cases ---------------------------------------------------------------------

def case_typing_and_editing(p, d):
    p.wait(r"^> ?$")
    p.text("(cons 1 2x")
    p.keys("BSpace")
    p.text(")")
    p.keys("Enter")
    s = p.wait(r"^\(1 \. 2\)$")
    expect("> (cons 1 2)\n" in s, "the erased character is gone from the line", p)
    # A tab echoes blanks to the next multiple of 8; backspace erases them all.
    p.text("(cons")
    p.keys("Tab")
    p.keys("BSpace")
    p.text(" 3 4)")
    p.keys("Enter")
    s = p.wait(r"^\(3 \. 4\)$")
    expect("> (cons 3 4)\n" in s, "a tab is erased back to where it began", p)
    # Ctrl-Z with text on the line: the text is dropped and the input ends.
    p.text("(cons 5")
    p.keys("C-z")
    p.wait_dead()
    expect(not p.alternate_screen(), "normal screen after the end", p)
    expect(re.search(r"^> \(cons 5\n", p.screen(), re.M), "the dropped text stays shown", p)


def case_ctrl_c_ends_an_endless_loop(p, d):
    p.wait(r"^> ?$")
    p.text("(prog () again (go again))")
    p.keys("Enter")
    time.sleep(0.5)
    p.keys("C-c")
    p.wait(r"^\[ back to the top level \]\n> ?$")
    p.text("(cons 'after 'loop)")
    p.keys("Enter")
    p.wait(r"^\(AFTER \. LOOP\)$")


def case_ctrl_b_breaks_and_continue_resumes(p, d):
    p.wait(r"^> ?$")
    p.text("(prog () again (go again))")
    p.keys("Enter")
    time.sleep(0.3)
    p.keys("C-b")
    p.wait(r"^break: BREAK\n1:> ?$")
    p.text("(continue)")
    p.keys("Enter")
    p.wait(r"^\[ continue from break loop \]$")
    time.sleep(0.3)
    p.keys("C-c")
    p.wait(r"^\[ back to the top level \]\n> ?$")


def case_framed_box_with_code_page_437(p, d):
    s = p.wait(r"╚═+╝")
    lines = p.lines()
    expect(lines[2] == "     ╔══════════╗", "top edge at row 2, column 5", p)
    expect(lines[3] == "     ║  MORVA   ║", "sides and the text in between", p)
    expect(lines[4] == "     ╚══════════╝", "bottom edge", p)
    expect(p.alternate_screen(), "the screen built-ins switch to the full-screen view", p)
    # The inverse text of the box's title line.
    attrs = tmux("capture-pane", "-t", "t", "-p", "-e")
    expect("\x1b[7m" in attrs, "SET-INVERSE shows inverse text", p)
    p.text("(exit)")
    p.keys("Enter")
    p.wait_dead()
    expect(not p.alternate_screen(), "the terminal's own screen is back", p)


BOX = """(clear)
(set-cursor 2 5)
(write-char 201) (dotimes (i 10) (write-char 205)) (write-char 187)
(set-cursor 3 5)
(write-char 186) (set-inverse t) (princ "  MORVA   ") (set-inverse nil) (write-char 186)
(set-cursor 4 5)
(write-char 200) (dotimes (i 10) (write-char 205)) (write-char 188)
(set-cursor 8 0)
"""


def case_terminal_restored_after_exit(p, d):
    p.wait(r"^\$ ?$")
    p.text("stty -a > before; ./morva; stty -a > after; echo done")
    p.keys("Enter")
    p.wait(r"^> ?$")
    p.text("(set-cursor 3 3)")
    p.keys("Enter")
    p.wait(r"^   NIL$")
    expect(p.alternate_screen(), "full-screen view after SET-CURSOR", p)
    p.text("(exit)")
    p.keys("Enter")
    p.wait(r"^done$")
    expect(not p.alternate_screen(), "normal screen after EXIT", p)
    before = open(os.path.join(d, "before")).read()
    after = open(os.path.join(d, "after")).read()
    expect(before == after, "terminal settings as before:\n%s\n%s" % (before, after), p)


def case_killed_in_raw_mode_restores_the_terminal(p, d):
    p.wait(r"^\$ ?$")
    p.text("stty -a > before; ./morva; stty -a > after; echo done")
    p.keys("Enter")
    p.wait(r"^> ?$")
    p.text("(clear)")
    p.keys("Enter")
    p.wait(r"^NIL$")
    pid = p.program_pid()
    expect(pid, "the program's process", p)
    os.kill(pid, 15)
    p.wait(r"^done$")
    expect(not p.alternate_screen(), "normal screen after SIGTERM", p)
    expect(open(os.path.join(d, "before")).read() == open(os.path.join(d, "after")).read(),
           "terminal settings as before SIGTERM", p)


def case_stopped_and_continued(p, d):
    p.wait(r"^\$ ?$")
    p.text("./morva")
    p.keys("Enter")
    p.wait(r"^> ?$")
    p.text("(set-cursor 4 4)")
    p.keys("Enter")
    p.wait(r"^    NIL$")
    pid = p.program_pid()
    expect(pid, "the program's process", p)
    os.kill(pid, 20)  # SIGTSTP
    p.wait(r"Stopped")
    expect(not p.alternate_screen(), "the shell's screen while stopped", p)
    p.text("fg")
    p.keys("Enter")
    end = time.time() + 15
    while not p.alternate_screen():  # continued: the full-screen view comes back
        expect(time.time() < end, "the full-screen view is back", p)
        time.sleep(0.05)
    p.text("(cons 1 2)")
    p.keys("Enter")
    s = p.wait(r"^\(1 \. 2\)$")
    expect(re.search(r"^    NIL\n> \(cons 1 2\)$", s, re.M), "the screen repainted as it was", p)


def case_bad_input_and_resize(p, d):
    p.wait(r"^> ?$")
    p.text("(set-cursor 2 0)")
    p.keys("Enter")
    p.wait(r"^NIL$")
    # Unknown, private and cut-short sequences between ordinary keys.
    p.text("(cons")
    p.text("\x1b[99~\x1b[?1;2c\x1b[<0;3;4M")
    # A command string (a terminal's answer) and a modifier out of range.
    p.text("\x1b]11;rgb:0000/0000/0000\x07\x1b]0;x\x1b\\\x1b[1;100000A")
    p.text(" 7")
    p.text("\x1b[")  # cut short by a pause (the console waits 50 ms)
    time.sleep(1.0)
    p.text(" 8)")
    tmux("resize-window", "-t", "t", "-x", "70", "-y", "20")
    time.sleep(0.2)
    tmux("resize-window", "-t", "t", "-x", str(WIDTH), "-y", str(HEIGHT))
    p.keys("Enter")
    s = p.wait(r"^\(7 \. 8\)$")
    expect(re.search(r"^> \(cons 7 8\)$", s, re.M), "the line is intact", p)


def case_paste_is_typed_line_by_line(p, d):
    p.wait(r"^> ?$")
    # Pasted in one piece: each line is read at its own prompt, none of it
    # taken by the break-key poll while the lines before it are evaluated.
    tmux("set-buffer", "-b", "code", "(dotimes (i 20000) i)\n(defun p1 (x)\n  (* x 2))\n(p1 21)\n")
    tmux("paste-buffer", "-p", "-r", "-b", "code", "-t", "t")
    s = p.wait(r"^42$")
    expect("> (dotimes (i 20000) i)\nNIL\n> (defun p1 (x)\n1>   (* x 2))\nP1\n> (p1 21)\n42\n" in s,
           "every pasted line shown at its prompt", p)
    # Keys typed while a pasted line computes are still thrown away.
    tmux("set-buffer", "-b", "loop", "(prog () again (go again))\r")
    tmux("paste-buffer", "-p", "-b", "loop", "-t", "t")
    time.sleep(0.3)
    p.text("zzz")
    time.sleep(0.3)
    p.keys("C-c")
    s = p.wait(r"^> \(prog \(\) again \(go again\)\)\n\n\[ back to the top level \]\n> ?$")
    expect("zzz" not in s, "typed-ahead keys dropped", p)


def case_edit_keys_and_history(p, d):
    p.wait(r"^> ?$")
    p.text("((cons 1 3x)")
    p.keys("Left", "BSpace", "BSpace")
    p.text("2")
    p.keys("Home", "DC", "End", "Enter")
    s = p.wait(r"^\(1 \. 2\)$")
    expect(re.search(r"^> \(cons 1 2\)$", s, re.M), "the edited line as the screen shows it", p)
    # Ctrl-A, Ctrl-K, Ctrl-W, and the history.
    p.text("(car '(a b)) junk")
    p.keys("C-w", "BSpace", "Enter")
    p.wait(r"^A$")
    p.keys("Up", "Up")
    p.wait(r"^> \(cons 1 2\)$")
    p.keys("Enter")
    p.wait(r"^\(1 \. 2\)\n> ?$")
    p.keys("C-z")
    # The next run finds the lines in the history file.
    p.wait(r"^second run$")
    p.keys("Up")
    p.wait(r"^> \(cons 1 2\)$")
    p.keys("C-a", "C-k")
    p.text("(+ 40 2)")
    p.keys("Enter")
    p.wait(r"^42$")
    p.keys("C-z")
    p.wait(r"^done$")
    lines = open(os.path.join(d, ".morva_history")).read().split("\n")
    expect(lines == ["(cons 1 2)", "(car '(a b))", "(cons 1 2)", "(+ 40 2)", ""],
           "the history file: %r" % lines, p)


def case_redirected_output_keeps_the_terminal_cooked(p, d):
    p.wait(r"^\$ ?$")
    p.text("stty -a > before; ./morva > out.txt; stty -a > after; echo done")
    p.keys("Enter")
    time.sleep(0.5)
    p.text("(cons 1 2)")
    p.keys("Enter")
    time.sleep(0.3)
    p.keys("C-d")
    p.wait(r"^done$")
    out = open(os.path.join(d, "out.txt"), encoding="latin-1").read()
    expect(out.endswith("> (1 . 2)\n> "), "output byte for byte: %r" % out, p)
    expect(open(os.path.join(d, "before")).read() == open(os.path.join(d, "after")).read(),
           "terminal settings untouched", p)


def case_sigint_in_stream_mode(p, d):
    """Standard input a pipe: SIGINT is the Ctrl-C key, during a computation
    and while waiting for input."""
    import signal
    proc = subprocess.Popen([os.path.join(d, "morva")], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, cwd=d)
    proc.stdin.write(b"(prog () again (go again))\n")
    proc.stdin.flush()
    time.sleep(0.5)
    proc.send_signal(signal.SIGINT)
    time.sleep(0.5)
    proc.send_signal(signal.SIGINT)  # now waiting for the next line
    time.sleep(0.5)
    proc.stdin.write(b"(cons 1 2)\n")
    proc.stdin.close()
    out = proc.stdout.read().decode("latin-1")
    proc.wait(timeout=15)
    body = out.split("\n", 1)[1]
    # The newline after the loop's form is still unread when the first SIGINT
    # comes (a pipe has no console line to drop), so it brings one more prompt.
    want = "> \n[ back to the top level ]\n> > \n[ back to the top level ]\n> (1 . 2)\n> "
    if body != want:
        raise AssertionError("stream output %r, expected %r" % (body, want))


CASES = [
    ("typing and editing", case_typing_and_editing, "./morva"),
    ("Ctrl-C ends an endless loop", case_ctrl_c_ends_an_endless_loop, "./morva"),
    ("Ctrl-B breaks, CONTINUE resumes", case_ctrl_b_breaks_and_continue_resumes, "./morva"),
    ("framed box with code page 437", case_framed_box_with_code_page_437, "./morva box.lsp"),
    ("terminal restored after EXIT", case_terminal_restored_after_exit, "sh"),
    ("killed in raw mode restores the terminal", case_killed_in_raw_mode_restores_the_terminal, "sh"),
    ("stopped and continued", case_stopped_and_continued, "bash --norc --noprofile"),
    ("bad input and resize", case_bad_input_and_resize, "./morva"),
    ("paste is typed line by line", case_paste_is_typed_line_by_line, "./morva"),
    ("--edit keys and history", case_edit_keys_and_history,
     "sh -c 'HOME=$PWD ./morva --edit; echo second run; HOME=$PWD ./morva --edit; echo done; sleep 60'"),
    ("redirected output keeps the terminal cooked", case_redirected_output_keeps_the_terminal_cooked, "sh"),
    ("SIGINT in stream mode", case_sigint_in_stream_mode, None),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--morva", required=True)
    ap.add_argument("names", nargs="*")
    args = ap.parse_args()
    if shutil.which("tmux") is None:
        print("SKIPPED: tmux is not installed; the terminal tests need it")
        return 77
    morva = os.path.abspath(args.morva)
    passed = failed = 0
    for name, fn, command in CASES:
        if args.names and not any(n in name for n in args.names):
            continue
        with tempfile.TemporaryDirectory() as d:
            os.symlink(morva, os.path.join(d, "morva"))
            with open(os.path.join(d, "box.lsp"), "wb") as f:
                f.write(BOX.encode("latin-1"))
            env_prompt = "PS1='$ ' " if command and command.split()[0] in ("sh", "bash") else ""
            pane = None
            if command:
                pane = Pane(env_prompt + command, d)
            try:
                fn(pane, d)
                print("ok:", name)
                passed += 1
            except Exception as e:  # a failed case: report it, go on with the next
                print("FAIL:", name)
                print(e)
                failed += 1
            finally:
                if pane:
                    pane.close()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
