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

#include <algorithm>
#include <cmath>
#include <functional>

namespace qavo {

namespace {

// A number for the plot's spoken description, with "." as the program writes it.
QString zahlText(double v) { return QString::number(v, 'g', 6); }

// A sentence broken into lines at its blanks, each line no wider than the
// room of the line at its index; a word wider than its line stands alone. A
// mark standing alone after a blank (" ?") stays with the word before it.
QStringList umbrechen(const QString& satz, const QFontMetrics& fm, const std::function<int(int)>& raum)
{
    QStringList woerter;
    for (const QString& wort : satz.split(QLatin1Char(' '))) {
        const bool zeichen = wort.size() == 1 && wort.at(0).isPunct();
        if (zeichen && !woerter.isEmpty() && !woerter.back().isEmpty())
            woerter.back() += QLatin1Char(' ') + wort;
        else
            woerter << wort;
    }
    QStringList zeilen;
    QString zeile;
    bool leer = true;
    for (const QString& wort : woerter) {
        const QString probe = leer ? wort : zeile + QLatin1Char(' ') + wort;
        if (!leer && !zeile.trimmed().isEmpty() && fm.horizontalAdvance(probe) > raum(int(zeilen.size()))) {
            while (zeile.endsWith(QLatin1Char(' '))) zeile.chop(1);
            zeilen << zeile;
            // A line never starts with the blank it was broken at.
            zeile = wort;
            leer = wort.isEmpty();
            continue;
        }
        zeile = probe;
        leer = false;
    }
    zeilen << zeile;
    return zeilen;
}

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
             zhgr, lernsequenz_->Panel1, aufgabenpanel_->uebPanel, lernsequenz_->loestext, aufgabenpanel_->ja,
             aufgabenpanel_->nein, hinweise_->hilfe, einfuehrung_->lernerf_kontrolle,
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

void TForm1::PanelUnterBild() { lernsequenz_->unterBild(zhgr->geometry()); }

void TForm1::PanelUnterText()
{
    lernsequenz_->unterText(aufgabenpanel_->Edit1->y() + aufgabenpanel_->Edit1->height());
}

void TForm1::aufgabeAnordnen()
{
    if (aufgabenpanel_->Edit1 && !aufgabenpanel_->Edit1->isHidden()) {
        aufgabenpanel_->Edit1->hoeheAnpassen(22);
        PanelUnterText();
        aufgabenpanel_->uebPanel->move(aufgabenpanel_->uebPanel->x(), lernsequenz_->Panel1->y());
    }

    // Back to the sentences and places the task gave, where a flow of ours
    // still stands.
    ui::Label* const labels[] = {aufgabenpanel_->aufgabe, aufgabenpanel_->aufgabe_z2,
                                 aufgabenpanel_->aufgabe_z3};
    std::vector<std::size_t> zeilen;
    for (std::size_t i = 0; i < 3; ++i) {
        ui::Label* l = labels[i];
        Zeilenplatz& p = zeilenplaetze_[i];
        if (l->text().contains(QLatin1Char('\n')))
            l->setzeText(QString(l->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        if (p.flussY >= 0 && l->y() == p.flussY) l->move(l->x(), p.teilY);
        p.teilY = l->y();
        p.flussY = -1;
        if (!l->isHidden() && !l->text().isEmpty()) zeilen.push_back(i);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](std::size_t a, std::size_t b) { return labels[a]->y() < labels[b]->y(); });

    std::vector<QRect> knoepfe;
    for (QPushButton* k : aufgabenpanel_->uebPanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (!k->isHidden()) knoepfe.push_back(k->geometry());
    const QRect innen = aufgabenpanel_->uebPanel->contentsRect();
    constexpr int rand = 8;     // left margin of every line, as the task places them
    constexpr int abstand = 5;  // between a line and a button beside it
    // The right end of a line standing in rows y .. y+h-1.
    auto rechtsBis = [&](int y, int h) {
        int r = innen.right() - 1;
        for (const QRect& k : knoepfe)
            if (y < k.bottom() + 1 && k.top() < y + h) r = std::min(r, k.left() - abstand);
        return r;
    };

    bool passt = true;
    int unten = innen.top();
    for (std::size_t i : zeilen) {
        const QRect r = labels[i]->geometry();
        passt = passt && r.right() <= rechtsBis(r.top(), r.height()) && r.top() >= unten &&
                r.bottom() <= innen.bottom();
        unten = r.bottom() + 1;
    }
    if (passt) return;

    int y = innen.top() + 3;
    for (std::size_t i : zeilen) {
        ui::Label* l = labels[i];
        // A verdict is centred in the panel; task lines start at the margin.
        const bool mittig = l->x() > rand;
        const QFontMetrics fm(l->font());
        const int h = fm.lineSpacing();
        const QStringList teile =
            umbrechen(l->text(), fm, [&](int n) { return rechtsBis(y + n * h, h) - rand + 1; });
        l->setzeText(teile.join(QLatin1Char('\n')));
        l->move(mittig ? (aufgabenpanel_->uebPanel->width() - l->width()) / 2 : rand, y);
        zeilenplaetze_[i].flussY = y;
        y += l->height();
    }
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
    d.m_wert = koordinaten_.m_wert();
    d.b_wert = koordinaten_.b_wert();
    d.beschriftung = Beschriftung->isChecked();
    d.steigungsdreieck = Steigungsdreieck->isChecked();
    // The triangle's legs as the spin edits give the slope.
    gleichungsfelderMachen();
    d.zaehler = lernsequenz_->Zaehler->wert();
    d.nenner = lernsequenz_->Nenner->wert();
    plot::GeradeZeichnen(Image1->leinwand(), geometrie(), d);
    Image1->setAccessibleDescription(geradenText());
    Image1->update();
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
    machen(*hinweise_);
    hinweise_->oeffnen();
}

void TForm1::hilfeClick()
{
    hinweise_->schliessen();
    MenueFreigeben(true);
}

}  // namespace qavo
