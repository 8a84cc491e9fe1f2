// The main window's handlers of the learning-success test: each forwards to
// the test's flow, and "Bewerten" scores the answer of the open task.
#include "app/geraden.h"

#include "assessment/kontrolle.h"
#include "tasks/aufgabe.h"

#include <QAction>
#include <QPushButton>

namespace qavo {

using ablauf::Ereignis;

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
    if (aufgabe_) aufgabe_->bewerten();
    z.bewertet = true;
    kontrolle_->ereignis(Ereignis::Bewertet);
}

}  // namespace qavo
