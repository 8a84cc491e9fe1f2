#!/usr/bin/python3
"""A whole learning-success test by keyboard alone, as a blind learner takes it:
real key presses through the X server, and what a screen reader is told read
through the accessibility bus (AT-SPI): each task announced as it opens, each
verdict, the dialogs' sentences with their numbers, and where the keyboard is.
Run inside xsitzung.py --atspi with the program's path as argument."""
import re
import subprocess
import sys

import pyatspi

from test_barrierefrei import finde, knoten, programm, pruefe, sichtbar, text, warte, wert
import test_barrierefrei as at

# Notifications shown so far, in order, as a screen reader hears them.
gehoert = []


def gehoert_neu(ereignis):
    if ereignis.detail1 == 1 and ereignis.source.getRoleName() == "notification":
        gehoert.append(ereignis.source.name)


def taste(*namen):
    # No --window: the keys go where the keyboard is, as a learner's do.
    subprocess.run(["xdotool", "key", "--delay", "60", *namen], check=True)


# Where the keyboard is, as a screen reader follows it: the last object that
# reported gaining the focus.
zuletzt_fokussiert = [None]


def fokus_neu(ereignis):
    if ereignis.detail1 == 1:
        zuletzt_fokussiert[0] = ereignis.source


def fokus(wurzel):
    o = zuletzt_fokussiert[0]
    try:
        return o if o is not None and sichtbar(o) else None
    except Exception:  # gone meanwhile
        return None


def fokus_auf(fenster, rolle, name, was):
    return warte(lambda: (lambda o: o if o and o.getRoleName() == rolle and o.name == name else None)(
        fokus(fenster)), was)


def tab_bis(fenster, rolle, name, hoechstens):
    """Tab, at most hoechstens times, until the keyboard stands on the named control."""
    for _ in range(hoechstens):
        if fokus(fenster) is not None and fokus(fenster).name == name:
            break
        taste("Tab")
    fokus_auf(fenster, rolle, name, f"Tab reaches {name}")


# How many of them the test has taken in order.
genommen = [0]


def naechste_ansage(anfang, was):
    """The next notification in order, waited for; it must start with anfang."""
    n = genommen[0]
    try:
        warte(lambda: len(gehoert) > n, was)
    except AssertionError:
        print("told so far:", gehoert[-3:], flush=True)
        raise
    genommen[0] = n + 1
    pruefe(gehoert[n].startswith(anfang), f"{was}: {gehoert[n]!r}")
    return gehoert[n]


def dialog(app, name_oder_knopf):
    return warte(lambda: next((d for d in app if d is not None and sichtbar(d)
                               and (d.name == name_oder_knopf or finde(d, "push button", name_oder_knopf))),
                              None), f"the dialog {name_oder_knopf}")


def main():
    pyatspi.Registry.registerEventListener(gehoert_neu, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(fokus_neu, "object:state-changed:focused")
    prozess = subprocess.Popen([sys.argv[1]])
    try:
        app = warte(programm, "the program on the accessibility bus")
        box = warte(lambda: finde(app, "dialog", "Info zum Programm"), "the information box")
        fokus_auf(box, "push button", "OK", "the keyboard on OK")
        taste("Return")
        haupt = warte(lambda: finde(app, "frame", "Qavo - lineare Funktionen"), "the main window")
        warte(lambda: haupt.getState().contains(pyatspi.STATE_ACTIVE), "the main window active")

        # Every part of the window is inside it, none a window of its own.
        rahmen = [o.name for o in knoten(haupt) if o is not haupt and o.getRoleName() == "frame"]
        pruefe(not rahmen, f"no frame inside the main window {rahmen}")

        # F10, then the arrows along the menu bar to "Lernerfolgskontrolle".
        taste("F10")
        fokus_auf(haupt, "menu item", "Lernsequenz starten", "F10: the first menu entry")
        for _ in range(3):
            taste("Right")
        fokus_auf(haupt, "menu item", "Lernerfolgskontrolle", "the arrows reach Lernerfolgskontrolle")
        taste("Return")
        naechste_ansage("Hiermit können Sie jetzt Ihren Lernerfolg überprüfen.", "the introduction told")
        fokus_auf(haupt, "push button", "Lernerfolgskontrolle starten", "the keyboard on the start button")
        taste("space")

        arten = ""
        for nr in range(1, 13):
            satz = naechste_ansage(f"Aufgabe {nr} von 12. ", f"task {nr} told as it opens")
            pruefe("y =" not in satz or "Gleichung: y =" in satz, f"task {nr} tells no answer")
            if "Liegt der Punkt C" in satz:
                arten += "8"
                fokus_auf(haupt, "push button", "Ja", f"task {nr}: the keyboard on Ja")
                taste("space")
            elif "Wie sieht die Gerade" in satz:
                arten += "1"
                # The given equation stands read-only; Enter scores the plot as it is.
                warte(lambda: fokus(haupt) is not None, f"task {nr}: the keyboard in the task")
                taste("Return")
            else:
                arten += "7" if "obigen Geraden" in satz else "4"
                zaehler = fokus_auf(haupt, "spin button", "Zähler der Steigung", f"task {nr}: keyboard in the entry")
                # Typed as a learner writes it: the 0 goes, the minus stays.
                taste("minus", "3", "Tab", "4", "Tab", "minus", "1", "Tab", "2")
                warte(lambda: wert(zaehler) == -3, f"task {nr}: -3 typed")
                b = finde(haupt, "spin button", "Zähler des y-Abschnitts")
                pruefe(wert(zaehler) == -3 and wert(b) == -1,
                       f"task {nr}: typed -3 and -1, read {text(zaehler)!r} and {text(b)!r}")
                taste("Return")
            urteil = naechste_ansage("Da", f"task {nr}: its verdict told")
            pruefe("Punkten )" in urteil, f"task {nr}: the verdict tells the points")
            if nr < 12:
                zwischen = dialog(app, "nächste Aufgabe")
                satzname = "Es ist noch 1 Aufgabe zu bearbeiten." if nr == 11 else \
                    f"Es sind noch {12 - nr} Aufgaben zu bearbeiten."
                pruefe(finde(zwischen, "label", satzname) is not None,
                       f"the dialog after task {nr} reads {satzname!r}")
                fokus_auf(zwischen, "push button", "nächste Aufgabe", f"the keyboard on nächste Aufgabe ({nr})")
                taste("Return")
                warte(lambda: not sichtbar(zwischen), f"the dialog after task {nr} closed")
        pruefe(arten[:2] == "11" and arten[-2:] == "88", f"the kinds in order {arten}")

        ergebnis = dialog(app, "Ergebnis der Lernerfolgskontrolle")
        pruefe(finde(ergebnis, "label", "Sie haben in der zur Verfügung stehenden Zeit 12 Aufgaben bearbeitet")
               is not None, "the result dialog reads its first sentence with 12")
        punkte = [o.name for o in knoten(ergebnis) if o.getRoleName() == "label"
                  and re.fullmatch(r"und dabei \d+ von 52 möglichen Punkten erreicht\.", o.name)]
        pruefe(len(punkte) == 1, f"the result dialog reads its points {punkte}")

        # The evaluation on screen, and back.
        fokus_auf(ergebnis, "push button", "Auswertung zeigen", "the keyboard on Auswertung zeigen")
        taste("space")
        fokus_auf(haupt, "text", "Protokoll", "the keyboard in the protocol")
        tab_bis(haupt, "push button", "Schließen", 3)
        taste("space")

        # Printing: no printer here, so the PDF question; "Nein" by Escape.
        ergebnis = dialog(app, "Ergebnis der Lernerfolgskontrolle")
        fokus_auf(ergebnis, "push button", "Auswertung zeigen", "the result dialog again")
        taste("Tab")
        fokus_auf(ergebnis, "push button", "Auswertung drucken", "Tab to Auswertung drucken")
        taste("space")
        frage = warte(lambda: next((d for d in app if d is not None and sichtbar(d)
                                    and finde(d, "push button", "Ja") and finde(d, "push button", "Nein")),
                                   None), "the PDF question")
        pruefe(fokus(frage) is not None, f"the PDF question has the keyboard: {fokus(frage) and fokus(frage).name}")
        taste("Escape")
        ergebnis = dialog(app, "Ergebnis der Lernerfolgskontrolle")
        fokus_auf(ergebnis, "push button", "Auswertung zeigen", "the result dialog after the question")
        tab_bis(ergebnis, "push button", "Beenden", 4)
        taste("space")
        naechste_ansage("Die Lernerfolgskontrolle ist beendet. Das Menü öffnen Sie mit F10.",
                        "the end told with the way to the menu")
        ort = warte(lambda: fokus(haupt), "the keyboard in the main window")
        pruefe(sichtbar(ort), f"the keyboard stands on something shown: {ort.getRoleName()} {ort.name!r}")
        taste("F10")
        fokus_auf(haupt, "menu item", "Lernsequenz starten", "F10 after the test")
    finally:
        prozess.terminate()
        prozess.wait()
    print(f"{0 if at.fehler else 1} passed, {len(at.fehler)} failed")
    return 1 if at.fehler else 0


if __name__ == "__main__":
    sys.exit(main())
