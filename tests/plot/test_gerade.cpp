#include "plot/plot.h"
#include "pruefhilfen.h"
#include "testprogramm.h"
#include "ui/leinwand.h"

#include <QTest>

#include <limits>

using qavo::plot::Geometrie;
using qavo::plot::GeradeDaten;
using qavo::ui::Leinwand;
using namespace qavo::pruef;
namespace plot = qavo::plot;

namespace {

const QString kArial = QStringLiteral("Arial");

// The large class at start-up: origin (450, 260), 40 pixels per unit,
// 11 by 6 units.
Geometrie gross() { return Geometrie::fuerBild(901, 521, 40, 40); }

GeradeDaten gerade(double m, double b)
{
    GeradeDaten d;
    d.m_wert = m;
    d.b_wert = b;
    return d;
}

GeradeDaten mitDreieck(std::int32_t z, std::int32_t n, double b)
{
    GeradeDaten d = gerade(static_cast<double>(z) / n, b);
    d.zaehler = z;
    d.nenner = n;
    d.steigungsdreieck = true;
    return d;
}

}  // namespace

class TestGerade : public QObject {
    Q_OBJECT

private slots:
    void imBild_data();
    void imBild();
    void geradeEndzeilen_data();
    void geradeEndzeilen();
    void steigungsdreieck_data();
    void steigungsdreieck();
    void ohneDreieckSchwarzeBeschriftungDanach();
    void punktMarkieren();
    void punktWeitAusserhalb();
    void stiftModusVomVorigenZaehltNicht_data();
    void stiftModusVomVorigenZaehltNicht();
};

void TestGerade::imBild_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    QTest::addColumn<bool>("erwartet");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("Grenzen eingeschlossen") << -11.0 << 11.0 << -6.0 << 6.0 << true;
    QTest::newRow("innen") << 0.0 << 0.25 << 0.0 << 5.0 << true;
    QTest::newRow("x1 links") << -11.001 << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("x2 rechts") << 0.0 << 11.001 << 0.0 << 0.0 << false;
    QTest::newRow("y1 oben") << 0.0 << 1.0 << 6.001 << 0.0 << false;
    QTest::newRow("y2 unten") << 0.0 << 1.0 << 0.0 << -6.001 << false;
    QTest::newRow("NaN") << 0.0 << 1.0 << nan << 0.0 << false;
}

void TestGerade::imBild()
{
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(bool, erwartet);
    QCOMPARE(plot::ImBild(gross(), x1, x2, y1, y2), erwartet);
}

// End rows come from the slope directly; far-off ends still leave the line
// where it crosses the image.
void TestGerade::geradeEndzeilen_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("b");
    QTest::addColumn<QList<QPoint>>("gruen");
    QTest::addColumn<QList<QPoint>>("nichtGruen");
    QTest::addColumn<int>("anzahl");  // green pixels in all, -1: not checked

    const double max = 2147483647.0;
    // yl = -4.625, yr = 6.625: from row 445 up through the top edge.
    QTest::newRow("0.5, 1") << 0.5 << 1.0 << QList<QPoint>{{0, 445}, {1, 445}, {2, 444}}
                            << QList<QPoint>{{0, 444}, {0, 446}} << -1;
    // 40 * 1.8125 = 72.5 rounds to 72, 40 * -3.8125 = -152.5 to -152.
    QTest::newRow("-0.25, -1") << -0.25 << -1.0 << QList<QPoint>{{0, 188}, {899, 412}}
                               << QList<QPoint>{{0, 187}, {0, 189}, {900, 412}} << 900;
    QTest::newRow("waagerecht") << 0.0 << 0.0 << QList<QPoint>{{0, 260}, {899, 260}}
                                << QList<QPoint>{{900, 260}, {450, 259}} << 900;
    QTest::newRow("2147483647 durch 1")
        << max << 0.0 << QList<QPoint>{{450, 0}, {450, 1}, {450, 260}, {450, 520}}
        << QList<QPoint>{{449, 260}, {451, 260}} << 521;
    QTest::newRow("durch x = 0.5") << max << -max / 2 << QList<QPoint>{{470, 10}, {470, 260}, {470, 510}}
                                   << QList<QPoint>{{469, 260}, {471, 260}} << 521;
    QTest::newRow("fallend durch x = 1")
        << -max << max << QList<QPoint>{{490, 1}, {490, 519}} << QList<QPoint>{{489, 260}} << 521;
    QTest::newRow("b weit oben") << 0.0 << max << QList<QPoint>{} << QList<QPoint>{} << 0;
    QTest::newRow("b weit unten") << 1.0 << -max << QList<QPoint>{} << QList<QPoint>{} << 0;
    // Beyond any 32-bit fraction: the line x = -1 still lands in its column.
    QTest::newRow("1e300") << 1e300 << 1e300 << QList<QPoint>{{410, 0}, {410, 260}, {410, 520}}
                           << QList<QPoint>{{409, 260}, {411, 260}} << 521;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0 << QList<QPoint>{}
                         << QList<QPoint>{} << 0;
}

void TestGerade::geradeEndzeilen()
{
    QFETCH(double, m);
    QFETCH(double, b);
    QFETCH(QList<QPoint>, gruen);
    QFETCH(QList<QPoint>, nichtGruen);
    QFETCH(int, anzahl);
    Leinwand c(901, 521);
    plot::GeradeZeichnen(c, gross(), gerade(m, b));
    for (const QPoint& p : gruen) QCOMPARE(c.pixel(p.x(), p.y()), kGruen);
    for (const QPoint& p : nichtGruen) QVERIFY(c.pixel(p.x(), p.y()) != kGruen);
    if (anzahl >= 0) QCOMPARE(zaehle(c, kGruen), anzahl);
    QCOMPARE(c.stiftFarbe, kGruen);
    QCOMPARE(c.fontFarbe, kSchwarz);
    // The coordinate system is drawn underneath.
    QCOMPARE(c.pixel(530, 262), kSchwarz);
}

// Large class, legs and labels of the slope triangle. Legs are given as
// pixel runs: the horizontal one in a row, both ends included; the vertical
// one in a column without the corner row, which belongs to the other leg.
void TestGerade::steigungsdreieck_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<QRect>("waagerecht");
    QTest::addColumn<QRect>("senkrecht");
    QTest::addColumn<QPoint>("ortN");
    QTest::addColumn<QString>("textN");
    QTest::addColumn<QPoint>("ortZ");
    QTest::addColumn<QString>("textZ");

    auto lauf = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    // First candidate: w = 1, x1 = 0, legs 4 and 3.
    QTest::newRow("3/4") << 3 << 4 << 0.0 << true << lauf(450, 260, 610, 260) << lauf(610, 140, 610, 259)
                         << QPoint(525, 261) << QStringLiteral(" 4") << QPoint(614, 193)
                         << QStringLiteral(" 3");
    // x2 = 12 is beyond the range; the leftward pass takes x1 = -1.
    QTest::newRow("1/12") << 1 << 12 << 0.0 << true << lauf(410, 263, 890, 263) << lauf(890, 223, 890, 262)
                          << QPoint(645, 264) << QStringLiteral("12") << QPoint(894, 236)
                          << QStringLiteral(" 1");
    // w = 1 to 3 fail; w = 4 at x1 = 0: legs 0.25 and 5.
    QTest::newRow("20/1") << 20 << 1 << 0.0 << true << lauf(450, 260, 460, 260) << lauf(460, 60, 460, 259)
                          << QPoint(450, 261) << QStringLiteral("0.25") << QPoint(464, 153)
                          << QStringLiteral(" 5");
    // w = 2 at x1 = -1: a label longer than its field is written in full.
    QTest::newRow("3/23") << 3 << 23 << 0.0 << true << lauf(410, 265, 870, 265) << lauf(870, 205, 870, 264)
                          << QPoint(635, 266) << QStringLiteral("11.50") << QPoint(874, 228)
                          << QStringLiteral("1.50");
    // Legs over 12 units up to w = 5: w = 6 at x1 = 0, legs 1/6 and 67/6.
    QTest::newRow("67/1 b=-5.5") << 67 << 1 << -5.5 << true << lauf(450, 480, 457, 480)
                                 << lauf(457, 33, 457, 479) << QPoint(448, 481) << QStringLiteral("0.17")
                                 << QPoint(461, 250) << QStringLiteral("11.17");
    // w = 8: 1/8 and 89/8 end in an exact half of a hundredth, which goes to
    // the even neighbour (0.125 -> 0.12, 11.125 -> 11.12).
    QTest::newRow("89/1 b=-5.5") << 89 << 1 << -5.5 << true << lauf(450, 480, 455, 480)
                                 << lauf(455, 35, 455, 479) << QPoint(448, 481) << QStringLiteral("0.12")
                                 << QPoint(459, 250) << QStringLiteral("11.12");
    // N < 0: down by the numerator at x1, then right along y2.
    QTest::newRow("3/-2") << 3 << -2 << 0.0 << true << lauf(450, 380, 530, 380) << lauf(450, 260, 450, 379)
                          << QPoint(485, 381) << QStringLiteral(" 2") << QPoint(433, 313)
                          << QStringLiteral(" 3");
    // m > 0 with Z < 0: the horizontal leg is the upper side, its text above.
    QTest::newRow("-3/-4") << -3 << -4 << 0.0 << true << lauf(450, 140, 610, 140) << lauf(450, 141, 450, 260)
                           << QPoint(525, 126) << QStringLiteral(" 4") << QPoint(433, 193)
                           << QStringLiteral(" 3");
    // Left of x = 0 the line stays above y = 6: found by the rightward pass.
    QTest::newRow("-1/1 b=8") << -1 << 1 << 8.0 << true << lauf(530, 20, 570, 20) << lauf(570, 21, 570, 60)
                              << QPoint(545, 6) << QStringLiteral(" 1") << QPoint(574, 33)
                              << QStringLiteral(" 1");
    QTest::newRow("1/1 b=20") << 1 << 1 << 20.0 << false << QRect() << QRect() << QPoint() << QString()
                              << QPoint() << QString();
    QTest::newRow("2147483647/1") << 2147483647 << 1 << 0.0 << false << QRect() << QRect() << QPoint()
                                  << QString() << QPoint() << QString();
    QTest::newRow("1/-2147483648") << 1 << std::numeric_limits<int>::min() << 0.0 << false << QRect()
                                   << QRect() << QPoint() << QString() << QPoint() << QString();
    QTest::newRow("1/1 b=2147483647") << 1 << 1 << 2147483647.0 << false << QRect() << QRect() << QPoint()
                                      << QString() << QPoint() << QString();
}

void TestGerade::steigungsdreieck()
{
    QFETCH(int, z);
    QFETCH(int, n);
    QFETCH(double, b);
    QFETCH(bool, gefunden);
    QFETCH(QRect, waagerecht);
    QFETCH(QRect, senkrecht);
    QFETCH(QPoint, ortN);
    QFETCH(QString, textN);
    QFETCH(QPoint, ortZ);
    QFETCH(QString, textZ);

    Leinwand c(901, 521);
    plot::GeradeZeichnen(c, gross(), mitDreieck(z, n, b));
    QCOMPARE(c.stiftFarbe, kBlau);
    QCOMPARE(c.fontFarbe, kSchwarz);
    QCOMPARE(c.fontName, kArial);
    QCOMPARE(c.fontPunkte, 8);
    if (!gefunden) {
        QCOMPARE(zaehle(c, kBlau), 0);
        return;
    }

    QCOMPARE(zaehle(c, waagerecht, kBlau), waagerecht.width());
    QCOMPARE(zaehle(c, senkrecht, kBlau), senkrecht.height());
    QVERIFY(zeigtText(c, ortN.x(), ortN.y(), textN, kArial, 8, kBlau));
    QVERIFY(zeigtText(c, ortZ.x(), ortZ.y(), textZ, kArial, 8, kBlau));
    // Nothing else is blue: not the pixel past either end of a leg.
    const QRect kastenN = textKasten(ortN.x(), ortN.y(), textN, kArial, 8);
    const QRect kastenZ = textKasten(ortZ.x(), ortZ.y(), textZ, kArial, 8);
    for (int y = 0; y < c.hoehe(); ++y)
        for (int x = 0; x < c.breite(); ++x)
            if (c.pixel(x, y) == kBlau) {
                const QPoint p(x, y);
                QVERIFY2(waagerecht.contains(p) || senkrecht.contains(p) || kastenN.contains(p) ||
                             kastenZ.contains(p),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
}

void TestGerade::ohneDreieckSchwarzeBeschriftungDanach()
{
    Leinwand c(901, 521);
    plot::GeradeZeichnen(c, gross(), mitDreieck(1, 1, 20));
    plot::GeradeZeichnen(c, gross(), gerade(0.5, 0));
    QCOMPARE(zaehle(c, kBlau), 0);
    QVERIFY(zeigtText(c, 450 + 40 - 2, 264, QStringLiteral("1"), kArial, 8, kSchwarz));
    QVERIFY(zeigtText(c, 456, 260 + 80 - 8, QStringLiteral("-2"), kArial, 8, kSchwarz));
    QCOMPARE(c.stiftFarbe, kGruen);
}

void TestGerade::punktMarkieren()
{
    Leinwand c(901, 521);
    plot::BildLoeschen(c);
    plot::AchsenZeichnen(c, gross(), true);
    plot::PunktMarkieren(c, gross(), 'A', 2, 3);

    // A diagonal cross of 7 x 7 pixels centred at (530, 140).
    for (int k = 0; k <= 3; ++k) {
        QCOMPARE(c.pixel(530 - k, 140 - k), kRot);
        QCOMPARE(c.pixel(530 + k, 140 + k), kRot);
        QCOMPARE(c.pixel(530 - k, 140 + k), kRot);
        QCOMPARE(c.pixel(530 + k, 140 - k), kRot);
    }
    QVERIFY(c.pixel(526, 136) != kRot);
    QVERIFY(c.pixel(534, 144) != kRot);
    QVERIFY(c.pixel(530, 139) != kRot);
    QVERIFY(c.pixel(531, 140) != kRot);
    QCOMPARE(zaehle(c, QRect(526, 136, 9, 9), kRot), 13);

    QVERIFY(zeigtText(c, 514, 132, QStringLiteral("A"), QStringLiteral("System"), 10, kRot));
    const QRect kasten = textKasten(514, 132, QStringLiteral("A"), QStringLiteral("System"), 10);
    QCOMPARE(zaehle(c, kRot), 13 + zaehle(c, kasten, kRot));

    QCOMPARE(c.stiftFarbe, kRot);
    QCOMPARE(c.fontName, kArial);
    QCOMPARE(c.fontPunkte, 8);
    QCOMPARE(c.fontFarbe, kSchwarz);
}

void TestGerade::punktWeitAusserhalb()
{
    Leinwand c(901, 521);
    plot::BildLoeschen(c);
    const QImage vorher = c.bild();
    plot::PunktMarkieren(c, gross(), 'B', 1e12, -1e12);
    plot::PunktMarkieren(c, gross(), 'C', -1e300, 0);
    QVERIFY(c.bild() == vorher);
}

// Each routine draws with the copying pen, whatever mode the canvas was left
// in (the rubber band draws in not-xor).
void TestGerade::stiftModusVomVorigenZaehltNicht_data()
{
    QTest::addColumn<int>("routine");
    QTest::newRow("AchsenZeichnen") << 0;
    QTest::newRow("GeradeZeichnen") << 1;
    QTest::newRow("PunktMarkieren") << 2;
}

void TestGerade::stiftModusVomVorigenZaehltNicht()
{
    QFETCH(int, routine);
    auto zeichnen = [&](Leinwand& c) {
        plot::BildLoeschen(c);
        if (routine == 0) plot::AchsenZeichnen(c, gross(), true);
        if (routine == 1) plot::GeradeZeichnen(c, gross(), mitDreieck(3, 4, 1));
        if (routine == 2) plot::PunktMarkieren(c, gross(), 'A', 2, 3);
    };
    Leinwand kopie(901, 521);
    zeichnen(kopie);
    Leinwand nachXor(901, 521);
    nachXor.stiftModus = Leinwand::StiftModus::NichtXor;
    zeichnen(nachXor);
    QVERIFY(nachXor.bild() == kopie.bild());
    QCOMPARE(nachXor.stiftModus, Leinwand::StiftModus::Kopie);
}

QAVO_TEST_MAIN(TestGerade)
#include "test_gerade.moc"
