#pragma once

#include "model/bruch.h"
#include "model/farben.h"

#include <QPoint>

#include <optional>
#include <string_view>

namespace qavo {
struct Loesungsweg;
struct Testbuch;
class Zufall;
namespace plot {
struct Geometrie;
}
namespace ui {
class Leinwand;
}
}  // namespace qavo

namespace qavo::aufgaben {

// How the window lays out an open task.
enum class Ansicht {
    Bild,        // the plot; under it the equation panel left, the task panel right
    Text,        // the task sentence in Edit1; under it the equation panel and the task panel
    TextJaNein,  // the task sentence in Edit1; under it the task panel alone, full width, with "Ja" and
                 // "Nein"
};

// The buttons of the task panel: each value names the ones shown.
enum class Tasten {
    Keine,
    Pruefen,                 // "überprüfen"
    Bewerten,                // "Bewerten", in the test
    NeuerVersuchUndLoesung,  // "neuer Versuch", "Lösung zeigen"
    NeueAufgabeUndEnde,      // "neue Aufgabe", "Ende"
};

// The task panel's lines that carry a verdict: aufgabe and aufgabe_z2.
enum class Zeile { Erste, Zweite };

// What a task sees of the main window: the plot's geometry and line (read
// only, but for a drawn line), the task panel's lines and buttons, the task sentence, the equation panel,
// the plot and the protocol. The main window implements it; a task never
// sees a widget.
class Aufgabenfenster {
public:
    virtual ~Aufgabenfenster() = default;

    // The plot's geometry and the line it draws.
    virtual plot::Geometrie geometrie() const = 0;
    virtual double m_wert() const = 0;
    virtual double b_wert() const = 0;
    // The line the plot draws from now on: m_wert and b_wert.
    virtual void geradeSetzen(double m_wert, double b_wert) = 0;
    virtual Zufall& zufall() = 0;

    // Lays the window out for a new task: the menu bar disabled, the slope
    // triangle off, the unit sizes out of reach, the view a, the follow-up
    // buttons hidden, an announced verdict withdrawn.
    virtual void aufgabeOeffnen(Ansicht a) = 0;
    // The task panel's three lines as a question: silver, from the left. An
    // announced verdict is withdrawn.
    virtual void zeilenZeigen(std::string_view z1, std::string_view z2, std::string_view z3) = 0;
    // A verdict in one line, on its colour and centred, the other two lines
    // empty; ansagen tells it to a screen reader, with the button that has
    // the keyboard now.
    virtual void urteilZeigen(Zeile zeile, std::string_view text, Farbe farbe, bool ansagen) = 0;
    // All three lines empty, the first one silver.
    virtual void zeilenLeeren() = 0;
    // Shows the buttons t and hides the others; in practice "Lösungsweg"
    // comes with "neuer Versuch" and "Lösung zeigen" and with "neue
    // Aufgabe" and "Ende". With fokus the keyboard
    // moves to the first button shown, before the others go; without, the
    // others go first and the focus goes wherever that sends it.
    virtual void tastenZeigen(Tasten t, bool fokus) = 0;
    // The task sentence in Edit1, shown from its first character.
    virtual void aufgabentextZeigen(std::string_view text) = 0;

    // The equation panel: the four spin edits as m and b.
    virtual Gleichung eingabe() const = 0;
    // Writes the spin edits; while a task is open nothing is redrawn.
    virtual void eingabeSetzen(const Gleichung& g) = 0;
    virtual void eingabeSperren(bool gesperrt) = 0;
    virtual void eingabeFokus() = 0;
    // "Lösung :" on the yellow equation panel, or the panel back to normal.
    virtual void loesungsfeldZeigen(bool an) = 0;

    // The plot, drawn from its geometry and line.
    virtual void BildLoeschen() = 0;
    virtual void AchsenZeichnen() = 0;
    virtual void GeradeZeichnen() = 0;
    virtual void PunktMarkieren(char buchstabe, double x, double y) = 0;
    // The plot's canvas, for what a task draws itself (the rubber band);
    // bildZeigen puts it on the screen.
    virtual ui::Leinwand& leinwand() = 0;
    virtual void bildZeigen() = 0;
    // The segment that follows a stroke, shown over the plot in not-xor in
    // `farbe` and never part of its canvas: it starts at p and each move
    // takes its end to p, the pointer's own device pixels where p came from
    // a pointer; strichWegnehmen ends it, and strichLassen draws it into the
    // canvas as it shows and ends it.
    virtual void strichAnfangen(QPoint p, Farbe farbe) = 0;
    virtual void strichZiehen(QPoint p) = 0;
    virtual void strichWegnehmen() = 0;
    virtual void strichLassen() = 0;
    // Whether the plot takes the focus by Tab; whether it has it.
    virtual void bildFokussierbar(bool an) = 0;
    virtual bool bildHatFokus() const = 0;
    // The cross-hair over the plot at pixel p, or none; it is never drawn on
    // the canvas.
    virtual void fadenkreuzZeigen(std::optional<QPoint> p) = 0;
    // Tells a screen reader, as a verdict is told.
    virtual void ansagen(std::string_view text) = 0;
    // What a screen reader is told of the plot, in place of what the last
    // drawing told it (a drawn line tells its equation): while the equation
    // is the answer, only what a sighted learner can read off the picture.
    virtual void bildBeschreiben(std::string_view beschreibung) = 0;
    // The line in the plot told by its equation again, once it is no secret.
    virtual void bildNachGleichungBeschreiben() = 0;

    // The worked solution: its steps beside the task (over the plot where
    // there is one, placed clear of what the way draws), its drawing in the
    // plot, both told to a screen reader; wegVerbergen takes the steps away.
    // "Lösungsweg" stands with the follow-up buttons of a verdict or a shown
    // solution, in practice only (see tastenZeigen).
    virtual void wegZeigen(const Loesungsweg& weg) = 0;
    virtual void wegVerbergen() = 0;

    // The modal error box; the task goes on when it is closed.
    virtual void fehlermeldung(std::string_view text, std::string_view titel) = 0;
    // The test: appends the book's prot_zeile1 .. prot_zeile3 and two blank
    // lines to the protocol.
    virtual void ProtokollSchreiben(const Testbuch& buch) = 0;
};

}  // namespace qavo::aufgaben
