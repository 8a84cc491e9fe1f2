#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace qavo {

struct Testbuch;

// What the learning-success test needs of the screen. The main window
// implements it; the test's driver (Kontrolle) sees nothing else of it.
// Nothing here waits or returns an answer: what the learner does next (a
// button, a dialog's answer, a timer's tick) comes back to the driver as an
// event, named with each call that can lead to one.
class Testansicht {
public:
    virtual ~Testansicht() = default;

    // The neutral view; it ends an open task.
    virtual void AnsichtZuruecksetzen() = 0;
    // Enables or disables every entry of the menu bar.
    virtual void MenueFreigeben(bool frei) = 0;

    // The introduction's lines with "Lernerfolgskontrolle starten"
    // (Ereignis::Starten) and "später durchführen" (Spaeter), and away again.
    virtual void einfuehrungZeigen(std::span<const std::string_view> zeilen) = 0;
    virtual void einfuehrungVerbergen() = 0;

    // The protocol memo: emptied, or one line added at its end.
    virtual void protokollLeeren() = 0;
    virtual void protokollZeile(std::string_view zeile) = 0;

    // Poses a test task of the kind, which books its number, points and
    // protocol block in buch: answered by "Bewerten" or "Ja"/"Nein"
    // (Bewertet). buch outlives the task.
    virtual void aufgabeStellen(char typ, Testbuch& buch) = 0;

    // Timer1 ticks once after ms (Timer1); Timer2 every ms from now on
    // (Timer2), or no more.
    virtual void timer1Starten(std::int32_t ms) = 0;
    virtual void timer2Starten(std::int32_t ms) = 0;
    virtual void timer2Stoppen() = 0;

    // The between-tasks dialog with the number of tasks left
    // (NaechsteAufgabe, Abbrechen).
    virtual void zwischendialogZeigen(std::int32_t rest) = 0;
    // The result dialog with the tasks answered and the points reached
    // (AuswertungZeigen, AuswertungDrucken, Beenden, ErgebnisdialogZu; and
    // DruckerFontGroesse, which leaves it open).
    virtual void ergebnisdialogZeigen(std::int32_t anzahl, std::int32_t punkte) = 0;
    // The protocol with its heading and "Schließen" (AuswertungSchliessen),
    // and away again.
    virtual void auswertungZeigen() = 0;
    virtual void auswertungVerbergen() = 0;
    // Prints the evaluation; danach runs once the learner is through with
    // whatever the printout asks.
    virtual void auswertungDrucken(std::function<void()> danach) = 0;
    // The printer's font dialog.
    virtual void schriftdialogOeffnen() = 0;
    // Ends the program's event loop.
    virtual void programmBeenden() = 0;
};

}  // namespace qavo
