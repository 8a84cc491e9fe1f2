// Checking an answer, the verdicts, and the way through a practice task.
#include "app/geraden.h"

#include "assessment/kontrolle.h"

#include "model/aufgabenstellung.h"
#include "model/protokoll.h"
#include "model/pruefung.h"
#include "tasks/texte.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QPushButton>

namespace qavo {

using ui::text;

namespace {

}  // namespace

void TForm1::zentrieren(ui::Label* label)
{
    label->move((uebPanel->width() - label->width()) / 2, label->y());
}

void TForm1::PruefTasteClick()
{
    const char typ = z.aufgabentyp;
    // Lock the entry only where a verdict follows.
    if (typ < '1' || typ > '7') return;
    EingabeSperren(true);

    const Gleichung richtig = loesungVon(z);
    Urteil u;
    if (typ == '1') {
        // The given equation against the line drawn in this task, if any.
        const GegebeneGerade g = gegebeneGerade();
        u = geradenUrteil(g.m, g.b, z.m_wert, z.b_wert, linieGezeichnet(richtig));
    } else {
        const Gleichung eingabe{Zaehler->wert(), Nenner->wert(), b_wert_zaehler->wert(),
                                b_wert_nenner->wert()};
        const Pruefergebnis ergebnis = gleichungPruefen(typ, eingabe, richtig);
        if (ergebnis == Pruefergebnis::DivisionDurchNull) {
            // The box is modal, so the learner corrects the entry only after it.
            umgebung_.fehlermeldung(this, text(divisionDurchNullText), text(divisionDurchNullTitel));
            EingabeSperren(false);
            return;
        }
        u = gleichungsUrteil(typ, ergebnis == Pruefergebnis::Richtig);
    }

    aufgabe->setzeFarbe(ui::farbe(u.farbe));
    aufgabe->setzeText(text(u.text));
    aufgabe_z2->setzeText(QString());
    aufgabe_z3->setzeText(QString());
    const bool weiterGehts = u.folge == Folgetasten::NeueAufgabeUndEnde;
    weiter->setVisible(weiterGehts);
    ende->setVisible(weiterGehts);
    n_versuch->setVisible(!weiterGehts);
    loesung->setVisible(!weiterGehts);
    // The keyboard goes on where the learner goes on, not to the task text.
    (weiterGehts ? weiter : n_versuch)->setFocus();
    PruefTaste->hide();
    if (typ == '1') z.zeichnen_an = false;
    zentrieren(aufgabe);
    ansage->sagen(aufgabe->text());
}

void TForm1::n_versuchClick()
{
    ansage->verstummen();
    loestext->hide();
    aufgabe->setzeFarbe(ui::silber());
    aufgabe->move(8, aufgabe->y());
    aufgabe_z2->setzeFarbe(ui::silber());
    n_versuch->hide();
    loesung->hide();
    PruefTaste->show();

    const char typ = z.aufgabentyp;
    if (typ == '1') {
        BildLoeschen();
        AchsenZeichnen();
        // Back to a posed task: no line drawn, so an empty plot is never
        // judged by the line that was just cleared away.
        loesungSetzen(z, {});
        aufgabe->setzeText(text(kFrageZeichnen));
        aufgabe_z2->setzeText(text(kZeichnen));
        aufgabe_z3->setzeText(text(kKlickenUeberpruefen));
        z.zeichnen_an = true;
        return;
    }
    if (typ < '2' || typ > '7') return;
    if (typ == '2' || typ == '3')
        aufgabe->setzeText(text(kFrageZweiPunkte));
    else if (typ == '7')
        aufgabe->setzeText(text(kFrageGerade));
    else
        aufgabe->setzeText(QString());
    aufgabe_z2->setzeText(text(kEintragen));
    aufgabe_z3->setzeText(text(kUeberpruefen));
    EingabeSperren(false);
}

void TForm1::loesungClick()
{
    const char typ = z.aufgabentyp;
    if (typ == '1') {
        const GegebeneGerade g = gegebeneGerade();
        z.m_wert = g.m;
        z.b_wert = g.b;
        GeradeZeichnen();
        aufgabe->setzeFarbe(ui::gelb());
        aufgabe->setzeText(text(kRichtigeGerade));
        zentrieren(aufgabe);
        z.zeichnen_an = false;
    } else if (typ >= '2' && typ <= '7') {
        // sperre is set: writing the answer redraws nothing.
        Zaehler->setzeWert(z.loes_m_zaehler);
        Nenner->setzeWert(z.loes_m_nenner);
        b_wert_zaehler->setzeWert(z.loes_b_zaehler);
        b_wert_nenner->setzeWert(z.loes_b_nenner);
        aufgabe->setzeFarbe(ui::silber());
        aufgabe->setzeText(QString());
        loestext->show();
        aufgabe_z2->setzeText(QString());
        aufgabe_z3->setzeText(QString());
        Panel1->setzeFarbe(ui::gelb());
        // Shown now, the line may be told by its equation.
        if (typ == '7') Image1->setAccessibleDescription(geradenText());
    }
    n_versuch->hide();
    loesung->hide();
    weiter->show();
    ende->show();
}

void TForm1::weiterClick()
{
    Panel1->setzeFarbe(ui::buttonFarbe());
    loestext->hide();
    switch (z.aufgabentyp) {
    case '1': atyp1Click(); break;
    case '2': atyp2Click(); break;
    case '3': atyp3Click(); break;
    case '4': atyp4Click(); break;
    case '5': atyp5Click(); break;
    case '6': atyp6Click(); break;
    case '7': atyp7Click(); break;
    case '8': atyp8Click(); break;
    default: break;
    }
}

void TForm1::endeClick()
{
    AnsichtZuruecksetzen();
    Panel1->setzeFarbe(ui::buttonFarbe());
    MenueFreigeben(true);
}

void TForm1::jaClick() { jaNeinClick(true); }

void TForm1::neinClick() { jaNeinClick(false); }

void TForm1::jaNeinClick(bool antwortJa)
{
    const JaNeinUrteil u = jaNeinBewerten(antwortJa, z.punkt_auf_gerade, z.klausur);
    aufgabe_z2->setzeFarbe(ui::farbe(u.urteil.farbe));
    aufgabe_z2->setzeText(text(u.urteil.text));
    if (z.klausur) {
        jaNeinVerbuchen(z, u);
        ProtokollSchreiben();
    }
    zentrieren(aufgabe_z2);
    ansage->sagen(aufgabe_z2->text());
    // Shown before the answer buttons go, so the keyboard passes on to them.
    if (!z.klausur) {
        weiter->show();
        ende->show();
    }
    ja->hide();
    nein->hide();
    if (z.klausur) {
        z.bewertet = true;
        kontrolle().ereignis(ablauf::Ereignis::Bewertet);
    }
}

void TForm1::ProtokollSchreiben()
{
    for (const std::string& zeile : qavo::ProtokollSchreiben(z)) protokoll->zeileHinzufuegen(text(zeile));
}

}  // namespace qavo
