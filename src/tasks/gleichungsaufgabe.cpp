#include "tasks/gleichungsaufgabe.h"

#include "model/ablesen.h"
#include "model/aufgabenstellung.h"
#include "model/aufgabentypen.h"
#include "model/pruefung.h"
#include "model/wuerfeln.h"
#include "plot/plot.h"
#include "tasks/aufgabenfenster.h"
#include "tasks/texte.h"

namespace qavo::aufgaben {

void Gleichungsaufgabe::stellen()
{
    const plot::Geometrie geo = f_.geometrie();
    f_.aufgabeOeffnen(typ_.bild == Bild::Keins ? Ansicht::Text : Ansicht::Bild);
    f_.eingabeSperren(false);
    f_.eingabeSetzen({});

    AufgabeWuerfeln(gaben_, geo.anz_x, geo.anz_y, f_.zufall(), buch_ != nullptr);
    const Aufgabenstellung gestellt = aufgabeBerechnen(gaben_, f_.zufall(), buch_);
    geradeUebernehmen(gestellt);
    marken_ = gestellt.marken;
    if (typ_.bild == Bild::Keins) f_.aufgabentextZeigen(gestellt.text);
    bildZeichnen();
    f_.eingabeFokus();
    f_.zeilenZeigen(frageNachDerGleichung(typ_.bild), kEintragen, buch_ ? kBewerten : kUeberpruefen);
    f_.tastenZeigen(buch_ ? Tasten::Bewerten : Tasten::Pruefen, false);
}

void Gleichungsaufgabe::bildZeichnen()
{
    switch (typ_.bild) {
    case Bild::Keins: break;
    case Bild::Gerade:
        f_.GeradeZeichnen();
        geradeBeschreiben();
        break;
    case Bild::Achsen:
    case Bild::Punkte:
        f_.BildLoeschen();
        f_.AchsenZeichnen();
        for (const Marke& m : marken_) f_.PunktMarkieren(m.buchstabe, m.x, m.y);
        break;
    }
}

void Gleichungsaufgabe::pruefen()
{
    f_.eingabeSperren(true);
    const Pruefergebnis ergebnis = gleichungPruefen(gaben_.aufgabentyp, f_.eingabe(), loesungVon(gaben_));
    if (ergebnis == Pruefergebnis::DivisionDurchNull) {
        // The box is modal, so the learner corrects the entry only after it.
        f_.fehlermeldung(divisionDurchNullText, divisionDurchNullTitel);
        f_.eingabeSperren(false);
        return;
    }
    urteilAnzeigen(gleichungsUrteil(gaben_.aufgabentyp, ergebnis == Pruefergebnis::Richtig));
}

void Gleichungsaufgabe::neuerVersuch()
{
    // The way drew the answer into the plot: the task's own picture again.
    if (wegSchliessen()) bildZeichnen();
    f_.loesungsfeldZeigen(false);
    f_.tastenZeigen(Tasten::Pruefen, false);
    f_.zeilenZeigen(frageNachDerGleichung(typ_.bild), kEintragen, kUeberpruefen);
    // The last entry stays, ready for correction.
    f_.eingabeSperren(false);
}

void Gleichungsaufgabe::loesungZeigen()
{
    // The task is open: writing the answer redraws nothing.
    f_.eingabeSetzen(loesungVon(gaben_));
    f_.zeilenLeeren();
    f_.loesungsfeldZeigen(true);
    // Shown now, a line in the plot may be told by its equation.
    if (typ_.bild == Bild::Gerade) f_.bildNachGleichungBeschreiben();
    f_.tastenZeigen(Tasten::NeueAufgabeUndEnde, false);
}

void Gleichungsaufgabe::neuZeichnen()
{
    Aufgabe::neuZeichnen();
    if (typ_.bild == Bild::Gerade) geradeBeschreiben();
}

void Gleichungsaufgabe::geradeBeschreiben()
{
    // The equation is what the learner is to find: a screen reader is told
    // what the picture shows, not the equation the line was drawn from.
    const plot::Geometrie geo = f_.geometrie();
    f_.bildBeschreiben(geradeAblesen(loesungVon(gaben_), geo.anz_x, geo.anz_y));
}

}  // namespace qavo::aufgaben
