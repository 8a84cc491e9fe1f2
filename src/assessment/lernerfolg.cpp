// The main window's handlers of the learning-success test: each forwards to
// the test's flow, and "Bewerten" scores the answer of the open task.
#include "app/geraden.h"

#include "assessment/kontrolle.h"
#include "model/aufgabenstellung.h"
#include "model/bewertung.h"
#include "ui/farbe.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QPushButton>

namespace qavo {

using ablauf::Ereignis;
using ui::text;

void TForm1::Lernerfolgskontrolle1Click() { kontrolle_->ereignis(Ereignis::Anbieten); }

void TForm1::lerfk_spaeterClick() { kontrolle_->ereignis(Ereignis::Spaeter); }

void TForm1::lernerf_kontrolleClick() { kontrolle_->ereignis(Ereignis::Starten); }

void TForm1::Timer1Timer() { kontrolle_->ereignis(Ereignis::Timer1); }

void TForm1::Timer2Timer() { kontrolle_->ereignis(Ereignis::Timer2); }

void TForm1::AWschliessenClick() { kontrolle_->ereignis(Ereignis::AuswertungSchliessen); }

QAction* TForm1::aufgabeAction(char typ) const
{
    const std::optional<std::size_t> i = aufgabenIndex(typ);
    return i ? atyp[*i] : nullptr;
}

void TForm1::bewertenClick()
{
    EingabeSperren(true);
    z.zeichnen_an = false;
    bewerten->hide();
    for (ui::Label* l : {aufgabe, aufgabe_z2, aufgabe_z3}) l->setzeText(QString());

    // Kind 1: the panel holds the given equation, loes_* the drawn line.
    const Gleichung eingabe{Zaehler->wert(), Nenner->wert(), b_wert_zaehler->wert(), b_wert_nenner->wert()};
    const Bewertung b = bewertungBerechnen(z.aufgabentyp, eingabe, loesungVon(z), z.m_wert, z.b_wert);
    if (b.moeglich > 0) {
        aufgabe_z2->setzeFarbe(ui::farbe(b.farbe));
        aufgabe_z2->setzeText(text(b.text));
        zentrieren(aufgabe_z2);
        ansage->sagen(aufgabe_z2->text());
        bewertungVerbuchen(z, b);
        ProtokollSchreiben();
    }
    z.bewertet = true;
    kontrolle_->ereignis(Ereignis::Bewertet);
}

}  // namespace qavo
