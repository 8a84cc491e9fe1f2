#include "tasks/aufgabe.h"

#include "model/aufgabenstellung.h"
#include "model/aufgabentypen.h"
#include "model/bewertung.h"
#include "model/loesungsweg.h"
#include "model/pruefung.h"
#include "model/testbuch.h"
#include "plot/plot.h"
#include "tasks/aufgabenfenster.h"
#include "tasks/gleichungsaufgabe.h"
#include "tasks/punktaufgabe.h"
#include "tasks/zeichenaufgabe.h"

#include <QString>

#include <string>

namespace qavo::aufgaben {

namespace {

Tasten tastenNach(Folgetasten f)
{
    switch (f) {
    case Folgetasten::NeueAufgabeUndEnde: return Tasten::NeueAufgabeUndEnde;
    case Folgetasten::NeuerVersuchUndLoesung: return Tasten::NeuerVersuchUndLoesung;
    case Folgetasten::Keine: break;
    }
    return Tasten::Keine;
}

// The equation panel's four values as an equation, unreduced as they stand:
// "y = 3/4·x - 1/2".
std::string gleichungText(const Gleichung& g)
{
    auto bruch = [](std::int32_t zaehler, std::int32_t nenner) {
        return nenner == 1 ? std::to_string(zaehler) : std::to_string(zaehler) + "/" + std::to_string(nenner);
    };
    const bool minus = g.b_zaehler < 0;
    const std::string b = bruch(g.b_zaehler, g.b_nenner);
    return "y = " + bruch(g.m_zaehler, g.m_nenner) + "·x " + (minus ? "- " + b.substr(1) : "+ " + b);
}

constexpr std::string_view kMitTabZeichnen =
    "Mit Tab zum Koordinatensystem und dort mit Pfeiltasten und Leertaste zeichnen.";

}  // namespace

Aufgabe::Aufgabe(Aufgabenfenster& fenster, const Aufgabentyp& typ, Testbuch* buch)
    : f_(fenster), typ_(typ), buch_(buch)
{
    gaben_.aufgabentyp = typ.code;
}

void Aufgabe::vorstellen()
{
    f_.fokusSetzen(antwortFokus());

    // What a sighted learner takes in at a glance, in reading order: the
    // question, a given equation, the picture, the sentence, what to do.
    std::string satz;
    auto dazu = [&satz](std::string_view teil) {
        satz += ' ';
        satz += teil;
    };
    if (buch_)
        dazu("Aufgabe " + std::to_string(buch_->aufgaben_nr) + " von " + std::to_string(testplan::aufgaben) +
             ".");
    const Frage q = frage();
    dazu(q.zeile1);
    if (gleichungGegeben()) dazu("Gleichung: " + gleichungText(f_.eingabe()) + ".");
    // A plot left over from before a task given as a sentence is no part of it.
    if (typ_.bild != Bild::Keins) dazu("Im Koordinatensystem: " + f_.bildBeschreibung() + ".");
    dazu(satz_);
    dazu(q.zeile2);
    dazu(q.zeile3);
    if (zeichnenAn()) dazu(kMitTabZeichnen);
    // Told as one sentence: the lines' padding and the gaps of empty parts
    // are no pauses.
    f_.ansagen(QString::fromStdString(satz).simplified().toStdString());
}

void Aufgabe::frageZeigen()
{
    const Frage q = frage();
    f_.zeilenZeigen(q.zeile1, q.zeile2, q.zeile3);
}

void Aufgabe::geradeUebernehmen(const Aufgabenstellung& gestellt)
{
    if (!gestellt.mitGerade) return;
    f_.geradeSetzen(gestellt.m_wert, gestellt.b_wert);
}

void Aufgabe::urteilAnzeigen(const Urteil& u, Zeile zeile)
{
    // The keyboard moves first: a screen reader speaks a new focus over
    // whatever it was saying, and the verdict must be heard whole.
    f_.tastenZeigen(tastenNach(u.folge), true);
    f_.urteilZeigen(zeile, u.text, u.farbe, true);
}

void Aufgabe::neuZeichnen() { f_.GeradeZeichnen(); }

void Aufgabe::gleichungBewerten()
{
    f_.eingabeSperren(true);
    f_.tastenZeigen(Tasten::Keine, false);
    // Kind '1': the panel holds the given equation, loes_* the drawn line.
    const Bewertung b =
        bewertungBerechnen(gaben_.aufgabentyp, f_.eingabe(), loesungVon(gaben_), f_.m_wert(), f_.b_wert());
    f_.urteilZeigen(Zeile::Zweite, b.text, b.farbe, true);
    bewertungVerbuchen(*buch_, b);
    f_.ProtokollSchreiben(*buch_);
}

void Aufgabe::wegZeigen()
{
    f_.wegZeigen(loesungswegBerechnen(weggaben()));
    wegOffen_ = true;
}

void Aufgabe::wegErneuern()
{
    if (wegOffen_) wegZeigen();
}

Weggaben Aufgabe::weggaben() const
{
    const plot::Geometrie geo = f_.geometrie();
    return {gaben_.aufgabentyp, gaben_.zufall_1, gaben_.zufall_2, gaben_.zufall_3, gaben_.zufall_4, {},
            geo.anz_x,          geo.anz_y};
}

bool Aufgabe::wegSchliessen()
{
    if (!wegOffen_) return false;
    f_.wegVerbergen();
    wegOffen_ = false;
    return true;
}

std::unique_ptr<Aufgabe> aufgabeFuer(char typ, Aufgabenfenster& fenster, Testbuch* buch)
{
    const Aufgabentyp* t = aufgabentypVon(typ);
    if (!t) return nullptr;
    switch (t->familie) {
    case Familie::GeradeZeichnen: return std::make_unique<Zeichenaufgabe>(fenster, *t, buch);
    case Familie::GleichungFinden: return std::make_unique<Gleichungsaufgabe>(fenster, *t, buch);
    case Familie::PunktPruefen: return std::make_unique<Punktaufgabe>(fenster, *t, buch);
    }
    return nullptr;
}

}  // namespace qavo::aufgaben
