#pragma once

#include "model/aufgabengaben.h"
#include "tasks/aufgabenfenster.h"

#include <QPoint>

#include <memory>
#include <string>
#include <string_view>

namespace qavo {
struct Aufgabenstellung;
struct Aufgabentyp;
struct Testbuch;
struct Weggaben;
struct Urteil;
}  // namespace qavo

namespace qavo::aufgaben {

// The keys a task can take on the plot: the arrows, Space or Enter, Escape.
enum class Taste { Links, Rechts, Hoch, Runter, Setzen, Abbrechen };

// An open practice or test task, from its set-up until the window leaves it
// (a new task, "Ende", any view reset). The window forwards its handlers
// here; what the learner may do next shows in the buttons, so a method is
// only called when its button or hook is there for it.
class Aufgabe {
public:
    // The window outlives the task; typ is the kind's row of the table. A
    // task posed by the test books in buch, which outlives it; a practice
    // task has none.
    Aufgabe(Aufgabenfenster& fenster, const Aufgabentyp& typ, Testbuch* buch);
    virtual ~Aufgabe() = default;
    Aufgabe(const Aufgabe&) = delete;
    Aufgabe& operator=(const Aufgabe&) = delete;

    // Poses a new task of the kind in aufgabentyp.
    virtual void stellen() = 0;
    // The task just posed: the keyboard where its answer begins, and what a
    // sighted learner sees of it told to a screen reader.
    void vorstellen();
    // The test's book, if the test posed the task.
    const Testbuch* testbuch() const { return buch_; }
    // The task's givens and correct answer, once posed.
    const Aufgabengaben& gaben() const { return gaben_; }
    virtual void pruefen() {}        // "überprüfen"
    virtual void neuerVersuch() {}   // "neuer Versuch"
    virtual void loesungZeigen() {}  // "Lösung zeigen"
    virtual void bewerten() {}       // "Bewerten": scores the answer in the test
    virtual void antworten(bool) {}  // "Ja" (true) or "Nein"
    // "Lösungsweg": the worked solution of the open task. While it is open
    // a step that redraws the plot ("Lösung zeigen") draws it again.
    void wegZeigen();
    void wegErneuern();
    // The window leaves the task: whatever the task still holds ends.
    virtual void verlassen() {}
    // The plot settings changed (a unit size): the plot is drawn anew by
    // GeradeZeichnen, as everywhere, and what the task holds over it or tells
    // of it follows.
    virtual void neuZeichnen();

    // A stroke over the plot, in image pixels; only a drawing task draws.
    // druecken starts it, ziehen moves its end, loslassen makes it the
    // learner's line, abbrechen ends it without a line. The mouse drives it
    // today; any pointer can, as long as it keeps this order.
    virtual void druecken(QPoint) {}
    virtual void ziehen(QPoint) {}
    virtual void loslassen() {}
    virtual void abbrechen() {}

    // Enter in a field of the equation panel: whether it answers the task,
    // as the check button it shows ("überprüfen", "Bewerten") does.
    virtual bool enterPrueft() const { return false; }

    // The keyboard on the plot. bildFokus tells that the plot took (true)
    // or lost the focus; taste is a key pressed there, fein with Shift, and
    // returns whether the task acted on it (the key goes no further).
    virtual void bildFokus(bool) {}
    virtual bool taste(Taste, bool /*fein*/) { return false; }

protected:
    // The three lines of the task panel as the task is posed.
    struct Frage {
        std::string_view zeile1, zeile2, zeile3;
    };
    virtual Frage frage() const = 0;
    // Shows the lines of frage().
    void frageZeigen();
    // Where the answer begins.
    virtual Fokus antwortFokus() const = 0;
    // Whether the equation panel gives the equation (and the answer is not
    // typed into it).
    virtual bool gleichungGegeben() const { return false; }
    // Whether the line is to be drawn in the plot now.
    virtual bool zeichnenAn() const { return false; }

    // A verdict in its line, told to a screen reader, with its follow-up
    // buttons and the keyboard on the first of them.
    void urteilAnzeigen(const Urteil& u, Zeile zeile = Zeile::Erste);
    // "Bewerten" of a kind answered by an equation (drawn or typed): the
    // score in the second line, booked and written to the protocol.
    void gleichungBewerten();

    // The line the set-up computed, if any, as the one the plot draws.
    void geradeUebernehmen(const Aufgabenstellung& gestellt);

    // The givens the way is worked from; a task that holds more of its own
    // adds it.
    virtual Weggaben weggaben() const;
    // Takes the way away, if it is open; true if it was, and the task is to
    // draw its own picture again.
    bool wegSchliessen();

    Aufgabenfenster& f_;
    const Aufgabentyp& typ_;
    Testbuch* const buch_;
    Aufgabengaben gaben_;
    // The task in words where the kind gives it as a sentence; else empty.
    std::string satz_;

private:
    bool wegOffen_ = false;
};

// The task object of the kind's family; nullptr for a code without a kind.
// buch: the test's book for a test task, nullptr for practice.
std::unique_ptr<Aufgabe> aufgabeFuer(char typ, Aufgabenfenster& fenster, Testbuch* buch);

}  // namespace qavo::aufgaben
