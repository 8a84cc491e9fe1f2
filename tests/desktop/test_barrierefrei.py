#!/usr/bin/python3
"""The program as a screen reader meets it: names, values and descriptions
read through the accessibility bus (AT-SPI), keys typed through the X server.
Run inside xsitzung.py --atspi with the program's path as argument."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WARTEZEIT = 15.0
fehler = []
# Notifications that appeared, as a screen reader hears of them: (role, name).
angesagt = []


def ansage_gehoert(ereignis):
    if ereignis.detail1 == 1:
        angesagt.append((ereignis.source.getRoleName(), ereignis.source.name))


def warte(bedingung, was):
    ende = time.monotonic() + WARTEZEIT
    while time.monotonic() < ende:
        # Events from the bus arrive through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            wert = bedingung()
        except Exception:  # the tree changes under us while it is built
            wert = None
        if wert:
            return wert
        time.sleep(0.05)
    raise AssertionError(f"timed out: {was}")


def pruefe(ok, was):
    print(("ok    " if ok else "FEHLER") + " " + was, flush=True)
    if not ok:
        fehler.append(was)


def knoten(wurzel):
    yield wurzel
    for kind in wurzel:
        if kind is not None:
            yield from knoten(kind)


def sichtbar(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def finde(wurzel, rolle, name=None, nur_sichtbar=True):
    for o in knoten(wurzel):
        if o.getRoleName() == rolle and (name is None or o.name == name) and (not nur_sichtbar or sichtbar(o)):
            return o
    return None


def programm():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "qavo" and a.childCount:
            return a
    return None


def aktion(o):
    o.queryAction().doAction(0)


def tasten(*tasten_):
    subprocess.run(["xdotool", "key", "--delay", "30", *tasten_], check=True)


def wert(spin):
    return spin.queryValue().currentValue


def text(o):
    t = o.queryText()
    return t.getText(0, t.characterCount)


SPIN = ["Zähler der Steigung", "Nenner der Steigung", "Zähler des y-Abschnitts", "Nenner des y-Abschnitts"]
OHNE_NAMEN = {"filler", "scroll bar", "separator", "menu bar", "popup menu", "application"}


def unbenannte(fenster):
    # An empty label says nothing and is passed over; a picture needs a name.
    return [f"{o.getRoleName()} in {o.parent.name!r}" for o in knoten(fenster)
            if sichtbar(o) and o.getRoleName() not in OHNE_NAMEN and not o.name.strip()
            and (o.getRoleName() != "label" or bild(o))]


def bild(o):
    try:
        return o.queryImage().getImageSize()[0] > 0
    except NotImplementedError:
        return False


def fokus(wurzel):
    for o in knoten(wurzel):
        if o.getRoleName() in ("spin button", "push button") and o.getState().contains(pyatspi.STATE_FOCUSED):
            return o
    return None


def main():
    pyatspi.Registry.registerEventListener(ansage_gehoert, "object:state-changed:showing")
    prozess = subprocess.Popen([sys.argv[1]])
    try:
        app = warte(programm, "the program on the accessibility bus")
        box = warte(lambda: finde(app, "dialog", "Info zum Programm"), "the information box")
        pruefe(not unbenannte(box), f"every control of the information box is named {unbenannte(box)}")
        aktion(warte(lambda: finde(box, "push button", "OK"), "OK"))
        haupt = warte(lambda: finde(app, "frame", "Qavo - lineare Funktionen"), "the main window")
        warte(lambda: not sichtbar(box), "the information box closed")

        # The learning sequence: the four spin edits and the plot.
        aktion(warte(lambda: finde(haupt, "menu item", "Lernsequenz starten"), "menu entry"))
        spins = [warte(lambda n=n: finde(haupt, "spin button", n), n) for n in SPIN]
        for s in spins:
            s.queryEditableText().setTextContents("")
        for s, neu in zip(spins, ["3", "4", "-5", "2"]):
            s.queryEditableText().setTextContents(neu)
        for s, neu in zip(spins, [3, 4, -5, 2]):
            warte(lambda s=s, neu=neu: text(s) == str(neu), f"{s.name} shows {neu}")
            pruefe(wert(s) == neu, f"{s.name}: value interface {wert(s)}, text {text(s)!r}")
        pruefe(spins[0].queryValue().minimumValue < -2e9 and spins[0].queryValue().maximumValue > 2e9,
               "an unbounded spin edit reports the 32-bit range")
        plot = warte(lambda: finde(haupt, "filler", "Koordinatensystem"), "the plot")
        warte(lambda: "y = 0.75·x - 2.5" in plot.description, "the plot describes its line")
        pruefe(True, f"plot: {plot.description!r}")
        pruefe(not unbenannte(haupt), f"every control of the learning sequence is named {unbenannte(haupt)}")
        einheiten = warte(lambda: finde(haupt, "menu item", "Einheitengröße ", nur_sichtbar=False), "entry")
        aktion(einheiten)
        exgr = warte(lambda: finde(haupt, "spin button", "Einheitengröße der x-Achse in Pixeln"), "exgr")
        pruefe(exgr.queryValue().minimumValue == 5 and exgr.queryValue().maximumValue == 160,
               "the unit size reports its range 5 to 160")
        pruefe(wert(exgr) == int(text(exgr)), f"unit size: value {wert(exgr)}, text {text(exgr)!r}")

        # A practice task: tab order through the equation, Enter checks.
        aktion(finde(haupt, "menu item", "Punkt + Steigung   -->   Gleichung", nur_sichtbar=False))
        pruefen = warte(lambda: finde(haupt, "push button", "überprüfen"), "the check button")
        spins = [warte(lambda n=n: finde(haupt, "spin button", n), n) for n in SPIN]
        pruefe(not unbenannte(haupt), f"every control of the task is named {unbenannte(haupt)}")
        spins[0].queryComponent().grabFocus()
        warte(lambda: spins[0].getState().contains(pyatspi.STATE_FOCUSED), "focus in the first spin edit")
        folge = [spins[0].name]
        for _ in range(4):
            tasten("Tab")
            vorher = folge[-1]
            neu = warte(lambda: fokus(haupt) is not None and fokus(haupt).name != vorher and fokus(haupt),
                        "the next focused control")
            folge.append(neu.name)
        pruefe(folge == SPIN + ["überprüfen"], f"tab order {folge}")
        for s in spins:
            s.queryEditableText().setTextContents("7")
        spins[0].queryComponent().grabFocus()
        warte(lambda: spins[0].getState().contains(pyatspi.STATE_FOCUSED), "focus back in the first spin edit")
        del angesagt[:]
        tasten("Return")
        urteil = warte(lambda: next((o for o in knoten(haupt) if o.getRoleName() == "label" and sichtbar(o)
                                     and ("richtig" in o.name or "falsch" in o.name)), None),
                       "a verdict after Enter")
        pruefe(not sichtbar(pruefen), f"Enter checked the answer: {urteil.name!r}")
        gehoert = warte(lambda: [a for a in angesagt if a[0] == "notification"], "the verdict announced")
        pruefe(len(gehoert) == 1 and gehoert[0][1].startswith(urteil.name.strip()), f"announced: {gehoert}")

        # The test: its offer, a scored task, the dialog between tasks, the
        # result dialog and the evaluation.
        aktion(warte(lambda: finde(haupt, "push button", "Lösung zeigen"), "Lösung zeigen"))
        aktion(warte(lambda: finde(haupt, "push button", "Ende"), "Ende"))
        # A button's action clicks it a moment later: the menu is free once it is enabled.
        aktion(warte(lambda: (lambda e: e if e and e.getState().contains(pyatspi.STATE_ENABLED) else None)(
            finde(haupt, "menu item", "Lernerfolgskontrolle", nur_sichtbar=False)), "the menu entry enabled"))
        aktion(warte(lambda: finde(haupt, "push button", "Lernerfolgskontrolle starten"), "the offer"))
        pruefe(not unbenannte(haupt), f"every control of the offer is named {unbenannte(haupt)}")
        knopf = warte(lambda: finde(haupt, "push button", "Bewerten") or finde(haupt, "push button", "Ja"),
                      "a test task")
        pruefe(not unbenannte(haupt), f"every control of a test task is named {unbenannte(haupt)}")
        # The task announces itself as it opens, on a busy machine after its
        # button is there: what counts below is only what scoring announces.
        warte(lambda: any(a[0] == "notification" and a[1].startswith("Aufgabe 1 von 12") for a in angesagt),
              "the first task announced")
        del angesagt[:]
        aktion(knopf)
        gehoert = warte(lambda: [a for a in angesagt if a[0] == "notification"], "the scored verdict announced")
        pruefe(len(gehoert) == 1 and "Punkten" in gehoert[0][1], f"announced in the test: {gehoert}")
        zwischen = warte(lambda: next((d for d in app if d is not None and sichtbar(d)
                                       and finde(d, "push button", "nächste Aufgabe")), None),
                         "the dialog between tasks")
        pruefe(not unbenannte(zwischen), f"every control between tasks is named {unbenannte(zwischen)}")
        pruefe(zwischen.name == "Lernerfolgskontrolle", f"the dialog between tasks is called {zwischen.name!r}")
        # The other eleven tasks answered as they come, to reach the result.
        for nr in range(2, 13):
            aktion(warte(lambda: finde(zwischen, "push button", "nächste Aufgabe"), "nächste Aufgabe"))
            warte(lambda: not sichtbar(zwischen), f"the dialog before task {nr} closed")
            aktion(warte(lambda: finde(haupt, "push button", "Bewerten") or finde(haupt, "push button", "Ja"),
                         f"test task {nr}"))
            if nr < 12:
                warte(lambda: sichtbar(zwischen), f"the dialog after task {nr}")
        ergebnis = warte(lambda: next((d for d in app if d is not None and sichtbar(d)
                                       and d.name == "Ergebnis der Lernerfolgskontrolle"), None),
                         "the result dialog")
        pruefe(not unbenannte(ergebnis), f"every control of the result dialog is named {unbenannte(ergebnis)}")
        aktion(warte(lambda: finde(ergebnis, "push button", "Auswertung zeigen"), "Auswertung zeigen"))
        warte(lambda: finde(haupt, "push button", "Schließen"), "the evaluation")
        pruefe(not unbenannte(haupt), f"every control of the evaluation is named {unbenannte(haupt)}")
    finally:
        prozess.terminate()
        prozess.wait()
    print(f"{0 if fehler else 1} passed, {len(fehler)} failed")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
