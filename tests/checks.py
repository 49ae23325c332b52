"""The bookkeeping of the Python test scripts: each check prints "ok: NAME"
or "FAIL: NAME" (and its detail), and status() is the exit status of the
script, 1 when any check failed."""

failures = []


def check(name, cond, detail=""):
    print(("ok: " if cond else "FAIL: ") + name)
    if not cond:
        failures.append(name)
        if detail:
            print(detail)


def status():
    return 1 if failures else 0
