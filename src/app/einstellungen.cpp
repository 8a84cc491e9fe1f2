// The plot settings of the menu "Einstellungen" and the unit-size edits.
#include "app/geraden.h"

#include "app/aufgabenansicht.h"
#include "app/lernsequenzansicht.h"

#include "tasks/aufgabe.h"
#include "ui/spinedit.h"

#include <QAction>

namespace qavo {

// A unit size below 12 pixels leaves no room for labels; nothing switches
// them on again when the unit grows.
void TForm1::exgrChange()
{
    koordinaten_.einheitXSetzen(lernsequenz_->exgr->wert());
    if (geometrie().einheit_x < 12) Beschriftung->setChecked(false);
    plotNeuZeichnen();
}

void TForm1::eygrChange()
{
    koordinaten_.einheitYSetzen(lernsequenz_->eygr->wert());
    if (geometrie().einheit_y < 12) Beschriftung->setChecked(false);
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
