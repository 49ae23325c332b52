#!/usr/bin/env python3
"""Runs every program of examples/ as a user would and checks what it does:
text output compared with tests/examples/expected/, pictures checked pixel
by pixel through --screenshot, interactive programs driven by scripted keys
(through a pipe, and on a real terminal in tmux when it is installed).

    run_examples.py --morva PATH --examples DIR
"""
import argparse, os, shutil, subprocess, sys, tempfile, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from checks import check, status  # noqa: E402
from png_pixels import read_png, colour_counts

HERE = os.path.dirname(os.path.abspath(__file__))
EXPECTED = os.path.join(HERE, "expected")

BLACK, WHITE6 = (0, 0, 0), (255, 255, 255)
BLUE, CYAN, MAGENTA, GREY = (0, 0, 170), (0, 170, 170), (170, 0, 170), (170, 170, 170)
GREEN, RED, BROWN = (0, 170, 0), (170, 0, 0), (170, 85, 0)


def run(morva, work, args, stdin=b""):
    p = subprocess.run([morva] + args, input=stdin, cwd=work, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=300)
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")

def expected(name):
    with open(os.path.join(EXPECTED, name), encoding="latin-1") as f:
        return f.read()

def text_examples(morva, work):
    for prog in ["lists", "deriv", "shapes", "datafile"]:
        rc, out, err = run(morva, work, ["-q", prog + ".lsp"])
        want = expected(prog + ".out")
        check("%s.lsp prints what it should" % prog, rc == 0 and out == want and not err,
              "--- expected\n%s--- got\n%s%s" % (want, out, err))
    with open(os.path.join(work, "wet-months.dat")) as f:
        written = f.read()
    check("datafile.lsp writes one readable expression per line",
          written == "(JAN 78)\n(AUG 80)\n(OCT 94)\n(NOV 101)\n(DEC 88)\n", written)
    with open(os.path.join(EXPECTED, "doctor.in"), "rb") as f:
        rc, out, err = run(morva, work, ["-q", "doctor.lsp"], f.read())
    want = expected("doctor.out")
    check("doctor.lsp answers a scripted conversation", rc == 0 and out == want and not err,
          "--- expected\n%s--- got\n%s%s" % (want, out, err))

def keys_through_pipe(morva, work):
    # Down, Enter (count), Down, Enter (time of day), Up, Up, Enter (hello),
    # Down three times to Quit, Enter.
    rc, out, err = run(morva, work, ["-q", "menu.lsp"], b"s\rs\rww\rsss\r")
    check("menu.lsp: the chosen entries act, Quit ends",
          rc == 0 and "1 2 3 4 5" in out and "It is MORVA time." in out and "Hello!" in out
          and out.endswith("Goodbye.\n> "), repr(out[-200:]))
    route = b"ddddddssaaaaassswwwddddddddssddddwddwwwdd"
    rc, out, err = run(morva, work, ["-q", "hunt.lsp"], route)
    check("hunt.lsp: a route that finds every treasure wins in 41 moves",
          rc == 0 and out.endswith("You found them all in 41 moves!\n> "), repr(out[-200:]))
    rc, out, err = run(morva, work, ["-q", "hunt.lsp"], b"dwwwq")
    check("hunt.lsp: walls stop the player, q ends the game",
          rc == 0 and "Treasures left: 5   Moves: 1" in out and out.endswith("Come back soon.\n> "),
          repr(out[-200:]))

def keys_on_terminal(morva, work):
    if shutil.which("tmux") is None:
        print("skip: tmux is not installed (menu.lsp on a terminal)")
        return
    sock = "morva-examples-%d" % os.getpid()
    def tmux(*a):
        return subprocess.run(["tmux", "-L", sock] + list(a), capture_output=True,
                              text=True).stdout
    def wait(text, timeout=15):
        end = time.time() + timeout
        while time.time() < end:
            screen = tmux("capture-pane", "-t", "t", "-p", "-e")
            if text in screen:
                return screen
            time.sleep(0.05)
        return tmux("capture-pane", "-t", "t", "-p", "-e")
    tmux("new-session", "-d", "-s", "t", "-x", "100", "-y", "30", "-c", work,
         "env TERM=xterm-256color LANG=C.UTF-8 %s -q menu.lsp" % morva)
    tmux("set-option", "-t", "t", "remain-on-exit", "on")
    def ended(timeout=15):
        end = time.time() + timeout
        while time.time() < end:
            if tmux("display-message", "-t", "t", "-p", "#{pane_dead}").strip() == "1":
                return True
            time.sleep(0.05)
        return False
    try:
        screen = wait("Quit")
        check("menu.lsp on a terminal draws the box in the PC's line characters",
              "\u2554" in screen and "\u2551" in screen and "\u255d" in screen, screen)
        tmux("send-keys", "-t", "t", "Down")
        tmux("send-keys", "-t", "t", "Enter")
        screen = wait("1 2 3 4 5")
        lines = [l for l in screen.split("\n") if "Count to five" in l]
        check("menu.lsp on a terminal: Down moves the inverse bar, Enter acts",
              "1 2 3 4 5" in screen and lines and "\x1b[7m" in lines[0], screen)
        tmux("send-keys", "-t", "t", "Escape")
        wait("Goodbye.")
        plain = tmux("capture-pane", "-t", "t", "-p")
        check("menu.lsp on a terminal: Esc leaves the menu for MORVA's prompt",
              "Goodbye.\n>" in plain, plain)
        tmux("send-keys", "-t", "t", "C-z")
        check("menu.lsp on a terminal: Ctrl-Z at the prompt ends MORVA", ended(),
              tmux("capture-pane", "-t", "t", "-p"))
    finally:
        tmux("kill-server")

def pixel(rows, x, y):
    """The colour at graphics coordinates (x, y): y counts from the bottom."""
    return rows[199 - y][x]

def pictures(morva, work):
    shots = {}
    for prog in ["curve", "circles", "fractal", "chart"]:
        png = os.path.join(work, prog + ".png")
        rc, out, err = run(morva, work, ["-q", "--screenshot", png, prog + ".lsp"])
        ok = rc == 0 and not err and os.path.exists(png)
        check("%s.lsp runs and leaves a screenshot" % prog, ok, out + err)
        if ok:
            shots[prog] = (out, read_png(png))
    if "curve" in shots:
        _, (w, h, rows) = shots["curve"]
        counts = colour_counts(rows)
        check("curve.lsp: mode 6, 640 x 200, black and white only",
              (w, h) == (640, 200) and set(counts) == {BLACK, WHITE6}, str(counts))
        check("curve.lsp: the frame is on all four edges",
              all(pixel(rows, x, 0) == WHITE6 and pixel(rows, x, 199) == WHITE6
                  for x in range(640))
              and all(pixel(rows, 639, y) == WHITE6 for y in range(200)))
        check("curve.lsp: the wave's axis, and the wave at its top near x = 400",
              all(pixel(rows, x, 100) == WHITE6 for x in range(320, 640))
              and any(pixel(rows, x, 179) == WHITE6 for x in range(395, 406))
              and pixel(rows, 480, 150) == BLACK)
    if "circles" in shots:
        _, (w, h, rows) = shots["circles"]
        counts = colour_counts(rows)
        check("circles.lsp: palette 1 on a blue background",
              (w, h) == (320, 200) and set(counts) == {BLUE, CYAN, MAGENTA, GREY}, str(counts))
        check("circles.lsp: the innermost ring (radius 10) is cyan, the next magenta",
              pixel(rows, 170, 100) == CYAN and pixel(rows, 177, 100) == MAGENTA
              and pixel(rows, 160, 100) == BLUE)
        check("circles.lsp: the discs in the corners in the three colours",
              pixel(rows, 25 + 5, 25) == CYAN and pixel(rows, 295 + 5, 25) == MAGENTA
              and pixel(rows, 25 + 5, 175) == GREY)
    if "fractal" in shots:
        _, (w, h, rows) = shots["fractal"]
        counts = colour_counts(rows)
        check("fractal.lsp: palette 0 colours on black",
              set(counts) == {BLACK, GREEN, RED, BROWN}, str(counts))
        check("fractal.lsp: the base line, the apex, and the empty middle",
              all(pixel(rows, x, 5) != BLACK for x in range(10, 311))
              and pixel(rows, 160, 195) != BLACK and pixel(rows, 160, 70) == BLACK)
    if "chart" in shots:
        out, (w, h, rows) = shots["chart"]
        check("chart.lsp: reads the twelve months of the data file",
              out.startswith("months: 12, wettest: 101 mm\n"), out)
        data = [78, 52, 61, 44, 57, 63, 71, 80, 69, 94, 101, 88]
        good = True
        for i, v in enumerate(data):
            x = 14 + 24 * i + 9
            top = 20 + v * 160 // 101
            colour = MAGENTA if v == 101 else CYAN
            good = good and pixel(rows, x, 21) == colour and pixel(rows, x, top) == colour \
                and pixel(rows, x, top + 1) == BLACK and pixel(rows, x + 12, 21) == BLACK
        check("chart.lsp: one bar per month, as high as its value, the wettest in magenta",
              good)

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--morva", required=True)
    ap.add_argument("--examples", required=True)
    a = ap.parse_args()
    morva = os.path.abspath(a.morva)
    with tempfile.TemporaryDirectory() as work:
        for name in os.listdir(a.examples):
            shutil.copy(os.path.join(a.examples, name), work)
        text_examples(morva, work)
        keys_through_pipe(morva, work)
        pictures(morva, work)
        keys_on_terminal(morva, work)
    return status()

if __name__ == "__main__":
    sys.exit(main())
