// View and layout helpers of the main window, its plot and the usage notes.
#include "app/geraden.h"

#include "app/aufgabenansicht.h"
#include "app/einfuehrungsansicht.h"
#include "app/hinweisansicht.h"
#include "app/lernsequenzansicht.h"
#include "plot/plot.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <cmath>

namespace qavo {

namespace {

// A number for the plot's spoken description, with "." as the program writes it.
QString zahlText(double v) { return QString::number(v, 'g', 6); }

}  // namespace

void TForm1::AnsichtZuruecksetzen()
{
    aufgabeVerlassen();
    Steigungsdreieck->setEnabled(false);
    Einheiten->setEnabled(false);
    neutralVerbergen();
    ansage->verstummen();
}

void TForm1::neutralVerbergen()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             koordinaten_.zhgr, lernsequenz_->Panel1, aufgabenpanel_->uebPanel, lernsequenz_->loestext,
             aufgabenpanel_->ja, aufgabenpanel_->nein, hinweise_->hilfe, einfuehrung_->lernerf_kontrolle,
             einfuehrung_->lerfk_spaeter, aufgabenpanel_->bewerten, aufgabenpanel_->PruefTaste,
             aufgabenpanel_->wegtext, aufgabenpanel_->aftext, aufgabenpanel_->Edit1, einfuehrung_->Memo1,
             hinweise_->Memo2})
        if (w) w->hide();
}

void TForm1::MenueFreigeben(bool frei)
{
    for (QAction* a : {Lernsequenz1, Lernsequenzbeenden1, bungsaufgaben1->menuAction(), Lernerfolgskontrolle1,
                       Einstellungen1->menuAction(), Hilfe1->menuAction(), Programmende1})
        a->setEnabled(frei);
}

void TForm1::PanelUnterBild() { lernsequenz_->unterBild(koordinaten_.zhgr->geometry()); }

void TForm1::PanelUnterText()
{
    lernsequenz_->unterText(aufgabenpanel_->Edit1->y() + aufgabenpanel_->Edit1->height());
}

void TForm1::aufgabeAnordnen()
{
    if (aufgabenpanel_->satzAnpassen()) {
        PanelUnterText();
        aufgabenpanel_->nebenGleichung(lernsequenz_->Panel1->y());
    }
    aufgabenpanel_->zeilenAnordnen();
}

void TForm1::BildLoeschen()
{
    plot::BildLoeschen(koordinaten_.Image1->leinwand());
    koordinaten_.Image1->setAccessibleDescription(QStringLiteral("leer"));
    koordinaten_.Image1->update();
}

void TForm1::AchsenZeichnen()
{
    plot::AchsenZeichnen(koordinaten_.Image1->leinwand(), geometrie(), Beschriftung->isChecked());
    koordinaten_.Image1->setAccessibleDescription(QStringLiteral("Koordinatenachsen ohne Gerade"));
    koordinaten_.Image1->update();
}

void TForm1::GeradeZeichnen()
{
    plot::GeradeDaten d;
    d.m_wert = koordinaten_.m_wert();
    d.b_wert = koordinaten_.b_wert();
    d.beschriftung = Beschriftung->isChecked();
    d.steigungsdreieck = Steigungsdreieck->isChecked();
    // The triangle's legs as the spin edits give the slope.
    gleichungsfelderMachen();
    d.zaehler = lernsequenz_->Zaehler->wert();
    d.nenner = lernsequenz_->Nenner->wert();
    plot::GeradeZeichnen(koordinaten_.Image1->leinwand(), geometrie(), d);
    koordinaten_.Image1->setAccessibleDescription(geradenText());
    koordinaten_.Image1->update();
}

QString TForm1::geradenText() const
{
    return QStringLiteral("Gerade y = %1·x %2 %3")
        .arg(zahlText(koordinaten_.m_wert()),
             koordinaten_.b_wert() < 0 ? QStringLiteral("-") : QStringLiteral("+"),
             zahlText(std::abs(koordinaten_.b_wert())));
}

void TForm1::PunktMarkieren(char buchstabe, double x, double y)
{
    plot::PunktMarkieren(koordinaten_.Image1->leinwand(), geometrie(), buchstabe, x, y);
    koordinaten_.Image1->setAccessibleDescription(
        koordinaten_.Image1->accessibleDescription() +
        QStringLiteral(", Punkt %1 (%2 | %3)").arg(QChar::fromLatin1(buchstabe), zahlText(x), zahlText(y)));
    koordinaten_.Image1->update();
}

// The usage notes over the plot area, with "Fenster schließen" under them.
void TForm1::sieheAnleitungstext1Click()
{
    AnsichtZuruecksetzen();
    MenueFreigeben(false);
    machen(*hinweise_);
    hinweise_->oeffnen();
}

void TForm1::hilfeClick()
{
    hinweise_->schliessen();
    MenueFreigeben(true);
}

}  // namespace qavo
