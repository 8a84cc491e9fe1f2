// The equation panel's change handlers and the learning sequence.
#include "app/geraden.h"

#include "app/aufgabenansicht.h"
#include "app/lernsequenzansicht.h"

#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

#include <QAction>

namespace qavo {

namespace {

// The quotient of a spin edit pair. A denominator that still reads 0 (a task
// left it so) gives no quotient: the value keeps what it was, so it stays
// finite on every path.
void quotient(const ui::SpinEdit* zaehler, const ui::SpinEdit* nenner, double& wert)
{
    const std::int32_t n = nenner->wert();
    if (n != 0) wert = static_cast<double>(zaehler->wert()) / n;
}

}  // namespace

// While a task is open the fields are its answer, read when it is checked:
// a change there draws nothing. Without one they are the learning sequence's.
void TForm1::ZaehlerChange()
{
    if (aufgabe_) return;
    quotient(lernsequenz_->Zaehler, lernsequenz_->Nenner, z.m_wert);
    GeradeZeichnen();
}

void TForm1::b_wert_zaehlerChange()
{
    if (aufgabe_) return;
    quotient(lernsequenz_->b_wert_zaehler, lernsequenz_->b_wert_nenner, z.b_wert);
    GeradeZeichnen();
}

void TForm1::NennerChange()
{
    nennerChange(lernsequenz_->Zaehler, lernsequenz_->Nenner, alt_nenner, z.m_wert);
}

void TForm1::b_wert_nennerChange()
{
    nennerChange(lernsequenz_->b_wert_zaehler, lernsequenz_->b_wert_nenner, alt_b_nenner, z.b_wert);
}

void TForm1::nennerChange(const ui::SpinEdit* zaehler, ui::SpinEdit* nenner, std::int32_t& alt, double& wert)
{
    if (aufgabe_) return;
    // Step over 0 in the direction the user came from. Writing the edit runs
    // this handler again, nested, with the new value.
    if (nenner->wert() == 0) nenner->setzeWert(alt > 0 ? -1 : 1);
    quotient(zaehler, nenner, wert);
    alt = nenner->wert();
    GeradeZeichnen();
}

void TForm1::Lernsequenz1Click()
{
    AnsichtZuruecksetzen();
    PanelUnterBild();
    gleichungsfelderMachen();
    Lernsequenzansicht& l = *lernsequenz_;
    l.eingabeSperren(false);
    l.Zaehler->setzeWert(0);
    l.Nenner->setzeWert(1);
    alt_nenner = 1;
    l.b_wert_zaehler->setzeWert(0);
    l.b_wert_nenner->setzeWert(1);
    alt_b_nenner = 1;
    z.m_wert = 0.0;
    z.b_wert = 0.0;
    Steigungsdreieck->setEnabled(true);
    Einheiten->setEnabled(true);
    l.breiteSetzen(true);
    zhgr->show();
    aufgabenpanel_->uebPanel->hide();
    l.Panel1->show();
    l.anordnen();
    GeradeZeichnen();
}

void TForm1::Lernsequenzbeenden1Click() { AnsichtZuruecksetzen(); }

}  // namespace qavo
