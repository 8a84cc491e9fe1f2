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
        f_.zhgr->show();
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

    f_.aufgabenpanel_->ja->hide();
    f_.aufgabenpanel_->nein->hide();
    QWidget* panel = f_.aufgabenpanel_->uebPanel;
    if (a == Ansicht::TextJaNein) {
        panel->setGeometry(f_.zhgr->x(), panel->y(), f_.zhgr->width(), panel->height());
        f_.paarVerteilen(f_.aufgabenpanel_->ja, f_.aufgabenpanel_->nein);
        f_.paarVerteilen(f_.aufgabenpanel_->weiter, f_.aufgabenpanel_->ende);
    } else {
        panel->setGeometry(f_.zhgr->x() + f_.zhgr->width() / 2, panel->y(), f_.zhgr->width() / 2,
                           panel->height());
    }
    panel->move(panel->x(), l.Panel1->y());
    panel->show();
    for (QPushButton* k :
         {f_.aufgabenpanel_->n_versuch, f_.aufgabenpanel_->loesung, f_.aufgabenpanel_->weiter,
          f_.aufgabenpanel_->ende, f_.aufgabenpanel_->loesungsweg})
        k->hide();
    if (f_.aufgabenpanel_->wegtext) f_.aufgabenpanel_->wegtext->hide();

    // Under a sentence the lines move up; the Ja/Nein task uses the second only.
    if (a != Ansicht::Bild) f_.aufgabenpanel_->zeilenUnterSatz(a == Ansicht::Text);
    if (a == Ansicht::TextJaNein) {
        // The answer buttons stand before the equation panel goes, so
        // that a keyboard inside the panel passes on to them.
        f_.aufgabenpanel_->ja->show();
        f_.aufgabenpanel_->nein->show();
        f_.aufgabenpanel_->PruefTaste->hide();
        f_.aufgabenpanel_->bewerten->hide();
        l.Panel1->hide();
    }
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
    l->move((f_.aufgabenpanel_->uebPanel->width() - l->width()) / 2, l->y());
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
        f_.wegKnopfSetzen(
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
void TForm1::Aufgabenseite::eingabeFokus()
{
    f_.lernsequenz_->Zaehler->setFocus();
    // Whatever is typed replaces the 0: "-3" gives -3.
    f_.lernsequenz_->Zaehler->lineEdit()->selectAll();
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
ui::Leinwand& TForm1::Aufgabenseite::leinwand() { return f_.Image1->leinwand(); }
void TForm1::Aufgabenseite::bildZeigen() { f_.Image1->update(); }
void TForm1::Aufgabenseite::strichAnfangen(QPoint p, Farbe farbe)
{
    f_.Image1->strichAnfangen(p.x(), p.y(), ui::rgb(farbe));
}
void TForm1::Aufgabenseite::strichZiehen(QPoint p) { f_.Image1->strichZiehen(p.x(), p.y()); }
void TForm1::Aufgabenseite::strichWegnehmen() { f_.Image1->strichWegnehmen(); }
void TForm1::Aufgabenseite::strichLassen() { f_.Image1->strichLassen(); }
// By Tab only: a click on the plot draws with the mouse and never shows the
// cross-hair.
void TForm1::Aufgabenseite::bildFokussierbar(bool an)
{
    f_.Image1->setFocusPolicy(an ? Qt::TabFocus : Qt::NoFocus);
}
bool TForm1::Aufgabenseite::bildHatFokus() const { return f_.Image1->hasFocus(); }
void TForm1::Aufgabenseite::fadenkreuzZeigen(std::optional<QPoint> p) { f_.Image1->fadenkreuzSetzen(p); }
void TForm1::Aufgabenseite::ansagen(std::string_view t) { f_.ansage->sagen(text(t)); }

void TForm1::Aufgabenseite::bildBeschreiben(std::string_view beschreibung)
{
    // Call this after AchsenZeichnen or GeradeZeichnen, as both write a description of their own
    // over it. PunktMarkieren appends to whatever stands here.
    f_.Image1->setAccessibleDescription(text(beschreibung));
}

void TForm1::Aufgabenseite::bildNachGleichungBeschreiben()
{
    // Built from z.m_wert and z.b_wert, not from the fields, so those two must be up to date. With
    // 0.5 and -2 it reads "Gerade y = 0.5·x - 2".
    f_.Image1->setAccessibleDescription(f_.geradenText());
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
        ui::Leinwand& c = f_.Image1->leinwand();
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
        f_.Image1->setAccessibleDescription(text(weg.beschreibung));
        f_.Image1->update();
    }
    f_.wegtextSetzen(freihalten, weg.punkte.size());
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
    aufgabenpanel_->anDenRand(aufgabenpanel_->aufgabe_z2);
    aufgabenpanel_->anDenRand(aufgabenpanel_->aufgabe_z3);
    aufgabenpanel_->uebPanel->resize(zhgr->width() / 2, aufgabenpanel_->uebPanel->height());
    paarVerteilen(aufgabenpanel_->weiter, aufgabenpanel_->ende);
    Steigungsdreieck->setEnabled(false);
    Einheiten->setEnabled(false);
    Einheiten->setChecked(false);
    lernsequenz_->einheitenZeigen(false);
}

void TForm1::aufgabeWaehlen(char typ) { AufgabeStellen(typ, nullptr); }

// The number in each name is one above the index: atyp3Click takes entry 2.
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
    aufgabeVorstellen();
}

void TForm1::aufgabeVorstellen()
{
    // The keyboard where the answer begins: the first field of a typed
    // answer, "Ja"; for a drawing the given equation, from which Tab leads
    // on to the plot (a plot with the keyboard shows its cross-hair, which
    // a mouse user is not to see unasked).
    const Lernsequenzansicht& l = *lernsequenz_;
    const bool eingabe = l.Panel1->isVisible() && !l.Zaehler->isReadOnly();
    if (eingabe)
        aufgabenseite_->eingabeFokus();
    else if (aufgabenpanel_->ja->isVisible())
        aufgabenpanel_->ja->setFocus();
    else if (l.Panel1->isVisible())
        l.Zaehler->setFocus();

    // What a sighted learner takes in at a glance, in reading order: the
    // question, a given equation, the picture, the sentence, what to do.
    QStringList satz;
    if (const Testbuch* buch = aufgabe_->testbuch())
        satz << QStringLiteral("Aufgabe %1 von %2.").arg(buch->aufgaben_nr).arg(testplan::aufgaben);
    satz << aufgabenpanel_->aufgabe->text();
    if (l.Panel1->isVisible() && l.Zaehler->isReadOnly())
        satz << QStringLiteral("Gleichung: %1.").arg(gleichungText());
    // A plot left over from before a task given as a sentence is no part of it.
    const Aufgabentyp* art = aufgabentypVon(aufgabe_->gaben().aufgabentyp);
    if (zhgr->isVisible() && art && art->bild != Bild::Keins)
        satz << QStringLiteral("Im Koordinatensystem: %1.").arg(Image1->accessibleDescription());
    if (aufgabenpanel_->Edit1 && aufgabenpanel_->Edit1->isVisible()) satz << aufgabenpanel_->Edit1->text();
    satz << aufgabenpanel_->aufgabe_z2->text() << aufgabenpanel_->aufgabe_z3->text();
    if (zhgr->isVisible() && (Image1->focusPolicy() & Qt::TabFocus))
        satz << QStringLiteral(
            "Mit Tab zum Koordinatensystem und dort mit Pfeiltasten und Leertaste zeichnen.");
    ansage->sagen(satz.join(QLatin1Char(' ')).simplified());
}

QString TForm1::gleichungText() const
{
    auto bruch = [](const ui::SpinEdit* zaehler, const ui::SpinEdit* nenner) {
        return nenner->wert() == 1 ? QString::number(zaehler->wert())
                                   : QStringLiteral("%1/%2").arg(zaehler->wert()).arg(nenner->wert());
    };
    const Lernsequenzansicht& l = *lernsequenz_;
    const bool minus = l.b_wert_zaehler->wert() < 0;
    const QString b = bruch(l.b_wert_zaehler, l.b_wert_nenner);
    return QStringLiteral("y = %1·x %2 %3")
        .arg(bruch(l.Zaehler, l.Nenner), minus ? QStringLiteral("-") : QStringLiteral("+"),
             minus ? b.mid(1) : b);
}

// Call it after AnsichtZuruecksetzen, which silences the announcer and hides the panel that may
// hold the focus.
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
    // Stays empty for keys that mean nothing on the plot. For the others the event is accepted
    // here only if the task reports that it used the key.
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

void TForm1::wegKnopfSetzen(const QPushButton* rechts)
{
    constexpr int luecke = 5;
    const int daneben = rechts->x() + rechts->width() + luecke;
    if (daneben + aufgabenpanel_->loesungsweg->width() + luecke <=
        aufgabenpanel_->uebPanel->contentsRect().right())
        aufgabenpanel_->loesungsweg->move(daneben, rechts->y());
    else
        aufgabenpanel_->loesungsweg->move(
            rechts->x() + rechts->width() - aufgabenpanel_->loesungsweg->width(),
            rechts->y() - aufgabenpanel_->loesungsweg->height() - 1);
}

void TForm1::wegtextSetzen(const std::vector<QRect>& freihalten, std::size_t punkte)
{
    constexpr int rand = 6;
    if (!zhgr->isVisible()) {
        // Under the task's panels (the task panel stands level with the
        // equation panel, as high), as wide as the sentence above them.
        aufgabenpanel_->wegtext->setParent(client_);
        const int breite = zhgr->width();
        aufgabenpanel_->wegtext->setGeometry(zhgr->x(),
                                             aufgabenpanel_->uebPanel->geometry().bottom() + 1 + 10, breite,
                                             aufgabenpanel_->wegtext->heightForWidth(breite));
        return;
    }
    // Over the plot: the first of its halves, then of its quarters, that
    // holds the steps and none of what the way drew.
    aufgabenpanel_->wegtext->setParent(zhgr);
    const QRect bild = Image1->geometry();
    const QRect innen = bild.adjusted(rand, rand, -rand, -rand);
    const int w = innen.width(), h = innen.height();
    const QPoint o = innen.topLeft();
    struct Platz {
        QRect flaeche;
        bool unten;  // the steps stand at the area's bottom edge
    };
    // The side places leave room by the y-axis for the letter of a point on it.
    const int seite = w / 2 - 22;
    const QPoint rechts(w - seite, 0);
    const Platz plaetze[] = {
        {QRect(o, QSize(w, h / 2)), false},
        {QRect(o + QPoint(0, h - h / 2), QSize(w, h / 2)), true},
        {QRect(o, QSize(seite, h)), false},
        {QRect(o + rechts, QSize(seite, h)), false},
        {QRect(o, QSize(seite, h / 2)), false},
        {QRect(o + rechts, QSize(seite, h / 2)), false},
        {QRect(o + QPoint(0, h - h / 2), QSize(seite, h / 2)), true},
        {QRect(o + rechts + QPoint(0, h - h / 2), QSize(seite, h / 2)), true},
    };
    // Where every place covers something, the one that covers least, a
    // marked point weighing more than the triangle's legs.
    std::optional<QRect> gewaehlt;
    std::int64_t wenigste = 0;
    for (const Platz& p : plaetze) {
        const int hoehe = aufgabenpanel_->wegtext->heightForWidth(p.flaeche.width());
        if (hoehe > p.flaeche.height()) continue;
        const QRect r(QPoint(p.flaeche.x(), p.unten ? p.flaeche.bottom() + 1 - hoehe : p.flaeche.y()),
                      QSize(p.flaeche.width(), hoehe));
        std::int64_t verdeckt = 0;
        for (std::size_t i = 0; i < freihalten.size(); ++i) {
            const QRect s = freihalten[i].translated(bild.topLeft()) & r;
            verdeckt += std::int64_t{s.width()} * s.height() * (i < punkte ? 8 : 1);
        }
        if (!gewaehlt || verdeckt < wenigste) {
            gewaehlt = r;
            wenigste = verdeckt;
        }
        if (verdeckt == 0) break;
    }
    aufgabenpanel_->wegtext->setGeometry(gewaehlt ? *gewaehlt : innen);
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
