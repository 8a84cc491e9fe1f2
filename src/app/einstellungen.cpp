// The plot settings of the menu "Einstellungen" and the unit-size edits.
#include "app/geraden.h"

#include "app/aufgabenansicht.h"
#include "app/lernsequenzansicht.h"

#include "tasks/aufgabe.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"

#include <QAction>

namespace qavo {

namespace {

// A unit size below 12 pixels leaves no room for labels; nothing switches
// them on again when the unit grows.
void einheitSetzen(std::int32_t wert, int bildmass, int ursprung, std::int32_t& einheit, std::int32_t& anz,
                   QAction* beschriftung)
{
    einheit = wert < 5 ? 5 : wert;
    anz = (bildmass - ursprung) / einheit;
    if (einheit < 12) beschriftung->setChecked(false);
}

}  // namespace

void TForm1::exgrChange()
{
    einheitSetzen(lernsequenz_->exgr->wert(), Image1->leinwand().breite(), z.ursprung_x, z.einheit_x, z.anz_x,
                  Beschriftung);
    plotNeuZeichnen();
}

void TForm1::eygrChange()
{
    einheitSetzen(lernsequenz_->eygr->wert(), Image1->leinwand().hoehe(), z.ursprung_y, z.einheit_y, z.anz_y,
                  Beschriftung);
    plotNeuZeichnen();
}

// The menu entries are checkable: the click itself has inverted the mark.
void TForm1::EinheitenClick()
{
    if (Einheiten->isChecked()) einheitenfelderMachen();
    lernsequenz_->einheitenZeigen(Einheiten->isChecked());
}

void TForm1::BeschriftungClick() { plotNeuZeichnen(); }

void TForm1::SteigungsdreieckClick() { plotNeuZeichnen(); }

// An open task holds what lies over the plot and what is told of it.
void TForm1::plotNeuZeichnen()
{
    if (aufgabe_)
        aufgabe_->neuZeichnen();
    else
        GeradeZeichnen();
}

}  // namespace qavo
