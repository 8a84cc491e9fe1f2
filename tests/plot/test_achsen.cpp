#include "plot/plot.h"
#include "pruefhilfen.h"
#include "testprogramm.h"
#include "ui/leinwand.h"

#include <QTest>

#include <cmath>
#include <limits>

using qavo::plot::Geometrie;
using qavo::ui::Leinwand;
using namespace qavo::pruef;
namespace plot = qavo::plot;

namespace {

const QString kArial = QStringLiteral("Arial");

// Black pixels in the box where the label `text` would stand: glyphs are
// black, dots that fall into a box are silver.
int schwarzImKasten(const Leinwand& c, int x, int y, const QString& text)
{
    return zaehle(c, textKasten(x, y, text, kArial, 8), kSchwarz);
}

Leinwand achsen(const Geometrie& g, bool beschriftung = true)
{
    Leinwand c(g.breite, g.hoehe);
    plot::BildLoeschen(c);
    plot::AchsenZeichnen(c, g, beschriftung);
    return c;
}

// Pixels in the box of `text` at (x, y) that differ between two pictures;
// a label shows as a difference from the picture without labels even where
// dots, letters or the frame share its box.
int unterschiede(const Leinwand& a, const Leinwand& b, int x, int y, const QString& text)
{
    const QRect k = textKasten(x, y, text, kArial, 8);
    int n = 0;
    for (int j = k.top(); j <= k.bottom(); ++j)
        for (int i = k.left(); i <= k.right(); ++i)
            if (a.pixel(i, j) != b.pixel(i, j)) ++n;
    return n;
}

}  // namespace

class TestAchsen : public QObject {
    Q_OBJECT

private slots:
    void weltZuPixel();
    void geometrieMitZweiEinheiten();
    void bildLoeschenLaesstRahmen();
    void geruest_data();
    void geruest();
    void beschriftung_data();
    void beschriftung();
    void ohneBeschriftungKeineZahlen();
    void keineEinheitNachRechts();
    void ungeradeEinheitHalbeSchritte_data();
    void ungeradeEinheitHalbeSchritte();
    void gitterpunkte_data();
    void gitterpunkte();
    void punktUeberBeschriftung();
    void kleinsteEinheitImGrossenBild();
};

void TestAchsen::weltZuPixel()
{
    const Geometrie g = Geometrie::fuerBild(901, 521, 40, 40);
    QCOMPARE(g.px(2), qint64(530));
    QCOMPARE(g.py(3), qint64(140));
    QCOMPARE(g.px(-11.25), qint64(0));
    // Only the product is rounded: 40 * 0.0625 = 2.5 -> 2.
    QCOMPARE(g.px(0.0625), qint64(452));
    QCOMPARE(g.py(0.0625), qint64(258));
    QCOMPARE(g.py(-0.0875), qint64(264));  // -3.5 -> -4
    // A 32-bit slope far outside the image stays exact in 64 bits.
    QCOMPARE(g.py(2147483647.0 * 11.25), qint64(260) - qint64(966367641150));
}

// Unit sizes of their own on each axis, as the unit-size edits leave them.
void TestAchsen::geometrieMitZweiEinheiten()
{
    const Geometrie g = Geometrie::fuerBild(739, 361, 30, 7);
    QCOMPARE(g.breite, 739);
    QCOMPARE(g.hoehe, 361);
    QCOMPARE(g.px(1), qint64(399));
    QCOMPARE(g.py(1), qint64(173));
    QCOMPARE(g.anz_x, 12);
    QCOMPARE(g.anz_y, 25);
}

void TestAchsen::bildLoeschenLaesstRahmen()
{
    Leinwand c(20, 10);
    c.pinselFarbe = kRot;
    c.rechteckFuellen(0, 0, 20, 10);
    c.pinselFarbe = kBlau;
    plot::BildLoeschen(c);
    QCOMPARE(zaehle(c, kWeiss), 18 * 8);
    QCOMPARE(c.pixel(1, 1), kWeiss);
    QCOMPARE(c.pixel(18, 8), kWeiss);
    QCOMPARE(c.pixel(0, 5), kRot);
    QCOMPARE(c.pixel(19, 5), kRot);
    QCOMPARE(c.pixel(7, 0), kRot);
    QCOMPARE(c.pixel(7, 9), kRot);
    QCOMPARE(c.pinselFarbe, kWeiss);
}

// The three screen classes at start-up: origin, unit range, frame, axes,
// arrows, letters and ticks.
void TestAchsen::geruest_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("einheit");
    QTest::addColumn<int>("ox");
    QTest::addColumn<int>("oy");
    QTest::addColumn<int>("anzX");
    QTest::addColumn<int>("anzY");
    QTest::newRow("klein") << 571 << 241 << 24 << 285 << 120 << 11 << 5;
    QTest::newRow("mittel") << 739 << 361 << 30 << 369 << 180 << 12 << 6;
    QTest::newRow("gross") << 901 << 521 << 40 << 450 << 260 << 11 << 6;
}

void TestAchsen::geruest()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, einheit);
    QFETCH(int, ox);
    QFETCH(int, oy);
    QFETCH(int, anzX);
    QFETCH(int, anzY);
    const Geometrie g = Geometrie::fuerBild(breite, hoehe, einheit, einheit);
    QCOMPARE(g.ursprung_x, ox);
    QCOMPARE(g.ursprung_y, oy);
    QCOMPARE(g.anz_x, anzX);
    QCOMPARE(g.anz_y, anzY);

    Leinwand c(breite, hoehe);
    c.fontName = QStringLiteral("System");
    c.fontPunkte = 10;
    c.stiftFarbe = kRot;
    plot::BildLoeschen(c);
    plot::AchsenZeichnen(c, g, true);
    const int w = breite;
    const int h = hoehe;
    const int e = einheit;
    const int he = e / 2;

    QCOMPARE(c.fontName, kArial);
    QCOMPARE(c.fontPunkte, 8);
    QCOMPARE(c.stiftFarbe, kSchwarz);

    for (const QPoint& p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(0, h - 1),
                            QPoint(w / 3, 0), QPoint(w / 3, h - 1), QPoint(0, h / 3), QPoint(w - 1, h / 3)})
        QCOMPARE(c.pixel(p.x(), p.y()), kSchwarz);
    QCOMPARE(c.pixel(1, 1), kWeiss);

    // Axes, arrow heads (without their end pixels) and letters.
    QCOMPARE(c.pixel(ox, h - 2), kSchwarz);
    QCOMPARE(c.pixel(ox, oy - e / 3), kSchwarz);
    QCOMPARE(c.pixel(ox + 1, oy - e / 3), kWeiss);
    QCOMPARE(c.pixel(1, oy), kSchwarz);
    QCOMPARE(c.pixel(w - 2, oy), kSchwarz);
    QCOMPARE(c.pixel(ox - 4, 5), kSchwarz);
    QCOMPARE(c.pixel(ox + 4, 5), kSchwarz);
    QCOMPARE(c.pixel(ox + 5, 6), kWeiss);
    QCOMPARE(c.pixel(ox - 5, 6), kWeiss);
    QCOMPARE(c.pixel(w - 6, oy - 4), kSchwarz);
    QCOMPARE(c.pixel(w - 3, oy - 1), kSchwarz);
    QCOMPARE(c.pixel(w - 6, oy + 4), kSchwarz);
    QCOMPARE(c.pixel(w - 7, oy - 5), kWeiss);
    QVERIFY(zeigtText(c, ox + 6, 3, QStringLiteral("y"), kArial, 8, kSchwarz));
    QCOMPARE(c.pixel(ox + 6 + c.textBreite(QStringLiteral("y")), 3), kWeiss);
    // The x arrow cuts into the top row of the letter's box.
    const QRect x = textKasten(w - 10, oy + 4, QStringLiteral("x"), kArial, 8);
    QVERIFY(zaehle(c, x.adjusted(0, 1, 0, 0), kSchwarz) > 3);

    // Unit ticks are 5 pixels, half-unit ticks 3, on both sides; the last
    // unit's ticks may touch the frame, so its neighbours are not checked.
    for (int s : {1, -1}) {
        const int ganz = ox + s * e;
        const int halb = ox + s * (e - he);
        QCOMPARE(c.pixel(ganz, oy - 2), kSchwarz);
        QCOMPARE(c.pixel(ganz, oy + 2), kSchwarz);
        QCOMPARE(c.pixel(ganz, oy + 3), kWeiss);
        QCOMPARE(c.pixel(ganz, oy - 3), kWeiss);
        QCOMPARE(c.pixel(halb, oy - 1), kSchwarz);
        QCOMPARE(c.pixel(halb, oy + 1), kSchwarz);
        QCOMPARE(c.pixel(halb, oy + 2), kWeiss);
        QCOMPARE(c.pixel(ox + s * anzX * e, oy + 2), kSchwarz);
        QCOMPARE(c.pixel(ox + s * (anzX * e - he), oy - 1), kSchwarz);

        const int yGanz = oy - s * e;
        const int yHalb = oy - s * (e - he);
        QCOMPARE(c.pixel(ox - 2, yGanz), kSchwarz);
        QCOMPARE(c.pixel(ox + 2, yGanz), kSchwarz);
        QCOMPARE(c.pixel(ox - 3, yGanz), kWeiss);
        QCOMPARE(c.pixel(ox + 1, yHalb), kSchwarz);
        QCOMPARE(c.pixel(ox - 1, yHalb), kSchwarz);
        QCOMPARE(c.pixel(ox - 2, yHalb), kWeiss);
        QCOMPARE(c.pixel(ox - 2, oy - s * anzY * e), kSchwarz);
        QCOMPARE(c.pixel(ox + 1, oy - s * (anzY * e - he)), kSchwarz);
    }
    // Nothing beyond the last unit but the frame and, on the right, the
    // arrow head.
    QCOMPARE(zaehle(c, QRect(ox + anzX * e + 1, oy + 1, w, 1), kSchwarz), 2);
    QCOMPARE(zaehle(c, QRect(0, oy + 1, ox - anzX * e, 1), kSchwarz), 1);
}

// Labels: 1 to 5, 10, 15, 20, 30, 40, but never the last unit; negative
// ones with a leading hyphen-minus.
void TestAchsen::beschriftung_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("einheit");
    QTest::addColumn<QList<int>>("xZahlen");
    QTest::addColumn<QList<int>>("yZahlen");
    QTest::newRow("gross") << 901 << 521 << 40 << QList<int>{1, 2, 3, 4, 5, 10} << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("klein") << 571 << 241 << 24 << QList<int>{1, 2, 3, 4, 5, 10} << QList<int>{1, 2, 3, 4};
    QTest::newRow("mittel") << 739 << 361 << 30 << QList<int>{1, 2, 3, 4, 5, 10} << QList<int>{1, 2, 3, 4, 5};
    // Unit 25 in the large class: 18 units along x, 10 along y, so 10 is
    // the last unit of y and stays bare.
    QTest::newRow("gross 25") << 901 << 521 << 25 << QList<int>{1, 2, 3, 4, 5, 10, 15}
                              << QList<int>{1, 2, 3, 4, 5};
}

void TestAchsen::beschriftung()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, einheit);
    QFETCH(QList<int>, xZahlen);
    QFETCH(QList<int>, yZahlen);
    const Geometrie g = Geometrie::fuerBild(breite, hoehe, einheit, einheit);
    const Leinwand c = achsen(g);
    const Leinwand ohne = achsen(g, false);
    const int ox = g.ursprung_x;
    const int oy = g.ursprung_y;
    const int e = einheit;

    for (int n = 1; n <= g.anz_x; ++n) {
        const QString plus = QString::number(n);
        const QString minus = QStringLiteral("-") + plus;
        const int xp = ox + n * e - 2;
        const int xm = ox - n * e - 5;
        if (xZahlen.contains(n)) {
            QVERIFY2(zeigtText(c, xp, oy + 4, plus, kArial, 8, kSchwarz), qPrintable(plus));
            QVERIFY2(zeigtText(c, xm, oy + 4, minus, kArial, 8, kSchwarz), qPrintable(minus));
        } else {
            QCOMPARE(unterschiede(c, ohne, xp, oy + 4, plus), 0);
            QCOMPARE(unterschiede(c, ohne, xm, oy + 4, minus), 0);
        }
    }
    for (int n = 1; n <= g.anz_y; ++n) {
        const QString plus = QString::number(n);
        const QString minus = QStringLiteral("-") + plus;
        const int yp = oy - n * e - 8;
        const int ym = oy + n * e - 8;
        if (yZahlen.contains(n)) {
            QVERIFY2(zeigtText(c, ox + 6, yp, plus, kArial, 8, kSchwarz), qPrintable(plus));
            QVERIFY2(zeigtText(c, ox + 6, ym, minus, kArial, 8, kSchwarz), qPrintable(minus));
        } else {
            QCOMPARE(unterschiede(c, ohne, ox + 6, yp, plus), 0);
            QCOMPARE(unterschiede(c, ohne, ox + 6, ym, minus), 0);
        }
    }
}

void TestAchsen::ohneBeschriftungKeineZahlen()
{
    const Geometrie g = Geometrie::fuerBild(901, 521, 40, 40);
    const Leinwand mit = achsen(g, true);
    const Leinwand ohne = achsen(g, false);
    for (int n : {1, 5, 10}) {
        QVERIFY(schwarzImKasten(mit, 450 + n * 40 - 2, 264, QString::number(n)) > 0);
        QCOMPARE(schwarzImKasten(ohne, 450 + n * 40 - 2, 264, QString::number(n)), 0);
        QCOMPARE(schwarzImKasten(ohne, 450 - n * 40 - 5, 264, QString::number(-n)), 0);
    }
    QCOMPARE(schwarzImKasten(ohne, 456, 260 - 40 - 8, QStringLiteral("1")), 0);
    QCOMPARE(zaehle(ohne, kSilber), zaehle(mit, kSilber));
    QCOMPARE(ohne.pixel(490, 262), kSchwarz);
    QCOMPARE(ohne.pixel(490, 300), kSchwarz);
    QVERIFY(zaehle(mit, kSchwarz) > zaehle(ohne, kSchwarz));
}

// Unit 300 in the small class leaves no whole unit along x: no x ticks, no
// dots, but the y-axis keeps its ticks and labels.
void TestAchsen::keineEinheitNachRechts()
{
    const Geometrie g = Geometrie::fuerBild(571, 241, 300, 24);
    QCOMPARE(g.anz_x, 0);
    QCOMPARE(g.anz_y, 5);
    const Leinwand c = achsen(g);
    const int ox = 285;
    const int oy = 120;
    QCOMPARE(zaehle(c, kSilber), 0);
    // Row oy + 2 holds the frame, the y-axis and one arrow pixel only.
    QCOMPARE(zaehle(c, QRect(0, oy + 2, 571, 1), kSchwarz), 4);
    QCOMPARE(c.pixel(571 - 4, oy + 2), kSchwarz);
    QCOMPARE(c.pixel(ox - 2, oy - 24), kSchwarz);
    QCOMPARE(c.pixel(ox + 2, oy + 96), kSchwarz);
    QVERIFY(zeigtText(c, ox + 6, oy - 4 * 24 - 8, QStringLiteral("4"), kArial, 8, kSchwarz));
}

// hx = ex div 2: with 25 pixels per unit the half steps lie 13, 38, 63
// pixels from the origin, on both sides of both axes.
void TestAchsen::ungeradeEinheitHalbeSchritte_data()
{
    QTest::addColumn<int>("abstand");
    QTest::newRow("13") << 13;
    QTest::newRow("38") << 38;
    QTest::newRow("63") << 63;
}

void TestAchsen::ungeradeEinheitHalbeSchritte()
{
    QFETCH(int, abstand);
    const Geometrie g = Geometrie::fuerBild(901, 521, 25, 25);
    const Leinwand c = achsen(g, false);
    const int ox = 450;
    const int oy = 260;
    for (int s : {1, -1}) {
        QCOMPARE(c.pixel(ox + s * abstand, oy + 1), kSchwarz);
        QCOMPARE(c.pixel(ox + s * (abstand - 1), oy + 1), kWeiss);
        QCOMPARE(c.pixel(ox + s * (abstand + 1), oy + 1), kWeiss);
        QCOMPARE(c.pixel(ox - 1, oy + s * abstand), kSchwarz);
        QCOMPARE(c.pixel(ox - 1, oy + s * (abstand - 1)), kWeiss);
        QCOMPARE(c.pixel(ox - 1, oy + s * (abstand + 1)), kWeiss);
        // The half-unit dots share these columns and rows.
        QCOMPARE(c.pixel(ox + s * abstand, oy + 25), kSilber);
        QCOMPARE(c.pixel(ox + 25, oy - s * abstand), kSilber);
    }
}

// Black where x and y are whole units, silver where either is a half unit,
// none on the axes; of the 16 crossings per pair of whole units, 12 stay
// silver.
void TestAchsen::gitterpunkte_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("einheit");
    QTest::newRow("klein") << 571 << 241 << 24;
    QTest::newRow("mittel") << 739 << 361 << 30;
    QTest::newRow("gross") << 901 << 521 << 40;
}

void TestAchsen::gitterpunkte()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, einheit);
    const Geometrie g = Geometrie::fuerBild(breite, hoehe, einheit, einheit);
    const Leinwand c = achsen(g, false);
    const int ox = g.ursprung_x;
    const int oy = g.ursprung_y;
    const int e = einheit;
    const int he = e / 2;

    QCOMPARE(zaehle(c, kSilber), 12 * g.anz_x * g.anz_y);
    for (int s : {1, -1}) {
        for (int t : {1, -1}) {
            QCOMPARE(c.pixel(ox + s * e, oy + t * e), kSchwarz);
            QCOMPARE(c.pixel(ox + s * g.anz_x * e, oy + t * (g.anz_y - 1) * e), kSchwarz);
            QCOMPARE(c.pixel(ox + s * (e - he), oy + t * e), kSilber);
            QCOMPARE(c.pixel(ox + s * e, oy + t * (2 * e - he)), kSilber);
            QCOMPARE(c.pixel(ox + s * (3 * e - he), oy + t * (e - he)), kSilber);
            QCOMPARE(c.pixel(ox + s * e + 1, oy + t * e), kWeiss);
            QCOMPARE(c.pixel(ox + s * e, oy + t * e - 1), kWeiss);
        }
        // The axes keep their black where x = 0 or y = 0.
        QCOMPARE(c.pixel(ox, oy + s * (e - he)), kSchwarz);
        QCOMPARE(c.pixel(ox + s * (e - he), oy), kSchwarz);
        QCOMPARE(c.pixel(ox + s * 3 * e, oy), kSchwarz);
    }
}

void TestAchsen::punktUeberBeschriftung()
{
    // Small class: the silver dot at (1, -0.5) lies in the box of the label
    // "1" and is set after it.
    const Geometrie g = Geometrie::fuerBild(571, 241, 24, 24);
    const Leinwand c = achsen(g);
    QVERIFY(textKasten(285 + 24 - 2, 124, QStringLiteral("1"), kArial, 8).contains(285 + 24, 132));
    QCOMPARE(c.pixel(285 + 24, 132), kSilber);
}

void TestAchsen::kleinsteEinheitImGrossenBild()
{
    // Unit 5 in the large class: 90 by 52 units, 93 600 dots, the last ones
    // on the frame's right column and bottom row.
    const Geometrie g = Geometrie::fuerBild(901, 521, 5, 5);
    QCOMPARE(g.anz_x, 90);
    QCOMPARE(g.anz_y, 52);
    const Leinwand mit = achsen(g, true);
    const Leinwand ohne = achsen(g, false);
    QCOMPARE(mit.pixel(900, 520), kSchwarz);
    QCOMPARE(mit.pixel(898, 520), kSilber);
    QCOMPARE(mit.pixel(900, 518), kSilber);
    QCOMPARE(mit.pixel(0, 518), kSilber);
    QCOMPARE(mit.pixel(2, 0), kSilber);
    QCOMPARE(mit.pixel(3, 0), kSchwarz);
    QCOMPARE(mit.pixel(5, 5), kSchwarz);
    QCOMPARE(mit.pixel(453, 257), kSilber);
    QCOMPARE(zaehle(mit, kSilber), 12 * 90 * 52);

    // Dots cover parts of every label box here.
    QVERIFY(unterschiede(mit, ohne, 450 + 40 * 5 - 2, 264, QStringLiteral("40")) > 0);
    QVERIFY(unterschiede(mit, ohne, 450 - 40 * 5 - 5, 264, QStringLiteral("-40")) > 0);
    QVERIFY(unterschiede(mit, ohne, 456, 260 - 40 * 5 - 8, QStringLiteral("40")) > 0);
    QCOMPARE(unterschiede(mit, ohne, 450 + 45 * 5 - 2, 264, QStringLiteral("45")), 0);
    QCOMPARE(unterschiede(mit, ohne, 450 - 50 * 5 - 5, 264, QStringLiteral("-50")), 0);
}

QAVO_TEST_MAIN(TestAchsen)
#include "test_achsen.moc"
