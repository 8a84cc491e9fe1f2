/*
 * Carries out the steps that the task families share and creates the object that fits a kind's
 * family. The steps act on the window only through f_ and take the task's numbers from gaben_. A
 * verdict goes out as buttons and a text line; a scored equation is also booked and written to the
 * protocol. wegOffen_ ties together showing, redrawing and closing the worked solution.
 */
#include "tasks/aufgabe.h"

#include "model/aufgabenstellung.h"
#include "model/aufgabentypen.h"
#include "model/bewertung.h"
#include "model/loesungsweg.h"
#include "model/pruefung.h"
#include "plot/plot.h"
#include "tasks/aufgabenfenster.h"
#include "tasks/gleichungsaufgabe.h"
#include "tasks/punktaufgabe.h"
#include "tasks/zeichenaufgabe.h"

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

}  // namespace

Aufgabe::Aufgabe(Aufgabenfenster& fenster, const Aufgabentyp& typ, Testbuch* buch)
    : f_(fenster), typ_(typ), buch_(buch)
{
    gaben_.aufgabentyp = typ.code;
}

void Aufgabe::geradeUebernehmen(const Aufgabenstellung& gestellt)
{
    // Without a line the window keeps the m_wert and b_wert it had.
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
    // Needs a book: buch_ is null in practice. Booking comes first because the protocol is written
    // from the book.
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
    // A redraw never opens a way that is closed.
    if (wegOffen_) wegZeigen();
}

Weggaben Aufgabe::weggaben() const
{
    // Fetched on each call, so anz_x and anz_y follow a changed unit size.
    const plot::Geometrie geo = f_.geometrie();
    return {gaben_.aufgabentyp, gaben_.zufall_1, gaben_.zufall_2, gaben_.zufall_3, gaben_.zufall_4, {},
            geo.anz_x,          geo.anz_y};
}

bool Aufgabe::wegSchliessen()
{
    // A second call returns false, so the caller redraws its own picture only once.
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
