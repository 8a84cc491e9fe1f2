// Tasks on a whole line: drawing the line of an equation with the mouse
// (kind '1') and reading the equation of a shown line (kind '7').
#include "app/geraden.h"

#include "model/ablesen.h"
#include "model/aufgabenstellung.h"
#include "model/wuerfeln.h"
#include "tasks/texte.h"
#include "ui/bildfeld.h"
#include "ui/farbe.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QPushButton>

namespace qavo {

using ui::text;

void TForm1::panelsUnterBild()
{
    PanelUnterBild();
    Panel1->show();
    Panel1->setGeometry(zhgr->x(), Panel1->y(), zhgr->width() / 2, Panel1->height());
    GleichungAnordnen();
    uebPanel->setGeometry(zhgr->x() + zhgr->width() / 2, Panel1->y(), zhgr->width() / 2, uebPanel->height());
    uebPanel->show();
}

void TForm1::aufgabenzeilen(std::string_view z1, std::string_view z2, std::string_view z3)
{
    aufgabe->setzeFarbe(ui::silber());
    aufgabe->move(8, aufgabe->y());
    aufgabe->setzeText(text(z1));
    aufgabe_z2->move(8, 32);
    aufgabe_z3->move(8, 50);
    aufgabe_z2->setzeFarbe(ui::silber());
    aufgabe_z2->setzeText(text(z2));
    aufgabe_z3->setzeText(text(z3));
}

TForm1::GegebeneGerade TForm1::gegebeneGerade() const
{
    return {static_cast<double>(Zaehler->wert()) / Nenner->wert(),
            static_cast<double>(b_wert_zaehler->wert()) / b_wert_nenner->wert()};
}

void TForm1::atyp1Click()
{
    MenueFreigeben(false);
    EingabeSperren(true);
    ansage->verstummen();
    z.aufgabentyp = '1';
    z.sperre = true;
    Steigungsdreieck->setChecked(false);
    Steigungsdreieck->setEnabled(false);
    Einheiten->setEnabled(false);
    zhgr->show();
    for (QPushButton* k : {n_versuch, loesung, weiter, ende}) k->hide();

    BildLoeschen();
    AchsenZeichnen();
    z.zeichnen_an = true;
    // A button still held from before the task starts no stroke in it.
    z.maus_unten = false;
    panelsUnterBild();
    aufgabenzeilen(kFrageZeichnen, kZeichnen, z.klausur ? kKlickenBewerten : kKlickenUeberpruefen);
    (z.klausur ? bewerten : PruefTaste)->show();

    AufgabeWuerfeln(z, umgebung_.zufall());
    // sperre is set: the given equation is written, its line not drawn.
    Zaehler->setzeWert(z.zufall_1);
    Nenner->setzeWert(z.zufall_2);
    b_wert_zaehler->setzeWert(z.zufall_3);
    b_wert_nenner->setzeWert(z.zufall_4);
    aufgabeBerechnen(z, umgebung_.zufall());
}

void TForm1::atyp7Click()
{
    MenueFreigeben(false);
    EingabeSperren(false);
    ansage->verstummen();
    z.aufgabentyp = '7';
    z.zeichnen_an = false;
    z.sperre = true;
    Steigungsdreieck->setChecked(false);
    Steigungsdreieck->setEnabled(false);
    Einheiten->setEnabled(false);
    zhgr->show();
    panelsUnterBild();
    for (QPushButton* k : {n_versuch, loesung, weiter, ende}) k->hide();
    for (ui::SpinEdit* s : {Zaehler, Nenner, b_wert_zaehler, b_wert_nenner}) s->setzeWert(0);

    AufgabeWuerfeln(z, umgebung_.zufall());
    aufgabeBerechnen(z, umgebung_.zufall());
    GeradeZeichnen();
    // The equation is what the learner is to find: a screen reader is told
    // what the picture shows, not the equation the line was drawn from.
    Image1->setAccessibleDescription(text(geradeAblesen(loesungVon(z), z.anz_x, z.anz_y)));

    aufgabenzeilen(kFrageGerade, kEintragen, z.klausur ? kBewerten : kUeberpruefen);
    (z.klausur ? bewerten : PruefTaste)->show();
    Zaehler->setFocus();
}

void TForm1::Image1MouseDown(int x, int y)
{
    if (!z.zeichnen_an) return;
    Image1->leinwand().stiftFarbe = ui::farbe(farben::rot);
    z.maus_unten = true;
    z.maus_x1 = z.maus_x2 = x;
    z.maus_y1 = z.maus_y2 = y;
}

void TForm1::Image1MouseMove(int x, int y)
{
    if (!z.maus_unten) return;
    ui::Leinwand& c = Image1->leinwand();
    // Not-xor: drawing the shown segment again restores what lay under it.
    c.stiftModus = ui::Leinwand::StiftModus::NichtXor;
    c.bewegeZu(z.maus_x1, z.maus_y1);
    c.linieZu(z.maus_x2, z.maus_y2);
    c.bewegeZu(z.maus_x1, z.maus_y1);
    c.linieZu(x, y);
    z.maus_x2 = x;
    z.maus_y2 = y;
    Image1->update();
}

void TForm1::Image1MouseUp()
{
    // A release ends any drag, also one whose task a key judged meanwhile:
    // no later move may draw, and the canvas copies again. Only a drag of
    // this task is a line.
    const bool gezogen = z.maus_unten;
    z.maus_unten = false;
    Image1->leinwand().stiftModus = ui::Leinwand::StiftModus::Kopie;
    if (!z.zeichnen_an || !gezogen) return;
    // The end is the last position the move handler saw, not the release's.
    const std::optional<GezeichneteGerade> g = strichAuswerten(
        z.maus_x1, z.maus_y1, z.maus_x2, z.maus_y2, z.ursprung_x, z.ursprung_y, z.einheit_x, z.einheit_y);
    if (!g) return;
    z.m_wert = g->m_wert;
    z.b_wert = g->b_wert;
    loesungSetzen(z, g->bruch);
    GeradeZeichnen();
}

}  // namespace qavo
