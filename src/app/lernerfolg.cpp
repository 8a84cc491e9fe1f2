// The main window's handlers of the learning-success test, which forward to
// the test's driver, and the window as the driver sees it.
#include "app/testseite.h"

#include "app/aufgabenansicht.h"
#include "app/auswertungsansicht.h"
#include "app/einfuehrungsansicht.h"
#include "app/lernsequenzansicht.h"

#include "assessment/auswertung.h"
#include "assessment/kontrolle.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "model/testbuch.h"
#include "tasks/aufgabe.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

namespace qavo {

using ablauf::Ereignis;

// The handlers here turn a click or timeout into an event; the driver decides what follows and
// acts on the window through Testseite below.
void TForm1::Lernerfolgskontrolle1Click() { kontrolle_->ereignis(Ereignis::Anbieten); }

void TForm1::lerfk_spaeterClick()
{
    // The driver handles the event first, so ruhestellung() places the keyboard in the view that
    // is left afterwards.
    kontrolle_->ereignis(Ereignis::Spaeter);
    ruhestellung(QStringLiteral("Die Lernerfolgskontrolle ist verschoben."));
}

void TForm1::lernerf_kontrolleClick() { kontrolle_->ereignis(Ereignis::Starten); }

void TForm1::Timer1Timer() { kontrolle_->ereignis(Ereignis::Timer1); }

void TForm1::Timer2Timer() { kontrolle_->ereignis(Ereignis::Timer2); }

void TForm1::AWschliessenClick() { kontrolle_->ereignis(Ereignis::AuswertungSchliessen); }

void TForm1::bewertenClick()
{
    // Only a task the test posed is scored.
    if (!aufgabe_ || !aufgabe_->testbuch()) return;
    // Scored before the driver is told, so that its reaction to Bewertet finds the scoring done.
    aufgabe_->bewerten();
    kontrolle_->ereignis(Ereignis::Bewertet);
}

void TForm1::Drucker1Click() { druckerschriftWaehlen(umgebung_, this, FontDialog1Font, DruckerFont); }

void TForm1::AuswertungDrucken(std::function<void()> danach)
{
    auswertungDrucken(umgebung_, this, auswertung_->zeilen(), DruckerFont, std::move(danach));
}

QAction* TForm1::aufgabeAction(char typ) const
{
    const std::optional<std::size_t> i = aufgabenIndex(typ);
    // atyp shares its index with the table of kinds, so the position found there picks the entry
    // directly.
    return i ? atyp[*i] : nullptr;
}

Testansicht& TForm1::testansicht() { return *testseite_; }

void TForm1::Testseite::AnsichtZuruecksetzen() { f_.AnsichtZuruecksetzen(); }

void TForm1::Testseite::MenueFreigeben(bool frei) { f_.MenueFreigeben(frei); }

void TForm1::Testseite::einfuehrungZeigen(std::span<const std::string_view> zeilen)
{
    // Made before it is opened, as the controls may not exist yet. Memo1 is read out last, its
    // line breaks turned into single spaces by simplified().
    f_.machen(*f_.einfuehrung_);
    f_.einfuehrung_->oeffnen(zeilen);
    f_.aufgabenpanel_->anDenRand(f_.aufgabenpanel_->aufgabe_z2);
    f_.aufgabenpanel_->anDenRand(f_.aufgabenpanel_->aufgabe_z3);
    f_.lernsequenz_->Panel1->setzeFarbe(ui::buttonFarbe());
    // The introduction read to the learner.
    f_.ansage->sagen(f_.einfuehrung_->Memo1->toPlainText().simplified());
}

void TForm1::Testseite::einfuehrungVerbergen() { f_.einfuehrung_->schliessen(); }

void TForm1::Testseite::protokollLeeren()
{
    // protokollZeile() makes no controls itself and relies on this having run before the first
    // line is written.
    f_.machen(*f_.auswertung_);
    f_.auswertung_->protokoll->leeren();
}

void TForm1::Testseite::protokollZeile(std::string_view zeile)
{
    f_.auswertung_->protokoll->zeileHinzufuegen(ui::text(zeile));
}

void TForm1::Testseite::aufgabeStellen(char typ, Testbuch& buch)
{
    // The book passed here is what later lets bewertenClick() accept the task; a practice task
    // carries nullptr and is ignored there.
    f_.AufgabeStellen(typ, &buch);
    f_.aufgabeAnordnen();
}

// Timer1 fires once and needs no stop; Timer2 repeats until timer2Stoppen(). Their timeouts come
// back to the driver through Timer1Timer() and Timer2Timer().
void TForm1::Testseite::timer1Starten(std::int32_t ms) { f_.Timer1->starten(ms); }

void TForm1::Testseite::timer2Starten(std::int32_t ms) { f_.Timer2->starten(ms); }

void TForm1::Testseite::timer2Stoppen() { f_.Timer2->stoppen(); }

void TForm1::Testseite::zwischendialogZeigen(std::int32_t rest)
{
    // Form2 is null until this has run; later calls show the same dialog again.
    f_.zwischendialogMachen();
    f_.Form2->zeigen(rest);
}

void TForm1::Testseite::ergebnisdialogZeigen(std::int32_t anzahl, std::int32_t punkte)
{
    f_.ergebnisdialogMachen();
    f_.Form3->zeigen(anzahl, punkte);
}

void TForm1::Testseite::auswertungZeigen() { f_.auswertung_->oeffnen(); }

void TForm1::Testseite::auswertungVerbergen() { f_.auswertung_->schliessen(); }

void TForm1::Testseite::auswertungDrucken(std::function<void()> danach)
{
    f_.AuswertungDrucken(std::move(danach));
}

// Takes the menu entry's own handler, so the choice ends up in the DruckerFont that
// AuswertungDrucken() prints with.
void TForm1::Testseite::schriftdialogOeffnen() { f_.Drucker1Click(); }

// Only asks the event loop to end: the call returns, and the code after it in the driver still
// runs.
void TForm1::Testseite::programmBeenden() { QCoreApplication::exit(0); }

}  // namespace qavo
