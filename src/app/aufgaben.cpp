// The practice tasks' handlers, which forward to the open task object, and
// the window as the task objects see it.
#include "app/aufgabenseite.h"

#include "app/aufgabenansicht.h"
#include "app/auswertungsansicht.h"
#include "app/lernsequenzansicht.h"

#include "assessment/kontrolle.h"
#include "model/aufgabentypen.h"
#include "model/loesungsweg.h"
#include "model/protokoll.h"
#include "model/testbuch.h"
#include "plot/plot.h"
#include "tasks/aufgabe.h"
#include "ui/bildfeld.h"
#include "ui/farbe.h"
#include "ui/leinwand.h"
#include "ui/schriften.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace qavo {

using ui::text;

plot::Geometrie TForm1::Aufgabenseite::geometrie() const { return f_.geometrie(); }
double TForm1::Aufgabenseite::m_wert() const { return f_.koordinaten_.m_wert(); }
double TForm1::Aufgabenseite::b_wert() const { return f_.koordinaten_.b_wert(); }

void TForm1::Aufgabenseite::geradeSetzen(double m_wert, double b_wert)
{
    f_.koordinaten_.geradeSetzen(m_wert, b_wert);
}
Zufall& TForm1::Aufgabenseite::zufall() { return f_.umgebung_.zufall(); }

void TForm1::Aufgabenseite::aufgabeOeffnen(aufgaben::Ansicht a)
{
    using aufgaben::Ansicht;
    f_.MenueFreigeben(false);
    f_.ansage->verstummen();
    f_.aufgabenpanel_->zeilenZurueck();
    f_.Steigungsdreieck->setChecked(false);
    f_.Steigungsdreieck->setEnabled(false);
    f_.Einheiten->setEnabled(false);

    if (a == Ansicht::Bild) {
        f_.koordinaten_.zhgr->show();
        f_.PanelUnterBild();
    } else {
        f_.aufgabenfelderMachen();
        f_.aufgabenpanel_->Edit1->show();
        f_.aufgabenpanel_->aftext->show();
        f_.PanelUnterText();
        // The unit-size edits stand at the plot's place, where this view puts
        // its sentences; without a plot they have nothing to size until the
        // task is left.
        f_.lernsequenz_->einheitenZeigen(false);
    }
    Lernsequenzansicht& l = *f_.lernsequenz_;
    l.Panel1->show();
    l.breiteSetzen(false);
    // Every task reads or shows an equation in the panel.
    f_.gleichungsfelderMachen();
    l.anordnen();

    f_.aufgabenpanel_->oeffnen(a, f_.koordinaten_.zhgr->geometry(), l.Panel1->y());
    // The answer buttons stand before the equation panel goes, so that a
    // keyboard inside the panel passes on to them.
    if (a == Ansicht::TextJaNein) l.Panel1->hide();
}

void TForm1::Aufgabenseite::zeilenZeigen(std::string_view z1, std::string_view z2, std::string_view z3)
{
    f_.ansage->verstummen();
    f_.aufgabenpanel_->aufgabe->setzeFarbe(ui::silber());
    f_.aufgabenpanel_->aufgabe_z2->setzeFarbe(ui::silber());
    for (ui::Label* l :
         {f_.aufgabenpanel_->aufgabe, f_.aufgabenpanel_->aufgabe_z2, f_.aufgabenpanel_->aufgabe_z3})
        f_.aufgabenpanel_->anDenRand(l);
    f_.aufgabenpanel_->aufgabe->setzeText(text(z1));
    f_.aufgabenpanel_->aufgabe_z2->setzeText(text(z2));
    f_.aufgabenpanel_->aufgabe_z3->setzeText(text(z3));
}

void TForm1::Aufgabenseite::urteilZeigen(aufgaben::Zeile zeile, std::string_view urteil, Farbe farbe,
                                         bool ansagen)
{
    ui::Label* l =
        zeile == aufgaben::Zeile::Erste ? f_.aufgabenpanel_->aufgabe : f_.aufgabenpanel_->aufgabe_z2;
    for (ui::Label* andere :
         {f_.aufgabenpanel_->aufgabe, f_.aufgabenpanel_->aufgabe_z2, f_.aufgabenpanel_->aufgabe_z3})
        if (andere != l) andere->setzeText(QString());
    l->setzeFarbe(ui::farbe(farbe));
    l->setzeText(text(urteil));
    f_.aufgabenpanel_->mittig(l);
    if (!ansagen) return;
    // The announcement is heard over the focus moving to the next step: it
    // names that step itself.
    QString gesagt = l->text().trimmed();
    const auto* k = qobject_cast<const QPushButton*>(QApplication::focusWidget());
    if (k && k->parentWidget() == f_.aufgabenpanel_->uebPanel && k->isVisible())
        gesagt += QStringLiteral(" Weiter mit „%1“.").arg(k->text());
    f_.ansage->sagen(gesagt);
}

void TForm1::Aufgabenseite::zeilenLeeren()
{
    f_.aufgabenpanel_->aufgabe->setzeFarbe(ui::silber());
    for (ui::Label* l :
         {f_.aufgabenpanel_->aufgabe, f_.aufgabenpanel_->aufgabe_z2, f_.aufgabenpanel_->aufgabe_z3})
        l->setzeText(QString());
}

void TForm1::Aufgabenseite::tastenZeigen(aufgaben::Tasten t, bool fokus)
{
    using aufgaben::Tasten;
    std::vector<QPushButton*> neu;
    switch (t) {
    case Tasten::Keine: break;
    case Tasten::Pruefen: neu = {f_.aufgabenpanel_->PruefTaste}; break;
    case Tasten::Bewerten: neu = {f_.aufgabenpanel_->bewerten}; break;
    case Tasten::NeuerVersuchUndLoesung:
        neu = {f_.aufgabenpanel_->n_versuch, f_.aufgabenpanel_->loesung};
        break;
    case Tasten::NeueAufgabeUndEnde: neu = {f_.aufgabenpanel_->weiter, f_.aufgabenpanel_->ende}; break;
    }
    // The way goes with the steps after a verdict; the test, which shows no
    // solutions, never offers them.
    if (t == Tasten::NeuerVersuchUndLoesung || t == Tasten::NeueAufgabeUndEnde) {
        f_.aufgabenpanel_->wegKnopfSetzen(
            *std::max_element(neu.begin(), neu.end(),
                              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); }));
        neu.push_back(f_.aufgabenpanel_->loesungsweg);
    }
    auto gezeigt = [&neu](QPushButton* k) { return std::find(neu.begin(), neu.end(), k) != neu.end(); };
    auto alteVerbergen = [&] {
        for (QPushButton* k :
             {f_.aufgabenpanel_->PruefTaste, f_.aufgabenpanel_->bewerten, f_.aufgabenpanel_->ja,
              f_.aufgabenpanel_->nein, f_.aufgabenpanel_->n_versuch, f_.aufgabenpanel_->loesung,
              f_.aufgabenpanel_->weiter, f_.aufgabenpanel_->ende, f_.aufgabenpanel_->loesungsweg})
            if (!gezeigt(k)) k->hide();
    };
    if (!fokus) alteVerbergen();
    for (QPushButton* k : neu) k->show();
    // The keyboard goes on where the learner goes on, not to the task text.
    if (fokus && !neu.empty()) neu.front()->setFocus();
    if (fokus) alteVerbergen();
}

void TForm1::Aufgabenseite::aufgabentextZeigen(std::string_view satz)
{
    f_.aufgabenpanel_->Edit1->setText(text(satz));
    f_.aufgabenpanel_->Edit1->setToolTip(f_.aufgabenpanel_->Edit1->text());
}

Gleichung TForm1::Aufgabenseite::eingabe() const
{
    const Lernsequenzansicht& l = *f_.lernsequenz_;
    return {l.Zaehler->wert(), l.Nenner->wert(), l.b_wert_zaehler->wert(), l.b_wert_nenner->wert()};
}

void TForm1::Aufgabenseite::eingabeSetzen(const Gleichung& g)
{
    Lernsequenzansicht& l = *f_.lernsequenz_;
    l.Zaehler->setzeWert(g.m_zaehler);
    l.Nenner->setzeWert(g.m_nenner);
    l.b_wert_zaehler->setzeWert(g.b_zaehler);
    l.b_wert_nenner->setzeWert(g.b_nenner);
}

void TForm1::Aufgabenseite::eingabeSperren(bool gesperrt) { f_.lernsequenz_->eingabeSperren(gesperrt); }
void TForm1::Aufgabenseite::fokusSetzen(aufgaben::Fokus f)
{
    switch (f) {
    case aufgaben::Fokus::Eingabe:
        f_.lernsequenz_->Zaehler->setFocus();
        // Whatever is typed replaces the 0: "-3" gives -3.
        f_.lernsequenz_->Zaehler->lineEdit()->selectAll();
        break;
    // Tab leads on from there to the plot, whose cross-hair a mouse user is
    // not to see unasked.
    case aufgaben::Fokus::Gleichung: f_.lernsequenz_->Zaehler->setFocus(); break;
    case aufgaben::Fokus::Ja: f_.aufgabenpanel_->ja->setFocus(); break;
    }
}

void TForm1::Aufgabenseite::loesungsfeldZeigen(bool an)
{
    f_.lernsequenz_->loestext->setVisible(an);
    f_.lernsequenz_->Panel1->setzeFarbe(an ? ui::gelb() : ui::buttonFarbe());
}

void TForm1::Aufgabenseite::BildLoeschen() { f_.BildLoeschen(); }
void TForm1::Aufgabenseite::AchsenZeichnen() { f_.AchsenZeichnen(); }
void TForm1::Aufgabenseite::GeradeZeichnen() { f_.GeradeZeichnen(); }
void TForm1::Aufgabenseite::PunktMarkieren(char buchstabe, double x, double y)
{
    f_.PunktMarkieren(buchstabe, x, y);
}
ui::Leinwand& TForm1::Aufgabenseite::leinwand() { return f_.koordinaten_.Image1->leinwand(); }
void TForm1::Aufgabenseite::bildZeigen() { f_.koordinaten_.Image1->update(); }
void TForm1::Aufgabenseite::strichAnfangen(QPoint p, Farbe farbe)
{
    f_.koordinaten_.Image1->strichAnfangen(p.x(), p.y(), ui::rgb(farbe));
}
void TForm1::Aufgabenseite::strichZiehen(QPoint p) { f_.koordinaten_.Image1->strichZiehen(p.x(), p.y()); }
void TForm1::Aufgabenseite::strichWegnehmen() { f_.koordinaten_.Image1->strichWegnehmen(); }
void TForm1::Aufgabenseite::strichLassen() { f_.koordinaten_.Image1->strichLassen(); }
// By Tab only: a click on the plot draws with the mouse and never shows the
// cross-hair.
void TForm1::Aufgabenseite::bildFokussierbar(bool an)
{
    f_.koordinaten_.Image1->setFocusPolicy(an ? Qt::TabFocus : Qt::NoFocus);
}
bool TForm1::Aufgabenseite::bildHatFokus() const { return f_.koordinaten_.Image1->hasFocus(); }
void TForm1::Aufgabenseite::fadenkreuzZeigen(std::optional<QPoint> p)
{
    f_.koordinaten_.Image1->fadenkreuzSetzen(p);
}
void TForm1::Aufgabenseite::ansagen(std::string_view t) { f_.ansage->sagen(text(t)); }

void TForm1::Aufgabenseite::bildBeschreiben(std::string_view beschreibung)
{
    f_.koordinaten_.Image1->setAccessibleDescription(text(beschreibung));
}

void TForm1::Aufgabenseite::bildNachGleichungBeschreiben()
{
    f_.koordinaten_.Image1->setAccessibleDescription(f_.geradenText());
}

std::string TForm1::Aufgabenseite::bildBeschreibung() const
{
    return f_.koordinaten_.Image1->accessibleDescription().toStdString();
}

void TForm1::Aufgabenseite::wegZeigen(const Loesungsweg& weg)
{
    f_.aufgabenpanel_->wegMachen();
    QStringList saetze, gezeigt;
    for (const Schritt& s : weg.schritte) {
        saetze << text(s.text);
        // A line breaks between the terms of a computation, not inside one.
        QString satz = saetze.back();
        for (const std::string& t : s.rechnung)
            satz.replace(text(t), text(t)
                                      .replace(QLatin1Char(' '), QChar(0x00A0))
                                      .replace(QLatin1Char('-'), QStringLiteral("-\u2060")));
        gezeigt << satz;
    }
    f_.aufgabenpanel_->wegtext->setText(gezeigt.join(QLatin1Char('\n')));

    // What the way draws, by the plot's own routines, and the rectangles its
    // steps are to leave clear.
    std::vector<QRect> freihalten;
    std::vector<QRect> beine;
    if (weg.zeichnen) {
        auto wert = [](Bruchzahl q) { return static_cast<double>(q.z) / static_cast<double>(q.n); };
        ui::Leinwand& c = f_.koordinaten_.Image1->leinwand();
        const plot::Geometrie g = f_.geometrie();
        plot::GeradeDaten d;
        d.m_wert = static_cast<double>(weg.gleichung.m_zaehler) / weg.gleichung.m_nenner;
        d.b_wert = static_cast<double>(weg.gleichung.b_zaehler) / weg.gleichung.b_nenner;
        d.beschriftung = f_.Beschriftung->isChecked();
        plot::GeradeZeichnen(c, g, d);
        if (weg.dreieck) {
            d.zaehler = weg.dreieck->zaehler;
            d.nenner = weg.dreieck->nenner;
            const double x1 = wert(weg.dreieck->x1);
            const double x2 = x1 + static_cast<double>(d.nenner) / weg.dreieck->teiler;
            plot::SteigungsdreieckZeichnen(c, g, d, weg.dreieck->teiler, x1);
            // The two legs with their labels: the horizontal one's 14 pixels
            // above or below it, the vertical one's right of it. The way's
            // triangles go right first (a positive denominator).
            const int s1 = int(g.px(x1)), s2 = int(g.px(x2));
            const int z1 = int(g.py(d.m_wert * x1 + d.b_wert)), z2 = int(g.py(d.m_wert * x2 + d.b_wert));
            beine = {QRect(QPoint(s1, z1 - 15), QPoint(s2, z1 + 15)),
                     QRect(QPoint(s2 - 2, std::min(z1, z2)), QPoint(s2 + 30, std::max(z1, z2)))};
        }
        for (const WegPunkt& p : weg.punkte) {
            plot::PunktMarkieren(c, g, p.buchstabe, wert(p.x), wert(p.y));
            // The cross and its letter up to the left of it.
            freihalten.emplace_back(int(g.px(wert(p.x))) - 16, int(g.py(wert(p.y))) - 8, 21, 13);
        }
        freihalten.insert(freihalten.end(), beine.begin(), beine.end());
        f_.koordinaten_.Image1->setAccessibleDescription(text(weg.beschreibung));
        f_.koordinaten_.Image1->update();
    }
    f_.aufgabenpanel_->wegtextSetzen(f_.koordinaten_.zhgr, f_.koordinaten_.Image1->geometry(), freihalten,
                                     weg.punkte.size());
    f_.aufgabenpanel_->wegtext->show();
    f_.aufgabenpanel_->wegtext->raise();
    // Heard as a teacher reads it: every step a sentence of its own, the
    // dot of a product as "mal", a point's coordinate as "y von A".
    QStringList gehoert;
    for (QString satz : saetze) {
        if (!satz.endsWith(QLatin1Char('.'))) satz += QLatin1Char('.');
        satz.replace(QStringLiteral("·"), QStringLiteral(" mal "));
        satz.replace(QStringLiteral("_A"), QStringLiteral(" von A"));
        gehoert << satz;
    }
    f_.ansage->sagen(QStringLiteral("Lösungsweg: ") + gehoert.join(QLatin1Char(' ')));
}

void TForm1::Aufgabenseite::wegVerbergen()
{
    if (f_.aufgabenpanel_->wegtext) f_.aufgabenpanel_->wegtext->hide();
}

void TForm1::Aufgabenseite::fehlermeldung(std::string_view meldung, std::string_view titel)
{
    f_.umgebung_.fehlermeldung(&f_, text(meldung), text(titel));
}

void TForm1::Aufgabenseite::ProtokollSchreiben(const Testbuch& buch) { f_.ProtokollSchreiben(buch); }

void TForm1::bungsaufgaben1Click()
{
    AnsichtZuruecksetzen();
    lernsequenz_->Panel1->setzeFarbe(ui::buttonFarbe());
    aufgabenpanel_->zurUebung(koordinaten_.zhgr->width());
    Steigungsdreieck->setEnabled(false);
    Einheiten->setEnabled(false);
    Einheiten->setChecked(false);
    lernsequenz_->einheitenZeigen(false);
}

void TForm1::aufgabeWaehlen(char typ) { AufgabeStellen(typ, nullptr); }

void TForm1::atyp1Click() { aufgabeWaehlen(aufgabentypen[0].code); }
void TForm1::atyp2Click() { aufgabeWaehlen(aufgabentypen[1].code); }
void TForm1::atyp3Click() { aufgabeWaehlen(aufgabentypen[2].code); }
void TForm1::atyp4Click() { aufgabeWaehlen(aufgabentypen[3].code); }
void TForm1::atyp5Click() { aufgabeWaehlen(aufgabentypen[4].code); }
void TForm1::atyp6Click() { aufgabeWaehlen(aufgabentypen[5].code); }
void TForm1::atyp7Click() { aufgabeWaehlen(aufgabentypen[6].code); }
void TForm1::atyp8Click() { aufgabeWaehlen(aufgabentypen[7].code); }

void TForm1::AufgabeStellen(char typ, Testbuch* buch)
{
    aufgabeVerlassen();
    aufgabe_ = aufgaben::aufgabeFuer(typ, *aufgabenseite_, buch);
    if (!aufgabe_) return;
    aufgabe_->stellen();
    aufgabe_->vorstellen();
}

void TForm1::ruhestellung(const QString& wo)
{
    client_->setFocus();
    ansage->sagen(wo + QStringLiteral(" Das Menü öffnen Sie mit F10."));
}

void TForm1::aufgabeVerlassen()
{
    if (!aufgabe_) return;
    aufgabe_->verlassen();
    aufgabe_.reset();
    if (Einheiten->isChecked()) einheitenfelderMachen();
    lernsequenz_->einheitenZeigen(Einheiten->isChecked());
}

void TForm1::Image1MouseDown(int x, int y)
{
    if (aufgabe_) aufgabe_->druecken({x, y});
}

void TForm1::Image1MouseMove(int x, int y)
{
    if (aufgabe_) aufgabe_->ziehen({x, y});
}

void TForm1::Image1MouseUp()
{
    if (aufgabe_) aufgabe_->loslassen();
}

void TForm1::Image1KeyDown(QKeyEvent* e)
{
    using aufgaben::Taste;
    std::optional<Taste> t;
    switch (e->key()) {
    case Qt::Key_Left: t = Taste::Links; break;
    case Qt::Key_Right: t = Taste::Rechts; break;
    case Qt::Key_Up: t = Taste::Hoch; break;
    case Qt::Key_Down: t = Taste::Runter; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: t = Taste::Setzen; break;
    case Qt::Key_Escape: t = Taste::Abbrechen; break;
    default: break;
    }
    // Taken here, Enter does not go on to the window's check button.
    if (t && aufgabe_ && aufgabe_->taste(*t, e->modifiers().testFlag(Qt::ShiftModifier))) e->accept();
}

void TForm1::Image1Fokus(bool hat)
{
    if (aufgabe_) aufgabe_->bildFokus(hat);
}

void TForm1::PruefTasteClick()
{
    if (aufgabe_) aufgabe_->pruefen();
}

void TForm1::n_versuchClick()
{
    if (aufgabe_) aufgabe_->neuerVersuch();
}

void TForm1::loesungClick()
{
    if (!aufgabe_) return;
    aufgabe_->loesungZeigen();
    aufgabe_->wegErneuern();
}

void TForm1::weiterClick()
{
    lernsequenz_->Panel1->setzeFarbe(ui::buttonFarbe());
    lernsequenz_->loestext->hide();
    // "neue Aufgabe": one more of the open task's kind, as its menu entry poses it.
    const char typ = aufgabe_ ? aufgabe_->gaben().aufgabentyp : '\0';
    if (const std::optional<std::size_t> i = aufgabenIndex(typ)) (this->*aufgabeHandler[*i])();
}

void TForm1::endeClick()
{
    AnsichtZuruecksetzen();
    lernsequenz_->Panel1->setzeFarbe(ui::buttonFarbe());
    MenueFreigeben(true);
    ruhestellung(QStringLiteral("Die Übungsaufgabe ist beendet."));
}

void TForm1::loesungswegClick()
{
    if (aufgabe_) aufgabe_->wegZeigen();
}

void TForm1::jaClick() { antworten(true); }

void TForm1::neinClick() { antworten(false); }

void TForm1::antworten(bool jaGesagt)
{
    if (!aufgabe_) return;
    aufgabe_->antworten(jaGesagt);
    // Outside a test's open task the test waits for no answer.
    kontrolle_->ereignis(ablauf::Ereignis::Bewertet);
}

void TForm1::ProtokollSchreiben(const Testbuch& buch)
{
    machen(*auswertung_);
    for (const std::string& zeile : qavo::ProtokollSchreiben(buch))
        auswertung_->protokoll->zeileHinzufuegen(text(zeile));
}

}  // namespace qavo
