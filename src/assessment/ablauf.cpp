/*
 * Decides what the test does next without touching a window or timer itself. schritt() takes one
 * event, changes the Testablauf it is given and returns the effects as a list. The helpers append
 * to that list and set the next phase; starten(), rueckmeldungVorbei() and zwischendialogZu() all
 * lead to weiter(), the one place that poses a task or ends the run. Two counters differ while a
 * task is open: gestellt already includes it, and rest_aufgaben still does too.
 */
#include "assessment/ablauf.h"

#include "model/auswertung.h"
#include "model/protokoll.h"
#include "model/zufall.h"

namespace qavo::ablauf {

namespace {

Wirkung nur(Art art) { return {.art = art}; }

Wirkung menue(bool an) { return {.art = Art::MenueFreigeben, .an = an}; }

Wirkung protokollZeile(std::string zeile) { return {.art = Art::ProtokollZeile, .zeile = std::move(zeile)}; }

Wirkung ergebnisdialog(const Testablauf& t)
{
    // Counts answered tasks, not posed ones: with 12 in the plan and 3 left, anzahl is 9.
    return {.art = Art::ErgebnisdialogZeigen,
            .anzahl = testplan::aufgaben - t.rest_aufgaben,
            .punkte = t.buch.punkte};
}

// Grade, footer lines and the result dialog.
void ergebnisteil(Testablauf& t, std::vector<Wirkung>& w)
{
    t.note = std::string(NoteBerechnen(t.buch.punkte));
    for (std::string& zeile : protokollFusszeilen(t.buch.punkte, t.note))
        w.push_back(protokollZeile(std::move(zeile)));
    w.push_back(ergebnisdialog(t));
    t.phase = Phase::Ergebnisdialog;
}

// The between-tasks step is over: the next task, or the end.
void weiter(Testablauf& t, std::vector<Wirkung>& w)
{
    // gestellt is both the number posed and the index of the next kind, so it is read before it is
    // raised. Expired time and a cancel are looked at only here, between tasks.
    if (t.gestellt < testplan::aufgaben && !t.zeit_um && !t.abbruch) {
        w.push_back({.art = Art::AufgabeStellen, .typ = t.reihenfolge[std::size_t(t.gestellt)]});
        ++t.gestellt;
        t.phase = Phase::AufgabeOffen;
    } else if (t.abbruch) {
        // Tested before the result branch, so a cancel ends without a grade even if the time has
        // run out as well.
        t.phase = Phase::KeinTest;
    } else {
        ergebnisteil(t, w);
    }
}

void starten(Testablauf& t, Zufall& zufall, std::vector<Wirkung>& w)
{
    w.push_back(nur(Art::AnsichtZuruecksetzen));
    t.buch.punkte = 0;
    t.rest_aufgaben = testplan::aufgaben;
    t.rest_minuten = testplan::minuten;
    // Goes out before the first task is posed; together with the counter reset above it gives each
    // test its full time.
    w.push_back({.art = Art::Timer2Starten, .ms = minuteMs});
    t.zeit_um = false;
    t.abbruch = false;
    w.push_back(protokollZeile(" "));
    t.reihenfolge = reihenfolgeZiehen(zufall);
    t.gestellt = 0;
    weiter(t, w);
}

// Timer1 fired: the task disappears, and Form2 follows while tasks are left.
void rueckmeldungVorbei(Testablauf& t, std::vector<Wirkung>& w)
{
    w.push_back(nur(Art::AnsichtZuruecksetzen));
    // Form2 appears even when the time is up, as long as tasks are left; weiter() then goes to the
    // result once it closes. After the last answer there is no dialog and the result follows at
    // once.
    if (t.rest_aufgaben > 0) {
        w.push_back({.art = Art::Form2Zeigen, .anzahl = t.rest_aufgaben});
        t.phase = Phase::Zwischendialog;
        return;
    }
    weiter(t, w);
}

void zwischendialogZu(Testablauf& t, bool abbrechen, std::vector<Wirkung>& w)
{
    if (abbrechen) {
        t.abbruch = true;
        // Lifts the lock set when the test was offered; weiter() adds no effect on this path.
        w.push_back(menue(true));
    }
    weiter(t, w);
}

void minute(Testablauf& t, std::vector<Wirkung>& w)
{
    --t.rest_minuten;
    // Only sets a flag, so an open task can still be answered and scored. The test for exactly
    // zero keeps a late tick, which takes the counter to -1, from stopping the timer twice.
    if (t.rest_minuten == 0) {
        t.zeit_um = true;
        w.push_back(nur(Art::Timer2Stoppen));
    }
}

}  // namespace

std::array<char, aufgabenImTest> reihenfolgeZiehen(Zufall& zufall)
{
    std::array<char, aufgabenImTest> r{};
    std::size_t i = 0;
    // Appends jeArt entries of one kind through the shared index i. The first, mixed and last
    // kinds times jeArt must add up to aufgabenImTest, or r is overrun or left partly empty.
    auto paar = [&](char typ) {
        for (std::int32_t k = 0; k < testplan::jeArt; ++k) r[i++] = typ;
    };
    constexpr std::size_t gemischt = testplan::gemischtePaare.size();
    paar(testplan::erstesPaar);
    std::array<bool, gemischt> gestellt{};
    for (std::size_t offen = gemischt; offen > 0;) {
        const auto k = static_cast<std::size_t>(zufall.zahl(static_cast<std::int32_t>(gemischt)));
        // A kind already taken costs a draw but no place: draws 2, 2, 0, 3, 1 give the order 2, 0,
        // 3, 1.
        if (gestellt[k]) continue;
        gestellt[k] = true;
        --offen;
        paar(testplan::gemischtePaare[k]);
    }
    paar(testplan::letztesPaar);
    return r;
}

std::vector<Wirkung> schritt(Testablauf& t, Ereignis e, Zufall& zufall)
{
    std::vector<Wirkung> w;
    // Final phase: even a second Programmende yields nothing, so the application is ended once.
    if (t.phase == Phase::Programmende) return w;
    if (e == Ereignis::Programmende) {
        t.phase = Phase::Programmende;
        w.push_back(nur(Art::ProgrammBeenden));
        return w;
    }
    // Handled ahead of the switch because minutes count in whatever phase the test is, even while
    // a dialog is open.
    if (e == Ereignis::Timer2) {
        minute(t, w);
        return w;
    }

    switch (t.phase) {
    case Phase::KeinTest:
        if (e == Ereignis::Anbieten) {
            w.push_back(nur(Art::AnsichtZuruecksetzen));
            w.push_back(menue(false));
            w.push_back(nur(Art::EinfuehrungZeigen));
            t.buch.aufgaben_nr = 0;
            w.push_back(nur(Art::ProtokollLeeren));
            t.phase = Phase::Angeboten;
        }
        break;
    case Phase::Angeboten:
        if (e == Ereignis::Spaeter) {
            w.push_back(nur(Art::EinfuehrungVerbergen));
            w.push_back(menue(true));
            t.phase = Phase::KeinTest;
        } else if (e == Ereignis::Starten) {
            starten(t, zufall, w);
        }
        break;
    case Phase::AufgabeOffen:
        // Leaving AufgabeOffen at once means a second Bewertet for the same task is ignored and
        // cannot lower rest_aufgaben again.
        if (e == Ereignis::Bewertet) {
            w.push_back({.art = Art::Timer1Starten, .ms = rueckmeldungMs});
            --t.rest_aufgaben;
            t.phase = Phase::Rueckmeldung;
        }
        break;
    case Phase::Rueckmeldung:
        if (e == Ereignis::Timer1) rueckmeldungVorbei(t, w);
        break;
    case Phase::Zwischendialog:
        if (e == Ereignis::NaechsteAufgabe || e == Ereignis::Abbrechen) {
            zwischendialogZu(t, e == Ereignis::Abbrechen, w);
        }
        break;
    case Phase::Ergebnisdialog:
        switch (e) {
        case Ereignis::AuswertungZeigen:
            w.push_back(menue(false));
            w.push_back(nur(Art::AuswertungZeigen));
            t.phase = Phase::Auswertung;
            break;
        case Ereignis::AuswertungDrucken:
            // The order matters: the driver pauses after Drucken, so the menu and the dialog come
            // back only when printing is through. The phase stays the same for the reopened
            // dialog.
            w.push_back(nur(Art::Drucken));
            w.push_back(menue(true));
            w.push_back(ergebnisdialog(t));
            break;
        // Closing the frame only brings the dialog up again; Beenden is the event that leaves this
        // phase for KeinTest.
        case Ereignis::ErgebnisdialogZu:
            w.push_back(menue(true));
            w.push_back(ergebnisdialog(t));
            break;
        case Ereignis::Beenden:
            w.push_back(menue(true));
            t.phase = Phase::KeinTest;
            break;
        case Ereignis::DruckerFontGroesse: w.push_back(nur(Art::SchriftdialogOeffnen)); break;
        default: break;
        }
        break;
    case Phase::Auswertung:
        if (e == Ereignis::AuswertungSchliessen) {
            w.push_back(nur(Art::AuswertungVerbergen));
            w.push_back(menue(true));
            w.push_back(ergebnisdialog(t));
            t.phase = Phase::Ergebnisdialog;
        }
        break;
    case Phase::Programmende: break;
    }
    return w;
}

}  // namespace qavo::ablauf
