#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class QObject;
class QWidget;

namespace qavo {
class TForm1;
}

namespace qavo::test {

class TestUmgebung;
struct Fenster;

// One learner action, drawn once and replayable: the row of the action table,
// a target by its index in the row's list (menu entries, buttons, spin edits
// of the live window, in creation order), a point and a text.
struct Aktion {
    int art = 0;
    int ziel = 0;
    int x = 0;
    int y = 0;
    QString text;
};

// A row of the action table. wuerfeln draws the parameters; ausfuehren does
// it to the window and returns false where a learner could not do it now (a
// hidden button, a disabled menu, a window behind a modal dialog).
class Lauf;
struct Aktionsart {
    const char* name;
    int gewicht;
    void (*wuerfeln)(std::mt19937_64& g, Aktion& a);
    bool (*ausfuehren)(Lauf& l, const Aktion& a);
};

// The table; new rows go at the end, so that a recorded list keeps its meaning.
const std::vector<Aktionsart>& aktionstabelle();

// The ziel of a "Menüeintrag" action that chooses the entry now; -1 if it
// is out of reach.
int menueZiel(Lauf& l, const QObject* eintrag);

// Readable form of an action, as printed with a failing list.
QString beschreibung(const Aktion& a);

// A fresh program with the learner's view of it: the main window shown and
// the information box closed. Runs actions and checks the invariants after
// each.
class Lauf {
public:
    Lauf();
    ~Lauf();
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    TForm1& form();
    TestUmgebung& env();

    // Runs one action (a no-op where it is impossible now) and checks. Returns
    // the broken invariants, empty if all hold.
    QStringList schritt(const Aktion& a);
    bool ausgefuehrt() const { return ausgefuehrt_; }

    // The menu entries a learner can choose (no sub-menus, no separators),
    // the push buttons and the spin edits of the main window, in creation order.
    std::vector<QWidget*> knoepfe;
    std::vector<QWidget*> spinEdits;
    std::vector<QObject*> menueEintraege;

    bool mausUnten = false;  // the harness holds a mouse button, pressed over the plot
    Qt::MouseButton gehalten = Qt::LeftButton;
    // "Programmende" or the window's close command: the program is over and
    // a new one starts with the next action.
    bool beendet = false;
    void neuStarten();

    // The dialog a learner must answer first, or nullptr.
    QWidget* offenerDialog() const;

private:
    void verzeichnen();
    QStringList schrittImLauf(const Aktion& a);
    std::unique_ptr<Fenster> f_;
    int basisEbene_ = 0;
    bool ausgefuehrt_ = false;
};

// The invariants that hold after every action, as messages for the broken ones.
QStringList invariantenPruefen(TForm1& form);

// Protocol memo lines: a leading " ", then blocks of three lines and two " "
// whose points stand at column 105, then at most the three footer lines.
// Returns what is wrong, empty if nothing.
QString protokollPruefen(const QStringList& zeilen);

// Draws n actions from the seed.
std::vector<Aktion> folgeWuerfeln(std::uint64_t saat, std::size_t n);

struct Ergebnis {
    std::size_t ausgefuehrt = 0;       // actions run
    std::size_t wirksam = 0;           // of which a learner could do
    std::size_t fehlerBei = SIZE_MAX;  // index of the first failing action
    QStringList fehler;
    // Where the run went: actions after which the test stood in each phase,
    // by the phase's number; rows of the table run; printouts made.
    std::vector<std::size_t> phasen;
    std::vector<std::size_t> zeilen;
    std::size_t drucke = 0;
};

// Runs the actions in one fresh program; stops at the first broken invariant
// or thrown exception. fortschritt, if set, is called after each action.
Ergebnis ausfuehren(const std::vector<Aktion>& folge,
                    const std::function<void(std::size_t)>& fortschritt = {});

// The shortest list found that still fails (delta debugging over the prefix
// up to the first failure, then single actions).
std::vector<Aktion> schrumpfen(std::vector<Aktion> folge);

}  // namespace qavo::test
