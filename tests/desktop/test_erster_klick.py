#!/usr/bin/python3
"""The first click after the information box, the way a learner does it: the
real program started fresh on a desktop of its own each time, Return closes
the box, the pointer travels to "Hilfe" and clicks once; the menu must open.

    test_erster_klick.py QAVO XSITZUNG          all ways, a fresh desktop each
    test_erster_klick.py --versuch WEG QAVO     one try, inside xsitzung.py --atspi

The menu counts as open when the program maps a pop-up (override-redirect)
window; that is the X server's own answer, independent of the program.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

WARTEZEIT = 10.0
VERSUCHE_JE_WEG = 8
# A try's exit code for lost input; any other failure of a try (an uncaught
# exception exits with 1) is one of the tools.
VERLOREN = 10

# How the pointer gets to the menu entry: where it rests while the box is
# open, and in how many motion events it travels to the entry afterwards
# (0: it already rests there and only clicks).
WEGE = {
    "in_der_box_sprung": ("box", 1),
    "in_der_box_weg": ("box", 24),
    "ausserhalb_weg": ("ecke", 24),
    "auf_dem_eintrag": ("eintrag", 0),
}


def warte(bedingung, was, zeit=WARTEZEIT):
    ende = time.monotonic() + zeit
    while time.monotonic() < ende:
        try:
            wert = bedingung()
        except Exception:  # the accessibility tree changes while it is built
            wert = None
        if wert:
            return wert
        time.sleep(0.02)
    raise TimeoutError(was)


def x(*argumente):
    r = subprocess.run(["xdotool", *argumente], capture_output=True, text=True)
    return r.stdout.strip() if r.returncode == 0 else ""


def knoten(wurzel):
    yield wurzel
    for kind in wurzel:
        if kind is not None:
            yield from knoten(kind)


def eintrag_hilfe():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "qavo":
            for o in knoten(a):
                if o.getRoleName() == "menu item" and o.name == "Hilfe":
                    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    if e.width > 0:
                        return e.x + e.width // 2, e.y + e.height // 2
    return None


def fenster_mit_titel(titel):
    return x("search", "--onlyvisible", "--name", "^" + re.escape(titel) + "$").split()


def offene_popups(pid):
    popups = []
    for w in x("search", "--onlyvisible", "--pid", str(pid)).split():
        info = subprocess.run(["xwininfo", "-id", w], capture_output=True, text=True).stdout
        if "Override Redirect State: yes" in info:
            popups.append(w)
    return popups


def zeiger_nach(ziel, schritte):
    sx, sy = (int(v) for v in re.findall(r"[xy]:(\d+)", x("getmouselocation"))[:2])
    for k in range(1, schritte + 1):
        x("mousemove", str(sx + (ziel[0] - sx) * k // schritte), str(sy + (ziel[1] - sy) * k // schritte))


def ein_versuch(weg, qavo):
    start, schritte = WEGE[weg]
    programm = subprocess.Popen([qavo], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        box = warte(lambda: fenster_mit_titel("Info zum Programm"), "information box")[0]
        ziel = warte(eintrag_hilfe, "menu entry Hilfe on the screen")
        if start == "box":
            g = x("getwindowgeometry", box)
            bx, by = (int(v) for v in re.search(r"Position: (\d+),(\d+)", g).groups())
            x("mousemove", str(bx + 40), str(by + 40))
        elif start == "ecke":
            x("mousemove", "2", "2")
        else:
            x("mousemove", str(ziel[0]), str(ziel[1]))
        # The learner reads the box first: it holds the keyboard focus. (A key
        # within a few ms of the box's first focus can be lost at start-up, as
        # openbox briefly focuses the main window, mapped after the box; the
        # lookups above take far longer than that.)
        warte(lambda: x("getwindowfocus") == box, "information box focused")
        x("key", "Return")
        try:
            warte(lambda: not fenster_mit_titel("Info zum Programm"), "information box closed", 3.0)
        except TimeoutError:
            print("Return did not close the information box", flush=True)
            return 1
        zeiger_nach(ziel, schritte)
        x("click", "1")
        try:
            warte(lambda: offene_popups(programm.pid), "menu open", 3.0)
        except TimeoutError:
            print("first click lost: no menu open", flush=True)
            return 1
        return 0
    finally:
        programm.terminate()
        programm.wait()


def main():
    if sys.argv[1:2] == ["--versuch"]:
        try:
            return VERLOREN if ein_versuch(sys.argv[2], sys.argv[3]) else 0
        except TimeoutError as e:
            print(f"no try: {e} timed out", flush=True)
            return 2
    qavo, sitzung = sys.argv[1], sys.argv[2]
    verloren, versuche = [], 0
    for weg in WEGE:
        for i in range(VERSUCHE_JE_WEG):
            # A try the tools could not make (a desktop that did not come up,
            # a window gone while xdotool asked for it) says nothing about the
            # program: it is made again, a few times at most.
            for _ in range(3):
                r = subprocess.run([sys.executable, sitzung, "--atspi", "--", sys.executable,
                                    os.path.abspath(__file__), "--versuch", weg, qavo]).returncode
                if r in (0, VERLOREN):
                    break
                print(f"{weg} try {i}: could not be made (exit {r}), made again", flush=True)
            else:
                return 1
            versuche += 1
            if r == VERLOREN:
                verloren.append(f"{weg} try {i}")
                print(f"{weg} try {i}: input lost", flush=True)
    print(f"input lost in {len(verloren)} of {versuche} tries", flush=True)
    return 1 if verloren else 0


if __name__ == "__main__":
    sys.exit(main())
