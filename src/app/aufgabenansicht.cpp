/*
 * Builds the task panel with its three text lines and its buttons, and adds the sentence field and
 * the solution text when they are first asked for. Fixed places come from the table entry of the
 * screen class, while everything else is computed from the panel's current width, so resizing has
 * to come before spreading the buttons. A task opens the panel, fills the lines and shows its
 * buttons; only then can the lines be fitted around the visible buttons. The solution text has to
 * be created and filled before it is placed, because its place depends on its height.
 */
#include "app/aufgabenansicht.h"

#include "tasks/aufgabenfenster.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"

#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace qavo {

namespace {

// A sentence broken into lines at its blanks, each line no wider than the
// room of the line at its index; a word wider than its line stands alone. A
// mark standing alone after a blank (" ?") stays with the word before it.
QStringList umbrechen(const QString& satz, const QFontMetrics& fm, const std::function<int(int)>& raum)
{
    QStringList woerter;
    // Blanks in a row give empty words here, so leading and double blanks survive the rejoining: "
    // Aufgabe " splits into "", "", "Aufgabe", "" and comes back unchanged.
    for (const QString& wort : satz.split(QLatin1Char(' '))) {
        const bool zeichen = wort.size() == 1 && wort.at(0).isPunct();
        if (zeichen && !woerter.isEmpty() && !woerter.back().isEmpty())
            woerter.back() += QLatin1Char(' ') + wort;
        else
            woerter << wort;
    }
    QStringList zeilen;
    QString zeile;
    // Kept apart from zeile.isEmpty(): after an empty first word the line has begun, and the next
    // word must still get its blank.
    bool leer = true;
    for (const QString& wort : woerter) {
        const QString probe = leer ? wort : zeile + QLatin1Char(' ') + wort;
        // The room asked for is that of the line being built, whose index is the number of
        // finished lines. A line of nothing but blanks is not broken off, so an overlong word
        // after an indent causes no blank line.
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
    // The last line is added even when empty, so an empty sentence yields one empty line.
    zeilen << zeile;
    return zeilen;
}

}  // namespace

Aufgabenansicht::Aufgabenansicht(QWidget* client, Schirmklasse klasse) : client_(client), p_(plaetze[klasse])
{
    uebPanel = new ui::Panel(client_);
    uebPanel->setzeFarbe(ui::silber());
    uebPanel->resize(p_.panel);
    aufgabe = new ui::Label(QString(), uebPanel);
    aufgabe->move(p_.zeile1);
    const QFont arial13 = ui::schriftPixel(QStringLiteral("Arial"), 13);
    aufgabe_z2 = new ui::Label(QStringLiteral("  Aufgabe "), uebPanel);
    aufgabe_z2->setzeSchrift(arial13);
    aufgabe_z2->setzeFarbe(ui::silber());
    aufgabe_z2->move(p_.zeile2);
    aufgabe_z3 = new ui::Label(QStringLiteral("aufgabe_z3"), uebPanel);
    aufgabe_z3->setzeSchrift(arial13);
    aufgabe_z3->setzeFarbe(ui::silber());
    aufgabe_z3->move(p_.zeile3);
    // Every button starts at x 0 in the same row; knoepfeVerteilen and paarVerteilen give them
    // their x later.
    const auto knopf = [this](const QString& text, QSize groesse) {
        return ui::knopf(text, QRect(QPoint(0, p_.knopfY), groesse), uebPanel);
    };
    PruefTaste = knopf(QStringLiteral("überprüfen"), p_.pruefen);
    n_versuch = knopf(QStringLiteral("neuer Versuch"), p_.pruefen);
    loesung = knopf(QStringLiteral("Lösung zeigen"), p_.pruefen);
    ende = knopf(QStringLiteral("Ende"), p_.weiter);
    bewerten = knopf(QStringLiteral("Bewerten"), p_.pruefen);
    nein = knopf(QStringLiteral("Nein"), p_.jaNein);
    ja = knopf(QStringLiteral("Ja"), p_.jaNein);
    weiter = knopf(QStringLiteral("neue Aufgabe"), p_.weiter);
    loesungsweg = knopf(QStringLiteral("Lösungsweg"), p_.pruefen);
    uebPanel->setAccessibleName(QStringLiteral("Aufgabe"));
}

void Aufgabenansicht::satzMachen()
{
    if (satzGemacht()) return;
    Edit1 = new ui::Satzfeld(QStringLiteral("Edit1"), client_);
    // Hidden explicitly, or Qt would show the field together with its parent; satzAnpassen also
    // relies on this flag.
    Edit1->hide();
    ui::setzeHintergrund(Edit1, ui::tooltipFarbe());
    Edit1->setGeometry(p_.satz);
    Edit1->setAccessibleName(QStringLiteral("Aufgabentext"));

    aftext = new ui::Zeile(QStringLiteral(" Aufgabe :"), client_);
    aftext->hide();
    aftext->setGeometry(p_.titel);
    ui::setzeHintergrund(aftext, ui::tooltipFarbe());
    aftext->setAccessibleName(QStringLiteral("Aufgabe"));
}

void Aufgabenansicht::zeilenZurueck()
{
    aufgabe_z2->move(p_.zeile2);
    aufgabe_z3->move(p_.zeile3);
    // Takes back the centring of a verdict; the two other lines get x and y back through their
    // moves.
    anDenRand(aufgabe);
}

void Aufgabenansicht::knoepfeVerteilen()
{
    paarVerteilen(ja, nein);
    paarVerteilen(weiter, ende);
    paarVerteilen(loesung, n_versuch);
    // Both buttons stand in for n_versuch at its place, so its pair has to be spread first.
    PruefTaste->move(n_versuch->x(), PruefTaste->y());
    bewerten->move(n_versuch->x(), bewerten->y());
}

void Aufgabenansicht::paarVerteilen(QPushButton* a, QPushButton* b)
{
    // Three equal gaps: in a panel 300 wide, two buttons of 90 leave 120, so 40 each; a goes to 40
    // and b to 2 * 40 + 90 = 170. A remainder of the division stays at the right.
    const int abstand = (uebPanel->width() - a->width() - b->width()) / 3;
    a->move(abstand, a->y());
    b->move(2 * abstand + a->width(), b->y());
}

void Aufgabenansicht::zurUebung(int bildBreite)
{
    anDenRand(aufgabe_z2);
    anDenRand(aufgabe_z3);
    uebPanel->resize(bildBreite / 2, uebPanel->height());
    paarVerteilen(weiter, ende);
}

void Aufgabenansicht::oeffnen(aufgaben::Ansicht a, const QRect& bild, int gleichungY)
{
    using aufgaben::Ansicht;
    ja->hide();
    nein->hide();
    if (a == Ansicht::TextJaNein) {
        uebPanel->setGeometry(bild.x(), uebPanel->y(), bild.width(), uebPanel->height());
        paarVerteilen(ja, nein);
        paarVerteilen(weiter, ende);
    } else {
        // The right half of the plot's width: a plot at x 10, 400 wide, puts the panel at 210 with
        // width 200. The buttons keep their x here, unlike in the Ja/Nein view.
        uebPanel->setGeometry(bild.x() + bild.width() / 2, uebPanel->y(), bild.width() / 2,
                              uebPanel->height());
    }
    nebenGleichung(gleichungY);
    uebPanel->show();
    for (QPushButton* k : {n_versuch, loesung, weiter, ende, loesungsweg}) k->hide();
    if (wegtext) wegtext->hide();

    // Under a sentence the lines move up; the Ja/Nein task uses the second only.
    if (a != Ansicht::Bild) zeilenUnterSatz(a == Ansicht::Text);
    if (a == Ansicht::TextJaNein) {
        ja->show();
        nein->show();
        PruefTaste->hide();
        bewerten->hide();
    }
}

void Aufgabenansicht::zeilenUnterSatz(bool dritte)
{
    aufgabe_z2->move(p_.zeile2.x(), p_.zeile2UnterSatzY);
    if (dritte) aufgabe_z3->move(p_.zeile3.x(), p_.zeile3UnterSatzY);
}

void Aufgabenansicht::anDenRand(ui::Label* zeile) const { zeile->move(p_.zeile1.x(), zeile->y()); }

void Aufgabenansicht::mittig(ui::Label* zeile) const
{
    zeile->move((uebPanel->width() - zeile->width()) / 2, zeile->y());
}

std::optional<int> Aufgabenansicht::satzAnpassen()
{
    // isHidden asks for the explicit flag, so a field counts as shown even while the window itself
    // is not yet visible.
    if (!Edit1 || Edit1->isHidden()) return std::nullopt;
    Edit1->hoeheAnpassen(22);
    return Edit1->y() + Edit1->height();
}

void Aufgabenansicht::nebenGleichung(int gleichungY) { uebPanel->move(uebPanel->x(), gleichungY); }

void Aufgabenansicht::zeilenAnordnen()
{
    // Back to the sentences and places the task gave, where a flow of ours
    // still stands.
    ui::Label* const labels[] = {aufgabe, aufgabe_z2, aufgabe_z3};
    std::vector<std::size_t> zeilen;
    for (std::size_t i = 0; i < 3; ++i) {
        ui::Label* l = labels[i];
        Zeilenplatz& p = zeilenplaetze_[i];
        if (l->text().contains(QLatin1Char('\n')))
            l->setzeText(QString(l->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        // A line still at flussY was last moved by this method and returns to teilY; any other y
        // was set since and becomes the new teilY. This lets the method run repeatedly, after each
        // change of text or buttons, without its own result piling up.
        if (p.flussY >= 0 && l->y() == p.flussY) l->move(l->x(), p.teilY);
        p.teilY = l->y();
        p.flussY = -1;
        if (!l->isHidden() && !l->text().isEmpty()) zeilen.push_back(i);
    }
    // Lines are judged and stacked from top to bottom; those at equal height keep the order of
    // labels.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](std::size_t a, std::size_t b) { return labels[a]->y() < labels[b]->y(); });

    std::vector<QRect> knoepfe;
    for (QPushButton* k : uebPanel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (!k->isHidden()) knoepfe.push_back(k->geometry());
    const QRect innen = uebPanel->contentsRect();
    const int rand = p_.zeile1.x();  // left margin of every line, as the task places them
    constexpr int abstand = 5;       // between a line and a button beside it
    // The right end of a line standing in rows y .. y+h-1.
    auto rechtsBis = [&](int y, int h) {
        int r = innen.right() - 1;
        // QRect's bottom() is the last row inside, hence the + 1. A button at top 60, 25 high and
        // left 100, meets a line at y 50 with h 16 (60 < 66), which must then end at 95; with h 9
        // it does not.
        for (const QRect& k : knoepfe)
            if (y < k.bottom() + 1 && k.top() < y + h) r = std::min(r, k.left() - abstand);
        return r;
    };

    bool passt = true;
    int unten = innen.top();
    for (std::size_t i : zeilen) {
        const QRect r = labels[i]->geometry();
        // A line fits if it ends before any button in its rows, starts below the line above and
        // stays inside the panel. When all do, the task's own layout stands untouched.
        passt = passt && r.right() <= rechtsBis(r.top(), r.height()) && r.top() >= unten &&
                r.bottom() <= innen.bottom();
        unten = r.bottom() + 1;
    }
    if (passt) return;

    // One misfit restacks all the lines from the top, since a wrapped line pushes down those after
    // it.
    int y = innen.top() + 3;
    for (std::size_t i : zeilen) {
        ui::Label* l = labels[i];
        // A verdict is centred in the panel; task lines start at the margin.
        const bool zentriert = l->x() > rand;
        const QFontMetrics fm(l->font());
        const int h = fm.lineSpacing();
        // The n-th part stands n line heights lower, so it may meet other buttons and have a
        // different width. Both ends count: from margin 8 to 95 there is room for 88 pixels.
        const QStringList teile =
            umbrechen(l->text(), fm, [&](int n) { return rechtsBis(y + n * h, h) - rand + 1; });
        l->setzeText(teile.join(QLatin1Char('\n')));
        l->move(l->x(), y);
        if (zentriert)
            mittig(l);
        else
            anDenRand(l);
        // Remembered so that the next call can tell this place from one the task chose.
        zeilenplaetze_[i].flussY = y;
        y += l->height();
    }
}

void Aufgabenansicht::wegKnopfSetzen(const QPushButton* rechts)
{
    constexpr int luecke = 5;
    const int daneben = rechts->x() + rechts->width() + luecke;
    // With rechts at x 100 and 90 wide, the button would start at 195; 90 wide itself, it needs
    // the panel to reach at least 290. Otherwise it goes above rechts, flush with its right edge.
    if (daneben + loesungsweg->width() + luecke <= uebPanel->contentsRect().right())
        loesungsweg->move(daneben, rechts->y());
    else
        loesungsweg->move(rechts->x() + rechts->width() - loesungsweg->width(),
                          rechts->y() - loesungsweg->height() - 1);
}

// The first punkte rectangles in freihalten are marked points, the rest the triangle's legs, all
// in the coordinates of the picture. Changing the parent hides a widget in Qt, so the caller has
// to show the text afterwards.
void Aufgabenansicht::wegtextSetzen(QWidget* bildflaeche, const QRect& bild,
                                    const std::vector<QRect>& freihalten, std::size_t punkte)
{
    constexpr int rand = 6;
    if (!bildflaeche->isVisible()) {
        // Under the task's panels (the task panel stands level with the
        // equation panel, as high), as wide as the sentence above them.
        wegtext->setParent(client_);
        const int breite = bildflaeche->width();
        wegtext->setGeometry(bildflaeche->x(), uebPanel->geometry().bottom() + 1 + 10, breite,
                             wegtext->heightForWidth(breite));
        return;
    }
    // Over the plot: the first of its halves, then of its quarters, that
    // holds the steps and none of what the way drew.
    wegtext->setParent(bildflaeche);
    const QRect innen = bild.adjusted(rand, rand, -rand, -rand);
    const int w = innen.width(), h = innen.height();
    const QPoint o = innen.topLeft();
    struct Platz {
        QRect flaeche;
        bool unten;  // the steps stand at the area's bottom edge
    };
    // The side places leave room by the y-axis for the letter of a point on it.
    const int seite = w / 2 - 22;
    // For an inner width of 400 each side place is 178 wide and the right one starts at 222,
    // leaving 44 pixels free in the middle.
    const QPoint rechts(w - seite, 0);
    const Platz orte[] = {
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
    for (const Platz& p : orte) {
        const int hoehe = wegtext->heightForWidth(p.flaeche.width());
        // A place too low for the wrapped text is out, however little it would cover.
        if (hoehe > p.flaeche.height()) continue;
        const QRect r(QPoint(p.flaeche.x(), p.unten ? p.flaeche.bottom() + 1 - hoehe : p.flaeche.y()),
                      QSize(p.flaeche.width(), hoehe));
        std::int64_t verdeckt = 0;
        for (std::size_t i = 0; i < freihalten.size(); ++i) {
            const QRect s = freihalten[i].translated(bild.topLeft()) & r;
            // Disjoint rectangles intersect in an empty one and add 0. A fully covered point of 21
            // by 13 counts 273 * 8 = 2184, more than 60 by 30 pixels of a leg with 1800.
            verdeckt += std::int64_t{s.width()} * s.height() * (i < punkte ? 8 : 1);
        }
        // The strict comparison keeps the earlier place on a tie, so the order of orte is the
        // order of preference.
        if (!gewaehlt || verdeckt < wenigste) {
            gewaehlt = r;
            wenigste = verdeckt;
        }
        if (verdeckt == 0) break;
    }
    // If the text is too tall for every place, it takes the whole inner area.
    wegtext->setGeometry(gewaehlt ? *gewaehlt : innen);
}

void Aufgabenansicht::wegMachen()
{
    if (wegGemacht()) return;
    wegtext = new QLabel(client_);
    wegtext->setObjectName(QStringLiteral("wegtext"));
    wegtext->setAccessibleName(QStringLiteral("Lösungsweg"));
    wegtext->setFont(ui::schriftPixel(QStringLiteral("Arial"), 13));
    // Without word wrap the label would have no height for a given width, which wegtextSetzen
    // needs for choosing a place.
    wegtext->setWordWrap(true);
    wegtext->setMargin(4);
    wegtext->setFrameShape(QFrame::Box);
    ui::setzeHintergrund(wegtext, ui::tooltipFarbe());
}

}  // namespace qavo
