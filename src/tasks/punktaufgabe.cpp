#include "tasks/punktaufgabe.h"

#include "model/aufgabenstellung.h"
#include "model/loesungsweg.h"
#include "model/pruefung.h"
#include "model/wuerfeln.h"
#include "plot/plot.h"
#include "tasks/aufgabenfenster.h"

namespace qavo::aufgaben {

void Punktaufgabe::stellen()
{
    const plot::Geometrie geo = f_.geometrie();
    f_.aufgabeOeffnen(Ansicht::TextJaNein);
    f_.eingabeSperren(false);
    f_.eingabeSetzen({});

    AufgabeWuerfeln(gaben_, geo.anz_x, geo.anz_y, f_.zufall(), buch_ != nullptr);
    const Aufgabenstellung gestellt = aufgabeBerechnen(gaben_, f_.zufall(), buch_);
    geradeUebernehmen(gestellt);
    c_ = gestellt.c;
    f_.aufgabentextZeigen(gestellt.text);
    f_.zeilenZeigen({}, {}, {});
}

void Punktaufgabe::antworten(bool ja)
{
    const JaNeinUrteil u = jaNeinBewerten(ja, gaben_.punkt_auf_gerade, buch_ != nullptr);
    if (buch_) {
        jaNeinVerbuchen(*buch_, u);
        f_.ProtokollSchreiben(*buch_);
    }
    // In practice "neue Aufgabe" and "Ende" take the keyboard from the
    // answer buttons; in the test no button is left.
    urteilAnzeigen(u.urteil, Zeile::Zweite);
}

}  // namespace qavo::aufgaben

namespace qavo::aufgaben {

Weggaben Punktaufgabe::weggaben() const
{
    Weggaben g = Aufgabe::weggaben();
    g.c = c_;
    return g;
}

}  // namespace qavo::aufgaben
