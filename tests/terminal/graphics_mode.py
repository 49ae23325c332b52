#!/usr/bin/env python3
"""Terminal test of the graphics view, in a detached tmux session of 80 x 25.

Runs morva (with --screenshot) under a shell that records the terminal
settings before and after, then: selects mode 4 and draws, and checks that
the terminal shows the picture full screen in 24-bit colour with the prompt
on the last line; selects mode 6 (white on black); selects mode 3 and checks
that the text screen is back; selects mode 4 again, draws, and ends the input
with Ctrl-Z while the picture is showing, and checks that the terminal's own
screen and settings come back and the PNG holds the picture with the
console's text painted on it. Then a run that stays in text mode, whose
screenshot is the text screen drawn with the font, and a screenshot path that
cannot be written, refused at start-up with status 2.

Exit status 0 when all is well, 1 on a failure, 77 (skipped) without tmux.
"""
import argparse, os, shutil, struct, subprocess, sys, tempfile, time, zlib

HALF_BLOCK = "\u2580"

def fail(msg, screen=None):
    print("FAIL:", msg)
    if screen is not None:
        print("--- screen"); print(screen)
    sys.exit(1)

class Pane:
    def __init__(self, socket):
        self.base = ["tmux", "-L", socket, "-f", "/dev/null"]

    def tmux(self, *args):
        return subprocess.run(self.base + list(args), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, check=False).stdout.decode("utf-8", "replace")

    def screen(self, escapes=False):
        return self.tmux("capture-pane", "-p", *(["-e"] if escapes else []), "-t", "t")

    def cursor_line(self):
        y, x = (int(v) for v in self.tmux("display", "-p", "-t", "t", "#{cursor_y} #{cursor_x}").split())
        lines = self.screen().split("\n")
        return (lines[y] if y < len(lines) else "").rstrip(), x

    # Types a line once the prompt waits, and returns when the next prompt
    # waits (keys typed while the interpreter works would be thrown away).
    def type(self, text):
        self.wait_prompt()
        self.tmux("send-keys", "-t", "t", "-l", text)
        self.wait("the echo of " + text, lambda s: self.cursor_line()[0] == "> " + text)
        self.tmux("send-keys", "-t", "t", "Enter")
        self.wait_prompt()

    def wait_prompt(self):
        self.wait("a prompt", lambda s: self.cursor_line() == (">", 2))

    def wait(self, what, cond, escapes=False, timeout=15):
        end = time.time() + timeout
        while time.time() < end:
            s = self.screen(escapes)
            if cond(s):
                return s
            time.sleep(0.05)
        fail("timed out waiting for " + what, self.screen(escapes))

def png_pixels(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("not a PNG file")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            if (depth, ctype) != (8, 2):
                fail("PNG is not 8-bit RGB")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b, c = prev[i], prev[i - 3] if i >= 3 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[3 * x:3 * x + 3]) for x in range(width)])
        prev = line
    return width, height, rows

def picture_showing(s):
    return HALF_BLOCK in s or "48;2;" in s

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--morva", required=True)
    a = ap.parse_args()
    if shutil.which("tmux") is None:
        print("skip: tmux is not installed")
        return 77
    morva = os.path.abspath(a.morva)
    with tempfile.TemporaryDirectory() as d:
        socket = "morva-gfx-%d" % os.getpid()
        pane = Pane(socket)
        shot = os.path.join(d, "shot.png")
        script = ('s1=$(stty -g); "%s" --screenshot "%s"; rc=$?; s2=$(stty -g); '
                  '[ "$s1" = "$s2" ] && echo "tty restored"; echo "exit $rc"; sleep 600'
                  % (morva, shot))
        pane.tmux("new-session", "-d", "-x", "80", "-y", "25", "-s", "t", "-c", d, "sh", "-c", script)
        try:
            run(pane, shot)
        finally:
            pane.tmux("kill-server")
        text_shot = os.path.join(d, "text.png")
        pane = Pane(socket + "-text")
        pane.tmux("new-session", "-d", "-x", "80", "-y", "25", "-s", "t", "-c", d, "sh", "-c",
                  '"%s" --screenshot "%s"; echo "exit $?"; sleep 600' % (morva, text_shot))
        try:
            run_text(pane, text_shot)
        finally:
            pane.tmux("kill-server")
        unwritable(morva, d)
    print("ok: graphics mode switch and restoration, screenshots")
    return 0

def run_text(pane, shot):
    """Never in a graphics mode: the screenshot is the 80 x 25 text screen."""
    pane.wait("the banner", lambda s: "MORVA version 1.6" in s and "\n>" in s)
    pane.type("(PRINC (QUOTE HELLO))")
    pane.tmux("send-keys", "-t", "t", "C-z")
    pane.wait("the end of the program", lambda s: "exit 0" in s)
    width, height, rows = png_pixels(shot)
    if (width, height) != (640, 200):
        fail("text screenshot is %d x %d" % (width, height))
    grey = (170, 170, 170)
    lit = [(x, y) for y, r in enumerate(rows) for x, p in enumerate(r) if p != (0, 0, 0)]
    if [p for p in lit if rows[p[1]][p[0]] != grey]:
        fail("text screenshot has colours other than light grey on black")
    # Row 0 is the banner (about 74 characters), row 2 "HELLOHELLO".
    banner = [x for x, y in lit if y < 8]
    hello = [x for x, y in lit if 16 <= y < 24]
    if not banner or max(banner) < 70 * 8 or not hello or max(hello) >= 10 * 8:
        fail("the text rows are not where the screen has them")

def unwritable(morva, d):
    """A screenshot path that cannot be written is refused at start-up."""
    r = subprocess.run([morva, "--screenshot", os.path.join(d, "no-such-dir", "x.png")],
                       input=b"(PRINC 1)", capture_output=True)
    if r.returncode != 2 or b"cannot write screenshot" not in r.stderr or b"MORVA" in r.stdout:
        fail("unwritable screenshot path: status %d, %r" % (r.returncode, r.stderr))

def run(pane, shot):
    pane.wait("the banner", lambda s: "MORVA version 1.6" in s and "\n>" in s)

    # Mode 4, palette 1 on blue, a circle: the picture replaces the text.
    pane.type("(MODE 4)")
    pane.type("(COLORS 67 1 1)")
    pane.type("(CIRCLE 160 100 50)")
    s = pane.wait("the mode-4 picture",
                  lambda s: "38;2;0;170;170m" in s or "48;2;0;170;170m" in s, escapes=True)
    if "48;2;0;0;170m" not in s or HALF_BLOCK not in s:
        fail("no blue background or no half blocks in the picture", s)
    plain = pane.screen()
    lines = plain.split("\n")
    if "MORVA version" in plain:
        fail("the text screen still shows under the picture", plain)
    if not lines[24].startswith(">"):
        fail("the last line does not show the prompt", plain)

    # Mode 6: one white foreground on black.
    pane.type("(MODE 6)")
    pane.type("(LINE 0 0 639 199)")
    pane.wait("the mode-6 picture", lambda s: "38;2;255;255;255m" in s or "48;2;255;255;255m" in s,
              escapes=True)

    # Mode 3: the text screen, cleared by the mode set, with the prompt.
    pane.type("(MODE 3)")
    s = pane.wait("the text screen", lambda s: not picture_showing(s) and s.startswith("NIL\n>"),
                  escapes=True)

    # Back to a picture, then the end of input while it shows.
    pane.type("(MODE 4)")
    pane.type("(COLORS 82 0 1)")
    pane.type("(POINT 0 0)")
    pane.wait("the second picture", lambda s: "48;2;0;0;170m" in s, escapes=True)
    pane.tmux("send-keys", "-t", "t", "C-z")
    s = pane.wait("the end of the program", lambda s: "exit 0" in s, escapes=True)
    if picture_showing(s):
        fail("the picture is still on the terminal after exit", s)
    plain = pane.screen()
    if "tty restored" not in plain:
        fail("the terminal settings were not restored", plain)
    if "MORVA version 1.6" not in plain:
        fail("the terminal's own screen did not come back", plain)

    width, height, rows = png_pixels(shot)
    if (width, height) != (320, 200):
        fail("screenshot is %d x %d" % (width, height))
    if rows[199][0] != (170, 0, 0) or rows[199][1] != (0, 0, 170) or rows[0][0] != (0, 0, 170):
        fail("screenshot pixels: %r %r %r" % (rows[199][0], rows[199][1], rows[0][0]))
    # The text the console wrote in mode 4 is painted too, in colour 3 of
    # palette 0 (brown): "NIL" and the prompts with the lines typed, in the
    # top rows of 8 x 8 cells; the rest is the background and the point.
    brown = (170, 85, 0)
    others = [(x, y) for y, r in enumerate(rows) for x, p in enumerate(r) if p != (0, 0, 170)]
    if [p for p in others if rows[p[1]][p[0]] not in (brown, (170, 0, 0))]:
        fail("screenshot has pixels in colours other than the text's and the point's")
    text = [p for p in others if rows[p[1]][p[0]] == brown]
    if not text or max(y for x, y in text) >= 6 * 8:
        fail("the console text is not in the top rows of the screenshot: %d pixels" % len(text))
    for row in range(3):  # NIL, > (COLORS 82 0 1), > (POINT 0 0)
        if not [p for p in text if row * 8 <= p[1] < row * 8 + 8]:
            fail("text row %d is missing from the screenshot" % row)

if __name__ == "__main__":
    sys.exit(main())
