// The equation panel's change handlers and the learning sequence.
#include "app/geraden.h"

#include "app/aufgabenansicht.h"
#include "app/lernsequenzansicht.h"

#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

#include <QAction>

namespace qavo {

namespace {

// The quotient of a spin edit pair into the line's slope or, with bWert, its
// intercept. A denominator that still reads 0 (a task left it so) gives no
// quotient: the value keeps what it was, so it stays finite on every path.
void quotientUebernehmen(Koordinatensystem& k, bool bWert, const ui::SpinEdit* zaehler,
                         const ui::SpinEdit* nenner)
{
    const std::int32_t n = nenner->wert();
    if (n == 0) return;
    const double q = static_cast<double>(zaehler->wert()) / n;
    if (bWert)
        k.geradeSetzen(k.m_wert(), q);
    else
        k.geradeSetzen(q, k.b_wert());
}

}  // namespace

// While a task is open the fields are its answer, read when it is checked:
// a change there draws nothing. Without one they are the learning sequence's.
void TForm1::ZaehlerChange()
{
    if (aufgabe_) return;
    quotientUebernehmen(koordinaten_, false, lernsequenz_->Zaehler, lernsequenz_->Nenner);
    GeradeZeichnen();
}

void TForm1::b_wert_zaehlerChange()
{
    if (aufgabe_) return;
    quotientUebernehmen(koordinaten_, true, lernsequenz_->b_wert_zaehler, lernsequenz_->b_wert_nenner);
    GeradeZeichnen();
}

void TForm1::NennerChange() { nennerChange(lernsequenz_->Zaehler, lernsequenz_->Nenner, alt_nenner, false); }

void TForm1::b_wert_nennerChange()
{
    nennerChange(lernsequenz_->b_wert_zaehler, lernsequenz_->b_wert_nenner, alt_b_nenner, true);
}

void TForm1::nennerChange(const ui::SpinEdit* zaehler, ui::SpinEdit* nenner, std::int32_t& alt, bool bWert)
{
    if (aufgabe_) return;
    // Step over 0 in the direction the user came from. Writing the edit runs
    // this handler again, nested, with the new value.
    if (nenner->wert() == 0) nenner->setzeWert(alt > 0 ? -1 : 1);
    quotientUebernehmen(koordinaten_, bWert, zaehler, nenner);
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
    koordinaten_.geradeSetzen(0.0, 0.0);
    Steigungsdreieck->setEnabled(true);
    Einheiten->setEnabled(true);
    l.breiteSetzen(true);
    koordinaten_.zhgr->show();
    aufgabenpanel_->uebPanel->hide();
    l.Panel1->show();
    l.anordnen();
    GeradeZeichnen();
}

void TForm1::Lernsequenzbeenden1Click() { AnsichtZuruecksetzen(); }

}  // namespace qavo
