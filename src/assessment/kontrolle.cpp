#include "assessment/kontrolle.h"

#include "app/geraden.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>

namespace qavo {

using ablauf::Art;
using ablauf::Ereignis;
using ui::ModalErgebnis;

Kontrolle::Kontrolle(TForm1& fenster) : f_(fenster) {}

void Kontrolle::ereignis(Ereignis e)
{
    ausfuehren(ablauf::schritt(ablauf_, f_.z, e, f_.umgebung().zufall()), 0);
}

void Kontrolle::ausfuehren(std::vector<ablauf::Wirkung> w, std::size_t ab)
{
    for (std::size_t i = ab; i < w.size(); ++i) {
        const ablauf::Wirkung& x = w[i];
        switch (x.art) {
        case Art::AnsichtZuruecksetzen: f_.AnsichtZuruecksetzen(); break;
        case Art::KlausurAn: f_.z.klausur = true; break;
        case Art::MenueFreigeben: f_.MenueFreigeben(x.an); break;
        case Art::EinfuehrungZeigen:
            f_.Memo1->leeren();
            for (std::string_view zeile : ablauf::einfuehrung) f_.Memo1->zeileHinzufuegen(ui::text(zeile));
            f_.Memo1->show();
            f_.lernerf_kontrolle->show();
            f_.lerfk_spaeter->show();
            f_.aufgabe_z2->move(8, f_.aufgabe_z2->y());
            f_.aufgabe_z3->move(8, f_.aufgabe_z3->y());
            f_.Panel1->setzeFarbe(ui::buttonFarbe());
            break;
        case Art::EinfuehrungVerbergen:
            f_.Memo1->hide();
            f_.lernerf_kontrolle->hide();
            f_.lerfk_spaeter->hide();
            break;
        case Art::ProtokollLeeren: f_.protokoll->leeren(); break;
        case Art::ProtokollZeile: f_.protokoll->zeileHinzufuegen(ui::text(x.zeile)); break;
        case Art::AufgabeStellen: f_.aufgabeAction(x.typ)->trigger(); break;
        case Art::Timer1Starten: f_.Timer1->starten(x.ms); break;
        case Art::Timer2Starten: f_.Timer2->starten(x.ms); break;
        case Art::Timer2Stoppen: f_.Timer2->stoppen(); break;
        case Art::Form2Zeigen:
            f_.Form2->Aufgabenzahl->setText(QString::number(x.anzahl));
            f_.umgebung().modalZeigen(*f_.Form2, [this](ModalErgebnis r) {
                ereignis(r == ModalErgebnis::Abbruch ? Ereignis::Abbrechen : Ereignis::NaechsteAufgabe);
            });
            break;
        case Art::ErgebnisdialogZeigen:
            f_.Form3->aufg_bearb->setText(QString::number(x.anzahl));
            f_.Form3->punktzahl->setText(QString::number(x.punkte));
            f_.umgebung().modalZeigen(*f_.Form3, [this](ModalErgebnis r) {
                switch (r) {
                case ModalErgebnis::Ja: ereignis(Ereignis::AuswertungZeigen); break;
                case ModalErgebnis::Nein: ereignis(Ereignis::AuswertungDrucken); break;
                case ModalErgebnis::Ok: ereignis(Ereignis::Beenden); break;
                default: ereignis(Ereignis::ErgebnisdialogZu); break;
                }
            });
            break;
        case Art::AuswertungZeigen:
            f_.ueberschrift->show();
            f_.protokoll->show();
            // A table is read from its top-left corner.
            f_.protokoll->moveCursor(QTextCursor::Start);
            f_.protokoll->horizontalScrollBar()->setValue(0);
            f_.AWschliessen->show();
            break;
        case Art::AuswertungVerbergen:
            f_.ueberschrift->hide();
            f_.protokoll->hide();
            f_.AWschliessen->hide();
            break;
        case Art::Drucken:
            // The rest (menu, result dialog) waits for any question the
            // printout asks when no printer takes it.
            f_.AuswertungDrucken([this, w, i] { ausfuehren(w, i + 1); });
            return;
        case Art::SchriftdialogOeffnen: f_.Drucker1Click(); break;
        case Art::ProgrammBeenden: QCoreApplication::exit(0); break;
        }
    }
}

}  // namespace qavo
