// Posing the practice tasks with given points (types '2' to '6' and '8').
#include "app/geraden.h"

#include "model/aufgabenstellung.h"
#include "model/wuerfeln.h"
#include "tasks/texte.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QPushButton>

namespace qavo {

using ui::text;

// Arranges the window for practice. No task is posed here; that happens when one of the atyp
// handlers calls aufgabeWaehlen.
void TForm1::bungsaufgaben1Click()
{
    AnsichtZuruecksetzen();
    Panel1->setzeFarbe(ui::buttonFarbe());
    aufgabe_z2->move(8, aufgabe_z2->y());
    aufgabe_z3->move(8, aufgabe_z3->y());
    uebPanel->resize(zhgr->width() / 2, uebPanel->height());
    paarVerteilen(weiter, ende);
    Steigungsdreieck->setEnabled(false);
    Einheiten->setEnabled(false);
    Einheiten->setChecked(false);
    exgr->hide();
    eygr->hide();
}

void TForm1::aufgabeWaehlen(char typ)
{
    // AufgabeStellen takes the type from the state, not from a parameter, so it must be stored
    // first.
    z.aufgabentyp = typ;
    AufgabeStellen();
}

void TForm1::atyp2Click() { aufgabeWaehlen('2'); }
void TForm1::atyp3Click() { aufgabeWaehlen('3'); }
void TForm1::atyp4Click() { aufgabeWaehlen('4'); }
void TForm1::atyp5Click() { aufgabeWaehlen('5'); }
void TForm1::atyp6Click() { aufgabeWaehlen('6'); }
void TForm1::atyp8Click() { aufgabeWaehlen('8'); }

// Poses a task of the type in z.aufgabentyp. The panels are laid out and old answers cleared
// first, then the values are drawn, then the points or the text appear, and last the buttons for
// answering. Types '2' and '3' show their points in the plot, the others as text.
void TForm1::AufgabeStellen()
{
    const char typ = z.aufgabentyp;
    const bool imBild = typ == '2' || typ == '3';

    MenueFreigeben(false);
    EingabeSperren(false);
    ansage->verstummen();
    z.zeichnen_an = false;
    // Set before the four fields are zeroed below, as sperre mutes the equation panel while a task
    // is open.
    z.sperre = true;

    aufgabe_z2->move(8, 32);
    aufgabe_z3->move(8, 50);
    aufgabe->move(8, aufgabe->y());

    Steigungsdreieck->setChecked(false);
    Steigungsdreieck->setEnabled(false);
    Einheiten->setEnabled(false);

    if (imBild) {
        zhgr->show();
        PanelUnterBild();
    } else {
        Edit1->show();
        aftext->show();
        PanelUnterText();
    }

    Panel1->show();
    Panel1->setGeometry(zhgr->x(), Panel1->y(), zhgr->width() / 2, Panel1->height());
    GleichungAnordnen();

    ja->hide();
    nein->hide();
    // Type '8' is answered with ja or nein and hides Panel1 at the end, so uebPanel takes the full
    // width instead of the right half.
    if (typ == '8') {
        uebPanel->setGeometry(zhgr->x(), uebPanel->y(), zhgr->width(), uebPanel->height());
        paarVerteilen(ja, nein);
        paarVerteilen(weiter, ende);
    } else {
        uebPanel->setGeometry(zhgr->x() + zhgr->width() / 2, uebPanel->y(), zhgr->width() / 2,
                              uebPanel->height());
    }
    // Takes its row from Panel1, so this must follow the placing of Panel1.
    uebPanel->move(uebPanel->x(), Panel1->y());
    uebPanel->show();
    for (QPushButton* k : {n_versuch, loesung, weiter, ende}) k->hide();

    for (ui::SpinEdit* s : {Zaehler, Nenner, b_wert_zaehler, b_wert_nenner}) s->setzeWert(0);

    // Fills zufall_1 to zufall_4, which the marking of B reads, so the values must exist before
    // anything is drawn.
    AufgabeWuerfeln(z, umgebung_.zufall());
    const Aufgabenstellung gestellt = aufgabeBerechnen(z, umgebung_.zufall());

    if (imBild) {
        BildLoeschen();
        AchsenZeichnen();
        PunktMarkieren('A', z.punkt_a_x, z.punkt_a_y);
        // B lies on the y axis at a fraction. The cast keeps its decimals: 3 and -2 give -1.5, not
        // -1. AufgabeWuerfeln never leaves zufall_4 at 0.
        if (typ == '2')
            PunktMarkieren('B', 0, static_cast<double>(z.zufall_3) / z.zufall_4);
        else
            PunktMarkieren('B', z.punkt_b_x, z.punkt_b_y);
    } else {
        Edit1->setText(text(gestellt.text));
        Edit1->setToolTip(Edit1->text());
    }
    if (typ != '8') Zaehler->setFocus();

    aufgabe->setzeFarbe(ui::silber());
    aufgabe->setzeText(imBild ? text(kFrageZweiPunkte) : QString());
    aufgabe_z2->setzeFarbe(ui::silber());
    if (typ == '8') {
        aufgabe_z2->setzeText(QString());
        aufgabe_z3->setzeText(QString());
        aufgabe_z2->move(aufgabe_z2->x(), 24);
        ja->show();
        nein->show();
        PruefTaste->hide();
        Panel1->hide();
        // What follows concerns only answers typed as an equation.
        return;
    }
    // Without a question in the first line, the other two move up by 8 pixels, from 32 and 50 to
    // 24 and 42.
    if (!imBild) {
        aufgabe->setzeText(QString());
        aufgabe_z2->move(aufgabe_z2->x(), 24);
        aufgabe_z3->move(aufgabe_z3->x(), 42);
    }
    aufgabe_z2->setzeText(text(kEintragen));
    // The test offers scoring, practice only checking.
    if (z.klausur) {
        aufgabe_z3->setzeText(text(kBewerten));
        bewerten->show();
    } else {
        aufgabe_z3->setzeText(text(kUeberpruefen));
        PruefTaste->show();
    }
}

}  // namespace qavo
