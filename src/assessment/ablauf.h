#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/aufgabentypen.h"
#include "model/testbuch.h"

namespace qavo {
class Zufall;
}  // namespace qavo

// The learning-success test as a phase machine. Each event of the windows
// and timers advances it by one step and returns the effects the window's
// driver carries out, in order. No step waits: what the test waits for
// (an answer, a timer, a dialog) is the phase it stays in until that event.
namespace qavo::ablauf {

inline constexpr std::size_t aufgabenImTest = static_cast<std::size_t>(testplan::aufgaben);
inline constexpr std::int32_t rueckmeldungMs = 1500;  // Timer1, once per answer
inline constexpr std::int32_t minuteMs = 60000;       // Timer2, periodic

// The introduction shown in Memo1 when the test is offered. Its third line
// names the plan's tasks and minutes (checked where the plan is).
inline constexpr std::array<std::string_view, 8> einfuehrung{{
    " ",
    "  Hiermit können Sie jetzt Ihren Lernerfolg überprüfen.",
    "  Im Folgenden werden Ihnen 12 Aufgaben vorgelegt, die Sie in 30 Minuten lösen sollen.",
    "  Legen Sie bitte Bleistift und Papier bereit, da Sie bei einigen Aufgaben Nebenrechnungen "
    "durchführen müssen.",
    "  Klicken Sie jeweils nach dem Eintragen der Lösungswerte auf die \"Bewerten\"-Taste.",
    "  Um mit der nächsten Aufgabe fortzufahren, klicken Sie auf die \"nächste Aufgabe\"-Taste.",
    "  Sie erhalten am Ende der Lernerfolgskontrolle eine Auswertung über die erreichten Punktzahlen und "
    "eine Note.",
    "  ",
}};

enum class Phase {
    KeinTest,
    Angeboten,       // introduction and the two buttons shown
    AufgabeOffen,    // a posed task waits for its answer
    Rueckmeldung,    // the answer's feedback stands until Timer1 fires
    Zwischendialog,  // Form2 is shown
    Ergebnisdialog,  // Form3 is shown
    Auswertung,      // the protocol is shown in the main window
    Programmende,    // every wait has ended; nothing follows
};

enum class Ereignis {
    Anbieten,              // menu "Lernerfolgskontrolle"
    Spaeter,               // "später durchführen"
    Starten,               // "Lernerfolgskontrolle starten"
    Bewertet,              // an answer handler has scored the open task
    Timer1,                // the feedback time is over
    Timer2,                // a minute has passed
    NaechsteAufgabe,       // Form2 closed by "nächste Aufgabe" or its close command
    Abbrechen,             // Form2 closed by "abbrechen"
    Programmende,          // "Programmende", or the main window is closed
    AuswertungZeigen,      // Form3 closed by "Auswertung zeigen"
    AuswertungDrucken,     // Form3 closed by "Auswertung drucken"
    Beenden,               // Form3 closed by "Beenden"
    ErgebnisdialogZu,      // Form3 closed by its frame's close button
    DruckerFontGroesse,    // "Drucker - Font + Größe" in Form3
    AuswertungSchliessen,  // "Schließen" under the shown protocol
};

enum class Art {
    AnsichtZuruecksetzen,  // the window's neutral view
    MenueFreigeben,        // an
    EinfuehrungZeigen,     // Memo1 with `einfuehrung`, the two buttons, aufgabe_z2/_z3 at left 8,
                           // Panel1 in button face
    EinfuehrungVerbergen,  // Memo1 and the two buttons
    ProtokollLeeren,
    ProtokollZeile,  // zeile is added to the protocol memo
    AufgabeStellen,  // a test task of typ ('1', '4' .. '8'), booked in the test's Testbuch
    Timer1Starten,   // ms, fires once
    Timer2Starten,   // ms, periodic; a running timer starts over, so a new test's first minute is whole
    Timer2Stoppen,
    Form2Zeigen,           // anzahl: tasks left
    ErgebnisdialogZeigen,  // anzahl: tasks answered, punkte
    AuswertungZeigen,      // heading, protocol and "Schließen"
    AuswertungVerbergen,
    Drucken,               // the lines of ausdruckZeilen, in the printer font
    SchriftdialogOeffnen,  // the printer font dialog, over Form3
    ProgrammBeenden,       // end the application
};

struct Wirkung {
    Art art = Art::AnsichtZuruecksetzen;
    bool an = false;
    char typ = '\0';
    std::int32_t ms = 0;
    std::int32_t anzahl = 0;
    std::int32_t punkte = 0;
    std::string zeile{};
    friend bool operator==(const Wirkung&, const Wirkung&) = default;
};

// The test's memory: its phase, its counters, and the book its tasks
// write (their number, the points, the open task's protocol block).
struct Testablauf {
    Phase phase = Phase::KeinTest;
    std::array<char, aufgabenImTest> reihenfolge{};  // kinds of the tasks in the order posed
    std::int32_t gestellt = 0;                       // tasks posed so far
    std::int32_t rest_aufgaben = 0;                  // not yet answered
    std::int32_t rest_minuten = 0;
    bool zeit_um = false;
    bool abbruch = false;  // "abbrechen" in Form2
    std::string note;      // the grade, once the result is shown
    Testbuch buch;
};

// The test plan's order: its first pair, the mixed pairs in a random order,
// its last pair. Each mixed kind is drawn by its index, zahl(4) for four,
// and drawn again while already taken, so every order is equally likely.
std::array<char, aufgabenImTest> reihenfolgeZiehen(Zufall& zufall);

// One step; draws the order from zufall on Starten. An event the phase
// does not wait for changes nothing and returns no effect.
std::vector<Wirkung> schritt(Testablauf& t, Ereignis e, Zufall& zufall);

}  // namespace qavo::ablauf
