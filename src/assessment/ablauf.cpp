#include "assessment/ablauf.h"

#include "model/auswertung.h"
#include "model/protokoll.h"
#include "model/zufall.h"
#include "model/zustand.h"

namespace qavo::ablauf {

namespace {

Wirkung nur(Art art) { return {.art = art}; }

Wirkung menue(bool an) { return {.art = Art::MenueFreigeben, .an = an}; }

Wirkung protokollZeile(std::string zeile) { return {.art = Art::ProtokollZeile, .zeile = std::move(zeile)}; }

Wirkung ergebnisdialog(const ProgrammZustand& z)
{
    return {
        .art = Art::ErgebnisdialogZeigen, .anzahl = testplan::aufgaben - z.rest_aufgaben, .punkte = z.punkte};
}

// Grade, footer lines and the result dialog.
void ergebnisteil(Testablauf& t, ProgrammZustand& z, std::vector<Wirkung>& w)
{
    z.note = std::string(NoteBerechnen(z.punkte));
    for (std::string& zeile : protokollFusszeilen(z.punkte, z.note))
        w.push_back(protokollZeile(std::move(zeile)));
    w.push_back(ergebnisdialog(z));
    t.phase = Phase::Ergebnisdialog;
}

// The between-tasks step is over: the next task, or the end.
void weiter(Testablauf& t, ProgrammZustand& z, std::vector<Wirkung>& w)
{
    if (t.gestellt < testplan::aufgaben && !z.zeit_um && !z.abbruch) {
        w.push_back({.art = Art::AufgabeStellen, .typ = t.reihenfolge[std::size_t(t.gestellt)]});
        ++t.gestellt;
        t.phase = Phase::AufgabeOffen;
    } else if (z.abbruch) {
        t.phase = Phase::KeinTest;
    } else {
        ergebnisteil(t, z, w);
    }
}

void starten(Testablauf& t, ProgrammZustand& z, Zufall& zufall, std::vector<Wirkung>& w)
{
    w.push_back(nur(Art::AnsichtZuruecksetzen));
    w.push_back(nur(Art::KlausurAn));
    z.punkte = 0;
    z.rest_aufgaben = testplan::aufgaben;
    z.rest_minuten = testplan::minuten;
    w.push_back({.art = Art::Timer2Starten, .ms = minuteMs});
    z.zeit_um = false;
    z.abbruch = false;
    w.push_back(protokollZeile(" "));
    t.reihenfolge = reihenfolgeZiehen(zufall);
    t.gestellt = 0;
    weiter(t, z, w);
}

// Timer1 fired: the task disappears, and Form2 follows while tasks are left.
void rueckmeldungVorbei(Testablauf& t, ProgrammZustand& z, std::vector<Wirkung>& w)
{
    w.push_back(nur(Art::AnsichtZuruecksetzen));
    if (z.rest_aufgaben > 0) {
        w.push_back({.art = Art::Form2Zeigen, .anzahl = z.rest_aufgaben});
        t.phase = Phase::Zwischendialog;
        return;
    }
    w.push_back(nur(Art::KlausurAn));
    weiter(t, z, w);
}

void zwischendialogZu(Testablauf& t, ProgrammZustand& z, bool abbrechen, std::vector<Wirkung>& w)
{
    if (abbrechen) {
        z.abbruch = true;
        w.push_back(menue(true));
    }
    w.push_back(nur(Art::KlausurAn));
    weiter(t, z, w);
}

void minute(ProgrammZustand& z, std::vector<Wirkung>& w)
{
    --z.rest_minuten;
    if (z.rest_minuten == 0) {
        z.zeit_um = true;
        w.push_back(nur(Art::Timer2Stoppen));
    }
}

}  // namespace

std::array<char, aufgabenImTest> reihenfolgeZiehen(Zufall& zufall)
{
    std::array<char, aufgabenImTest> r{};
    std::size_t i = 0;
    auto paar = [&](char typ) {
        for (std::int32_t k = 0; k < testplan::jeArt; ++k) r[i++] = typ;
    };
    constexpr std::size_t gemischt = testplan::gemischtePaare.size();
    paar(testplan::erstesPaar);
    std::array<bool, gemischt> gestellt{};
    for (std::size_t offen = gemischt; offen > 0;) {
        const auto k = static_cast<std::size_t>(zufall.zahl(static_cast<std::int32_t>(gemischt)));
        if (gestellt[k]) continue;
        gestellt[k] = true;
        --offen;
        paar(testplan::gemischtePaare[k]);
    }
    paar(testplan::letztesPaar);
    return r;
}

std::vector<Wirkung> schritt(Testablauf& t, ProgrammZustand& z, Ereignis e, Zufall& zufall)
{
    std::vector<Wirkung> w;
    if (t.phase == Phase::Programmende) return w;
    if (e == Ereignis::Programmende) {
        t.phase = Phase::Programmende;
        w.push_back(nur(Art::ProgrammBeenden));
        return w;
    }
    if (e == Ereignis::Timer2) {
        minute(z, w);
        return w;
    }

    switch (t.phase) {
    case Phase::KeinTest:
        if (e == Ereignis::Anbieten) {
            w.push_back(nur(Art::AnsichtZuruecksetzen));
            w.push_back(menue(false));
            w.push_back(nur(Art::EinfuehrungZeigen));
            z.aufgaben_nr = 0;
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
            starten(t, z, zufall, w);
        }
        break;
    case Phase::AufgabeOffen:
        if (e == Ereignis::Bewertet) {
            w.push_back({.art = Art::Timer1Starten, .ms = rueckmeldungMs});
            --z.rest_aufgaben;
            t.phase = Phase::Rueckmeldung;
        }
        break;
    case Phase::Rueckmeldung:
        if (e == Ereignis::Timer1) rueckmeldungVorbei(t, z, w);
        break;
    case Phase::Zwischendialog:
        if (e == Ereignis::NaechsteAufgabe || e == Ereignis::Abbrechen) {
            zwischendialogZu(t, z, e == Ereignis::Abbrechen, w);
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
            w.push_back(nur(Art::Drucken));
            w.push_back(menue(true));
            w.push_back(ergebnisdialog(z));
            break;
        case Ereignis::ErgebnisdialogZu:
            w.push_back(menue(true));
            w.push_back(ergebnisdialog(z));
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
            w.push_back(ergebnisdialog(z));
            t.phase = Phase::Ergebnisdialog;
        }
        break;
    case Phase::Programmende: break;
    }
    return w;
}

}  // namespace qavo::ablauf
