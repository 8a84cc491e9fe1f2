#include "tasks/zeichenaufgabe.h"

#include "model/aufgabenstellung.h"
#include "model/pruefung.h"
#include "model/wuerfeln.h"
#include "model/zustand.h"
#include "tasks/aufgabenfenster.h"
#include "tasks/texte.h"
#include "ui/farbe.h"
#include "ui/leinwand.h"

#include <optional>

namespace qavo::aufgaben {

namespace {

// The given equation in the panel, as reals; its denominators are the
// task's own and never 0.
struct Reell {
    double m = 0.0;
    double b = 0.0;
};

Reell alsReell(const Gleichung& g)
{
    return {static_cast<double>(g.m_zaehler) / g.m_nenner, static_cast<double>(g.b_zaehler) / g.b_nenner};
}

}  // namespace

void Zeichenaufgabe::stellen()
{
    ProgrammZustand& z = f_.zustand();
    f_.aufgabeOeffnen(Ansicht::Bild);
    // The panel holds the given equation: read-only, and muted, so that
    // writing it draws nothing.
    f_.eingabeSperren(true);
    z.sperre = true;
    f_.BildLoeschen();
    f_.AchsenZeichnen();
    z.zeichnen_an = true;
    z.maus_unten = false;
    f_.zeilenZeigen(kFrageZeichnen, kZeichnen, z.klausur ? kKlickenBewerten : kKlickenUeberpruefen);
    f_.tastenZeigen(z.klausur ? Tasten::Bewerten : Tasten::Pruefen, false);

    AufgabeWuerfeln(z, f_.zufall());
    f_.eingabeSetzen({z.zufall_1, z.zufall_2, z.zufall_3, z.zufall_4});
    aufgabeBerechnen(z, f_.zufall());
}

void Zeichenaufgabe::pruefen()
{
    abbrechen();
    ProgrammZustand& z = f_.zustand();
    f_.eingabeSperren(true);
    // The given equation against the line drawn in this task, if any.
    const Reell g = alsReell(f_.eingabe());
    const Urteil u = geradenUrteil(g.m, g.b, z.m_wert, z.b_wert, linieGezeichnet(loesungVon(z)));
    z.zeichnen_an = false;
    urteilAnzeigen(u);
}

void Zeichenaufgabe::neuerVersuch()
{
    ProgrammZustand& z = f_.zustand();
    f_.loesungsfeldZeigen(false);
    f_.tastenZeigen(Tasten::Pruefen, false);
    f_.BildLoeschen();
    f_.AchsenZeichnen();
    // Back to a posed task: no line drawn, so an empty plot is never judged
    // by the line that was just cleared away.
    loesungSetzen(z, {});
    f_.zeilenZeigen(kFrageZeichnen, kZeichnen, kKlickenUeberpruefen);
    z.zeichnen_an = true;
}

void Zeichenaufgabe::loesungZeigen()
{
    abbrechen();
    ProgrammZustand& z = f_.zustand();
    const Reell g = alsReell(f_.eingabe());
    z.m_wert = g.m;
    z.b_wert = g.b;
    f_.GeradeZeichnen();
    f_.urteilZeigen(Zeile::Erste, kRichtigeGerade, farben::gelb, false);
    z.zeichnen_an = false;
    f_.tastenZeigen(Tasten::NeueAufgabeUndEnde, false);
}

void Zeichenaufgabe::bewerten()
{
    abbrechen();
    gleichungBewerten();
}

void Zeichenaufgabe::verlassen()
{
    abbrechen();
    f_.zustand().zeichnen_an = false;
}

void Zeichenaufgabe::druecken(QPoint p)
{
    ProgrammZustand& z = f_.zustand();
    if (!z.zeichnen_an) return;
    abbrechen();
    z.maus_unten = true;
    z.maus_x1 = z.maus_x2 = p.x();
    z.maus_y1 = z.maus_y2 = p.y();
    f_.strichAnfangen(p);
}

void Zeichenaufgabe::ziehen(QPoint p)
{
    ProgrammZustand& z = f_.zustand();
    if (!z.maus_unten) return;
    gummiband([&] { f_.strichZiehen(p); });
    z.maus_x2 = p.x();
    z.maus_y2 = p.y();
    f_.bildZeigen();
}

void Zeichenaufgabe::loslassen()
{
    ProgrammZustand& z = f_.zustand();
    if (!z.maus_unten) return;
    z.maus_unten = false;
    // The end is the last position ziehen saw, not the release's.
    const std::optional<GezeichneteGerade> g = strichAuswerten(
        z.maus_x1, z.maus_y1, z.maus_x2, z.maus_y2, z.ursprung_x, z.ursprung_y, z.einheit_x, z.einheit_y);
    if (!g) return;
    z.m_wert = g->m_wert;
    z.b_wert = g->b_wert;
    loesungSetzen(z, g->bruch);
    f_.GeradeZeichnen();
}

void Zeichenaufgabe::abbrechen()
{
    ProgrammZustand& z = f_.zustand();
    if (!z.maus_unten) return;
    gummiband([&] { f_.strichWegnehmen(); });
    z.maus_unten = false;
    f_.bildZeigen();
}

template <typename F>
void Zeichenaufgabe::gummiband(F zeichnen)
{
    ui::Leinwand& c = f_.leinwand();
    c.stiftFarbe = ui::farbe(farben::rot);
    c.stiftModus = ui::Leinwand::StiftModus::NichtXor;
    zeichnen();
    c.stiftModus = ui::Leinwand::StiftModus::Kopie;
}

}  // namespace qavo::aufgaben
