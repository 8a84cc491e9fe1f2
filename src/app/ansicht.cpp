// View and layout helpers of the main window, its plot and the usage notes.
#include "app/geraden.h"

#include "help/hinweise.h"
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
    zhgr->hide();
    Steigungsdreieck->setEnabled(false);
    Einheiten->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{aftext, Edit1, Panel1, uebPanel, loestext, ja, nein, Memo1, Memo2,
                                         hilfe, lernerf_kontrolle, lerfk_spaeter, bewerten, PruefTaste})
        w->hide();
    ansage->verstummen();
    z.klausur = false;
}

void TForm1::MenueFreigeben(bool frei)
{
    for (QAction* a : {Lernsequenz1, Lernsequenzbeenden1, bungsaufgaben1->menuAction(), Lernerfolgskontrolle1,
                       Einstellungen1->menuAction(), Hilfe1->menuAction(), Programmende1})
        a->setEnabled(frei);
}

void TForm1::EingabeSperren(bool gesperrt)
{
    for (ui::SpinEdit* s : {Zaehler, Nenner, b_wert_zaehler, b_wert_nenner}) s->setReadOnly(gesperrt);
}

void TForm1::GleichungAnordnen()
{
    // 286 is the width of gltext; the spin edits stand over its fraction bars.
    const int links = (Panel1->width() - 286) / 2;
    gltext->move(links, 26);
    Zaehler->move(links + 63, 12);
    Nenner->move(links + 63, 48);
    b_wert_zaehler->move(links + 227, 12);
    b_wert_nenner->move(links + 227, 48);
}

void TForm1::PanelUnterBild() { Panel1->move(Panel1->x(), zhgr->y() + zhgr->height() + 10); }

void TForm1::PanelUnterText() { Panel1->move(Panel1->x(), Edit1->y() + Edit1->height() + 20); }

plot::Geometrie TForm1::geometrie() const
{
    return plot::Geometrie::aus(z, Image1->leinwand().breite(), Image1->leinwand().hoehe());
}

void TForm1::BildLoeschen()
{
    plot::BildLoeschen(Image1->leinwand());
    Image1->setAccessibleDescription(QStringLiteral("leer"));
    Image1->update();
}

void TForm1::AchsenZeichnen()
{
    plot::AchsenZeichnen(Image1->leinwand(), geometrie(), Beschriftung->isChecked());
    Image1->setAccessibleDescription(QStringLiteral("Koordinatenachsen ohne Gerade"));
    Image1->update();
}

void TForm1::GeradeZeichnen()
{
    plot::GeradeDaten d;
    d.m_wert = z.m_wert;
    d.b_wert = z.b_wert;
    d.beschriftung = Beschriftung->isChecked();
    d.steigungsdreieck = Steigungsdreieck->isChecked();
    d.zaehler = Zaehler->wert();
    d.nenner = Nenner->wert();
    plot::GeradeZeichnen(Image1->leinwand(), geometrie(), d);
    Image1->setAccessibleDescription(QStringLiteral("Gerade y = %1·x %2 %3")
                                         .arg(zahlText(z.m_wert),
                                              z.b_wert < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                                              zahlText(std::abs(z.b_wert))));
    Image1->update();
}

void TForm1::PunktMarkieren(char buchstabe, double x, double y)
{
    plot::PunktMarkieren(Image1->leinwand(), geometrie(), buchstabe, x, y);
    Image1->setAccessibleDescription(
        Image1->accessibleDescription() +
        QStringLiteral(", Punkt %1 (%2 | %3)").arg(QChar::fromLatin1(buchstabe), zahlText(x), zahlText(y)));
    Image1->update();
}

// The usage notes over the plot area, with "Fenster schließen" under them.
void TForm1::sieheAnleitungstext1Click()
{
    AnsichtZuruecksetzen();
    MenueFreigeben(false);
    Memo2->leeren();
    for (const QString& zeile : nutzungshinweise()) Memo2->zeileHinzufuegen(zeile);
    Memo2->show();
    hilfe->move((z.fenster_breite - hilfe->width()) / 2, hilfe->y());
    hilfe->show();
}

void TForm1::hilfeClick()
{
    Memo2->hide();
    hilfe->hide();
    MenueFreigeben(true);
}

}  // namespace qavo
