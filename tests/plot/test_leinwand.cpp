/*
 * Checks the pixel rules of `Leinwand`: fills, lines, single pixels, not-xor drawing and text,
 * each on small canvases whose pixels are read back. Lines are judged in two ways, against short
 * hand-written pixel lists and against `referenzLinie`, which steps along the exact line in
 * integers without clipping. `gezeichnet` produces the image under test and `referenzBild` the
 * expected one, so a comparison of two images covers missing pixels as well as extra ones. Far-off
 * ends are checked against the same line cut close to the image. The tests share no canvas, so
 * they do not depend on their order.
 */
#include "pruefhilfen.h"
#include "testprogramm.h"
#include "ui/leinwand.h"

#include <QImage>
#include <QPoint>
#include <QTest>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using qavo::ui::Leinwand;
using namespace qavo::pruef;

namespace {

// A line end in 64 bits: the far lines below reach rows and columns near 2e12, while `QPoint`
// holds `int`.
struct Punkt64 {
    std::int64_t x;
    std::int64_t y;
};

// Division rounding towards minus infinity. C++ division truncates towards zero, so a negative
// inexact quotient is lowered by one: -3 / 2 gives -1 with remainder -1, and the result is -2.
// Without this, ties left of or above the start would round differently from those on the other
// side.
std::int64_t abgerundet(std::int64_t a, std::int64_t b)  // b > 0
{
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// The line rule evaluated step by step from the start, without clipping: at
// each major step the pixel nearest the exact line, a tie going to the
// larger minor coordinate; the end pixel is left out.
std::vector<QPoint> referenzLinie(Punkt64 a, Punkt64 b)
{
    // Every step is stored and narrowed to `int`, so the ends must be near enough for both the
    // loop and the cast.
    std::vector<QPoint> punkte;
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    // With equal distances x is the major axis. Swapping the ends does not change this choice.
    const bool xHaupt = std::abs(dx) >= std::abs(dy);
    const std::int64_t dt = xHaupt ? dx : dy;
    const std::int64_t dm = xHaupt ? dy : dx;
    const std::int64_t schritte = std::abs(dt);
    const std::int64_t richtung = dt > 0 ? 1 : -1;
    // Step i = 0 is the start and the end is never reached, which leaves it out. With equal ends
    // there are no steps, so the zero denominator is never divided by.
    for (std::int64_t i = 0; i < schritte; ++i) {
        std::int64_t zaehler = i * richtung * dm;
        std::int64_t nenner = dt;
        // The denominator is made positive, as `abgerundet` requires, by flipping both signs,
        // which keeps the fraction.
        if (nenner < 0) {
            zaehler = -zaehler;
            nenner = -nenner;
        }
        // Floor of the offset plus one half: nearest pixel, ties to the larger coordinate. From
        // (4, 2) to (0, 0), step 1 has the offset -2/4, so (-4 + 4) / 8 = 0 and the row stays 2;
        // step 3 has -6/4, so (-12 + 4) / 8 = -1 gives row 1.
        const std::int64_t neben = abgerundet(2 * zaehler + nenner, 2 * nenner);
        const std::int64_t t = (xHaupt ? a.x : a.y) + i * richtung;
        const std::int64_t m = (xHaupt ? a.y : a.x) + neben;
        punkte.emplace_back(static_cast<int>(xHaupt ? t : m), static_cast<int>(xHaupt ? m : t));
    }
    return punkte;
}

// Sets the points one by one, so the expected image does not depend on the canvas's own line
// drawing. Points outside the image are dropped by `setzePixel`, which does the clipping for the
// reference.
QImage referenzBild(int breite, int hoehe, const std::vector<QPoint>& punkte)
{
    Leinwand ref(breite, hoehe);
    for (const QPoint& p : punkte) ref.setzePixel(p.x(), p.y(), kSchwarz);
    return ref.bild();
}

// Draws with the pen a new canvas starts with; the comparisons rely on this being the black that
// `referenzBild` uses.
QImage gezeichnet(int breite, int hoehe, Punkt64 a, Punkt64 b)
{
    Leinwand c(breite, hoehe);
    c.bewegeZu(a.x, a.y);
    c.linieZu(b.x, b.y);
    return c.bild();
}

}  // namespace

// Qt Test finds the private slots by name and runs a test once for each row of the slot with the
// same name and the suffix `_data`. A renamed test therefore needs its data slot renamed too.
class TestLeinwand : public QObject {
    Q_OBJECT

private slots:
    void neueLeinwandIstWeiss();
    void rechteckOhneRechtenUndUnterenRand();
    void rechteckWirdBeschnitten();
    void weissesRechteckLaesstDieRaenderStehen_data();
    void weissesRechteckLaesstDieRaenderStehen();
    void linieOhneEndpunkt_data();
    void linieOhneEndpunkt();
    void linieFolgtDerRegelAuchAusserhalb();
    void linieInBeideRichtungenGleich();
    void linieSetztPositionFort();
    void ferneSteileLinie_data();
    void ferneSteileLinie();
    void fastSenkrechteLinieAusWeiterFerne();
    void extremeKoordinatenWerdenGesaettigt();
    void nichtXorInvertiertUndStelltWiederHer();
    void setzePixelUndPixelAusserhalb();
    void textMitDeckendemKasten();
    void textWirdBeschnitten();
};

void TestLeinwand::neueLeinwandIstWeiss()
{
    Leinwand c(7, 5);
    QCOMPARE(c.breite(), 7);
    QCOMPARE(c.hoehe(), 5);
    QCOMPARE(c.bild().format(), QImage::Format_RGB32);
    QCOMPARE(zaehle(c, kWeiss), 35);
}

void TestLeinwand::rechteckOhneRechtenUndUnterenRand()
{
    Leinwand c(10, 8);
    c.pinselFarbe = kRot;
    c.rechteckFuellen(2, 3, 5, 6);
    // Columns 2 to 4 and rows 3 to 5: the right and lower bounds are exclusive.
    QCOMPARE(zaehle(c, kRot), 9);
    QCOMPARE(c.pixel(2, 3), kRot);
    QCOMPARE(c.pixel(4, 5), kRot);
    QCOMPARE(c.pixel(5, 5), kWeiss);
    QCOMPARE(c.pixel(4, 6), kWeiss);
    QCOMPARE(c.pixel(1, 3), kWeiss);
}

void TestLeinwand::rechteckWirdBeschnitten()
{
    Leinwand c(10, 8);
    c.pinselFarbe = kBlau;
    c.rechteckFuellen(-5, -5, 3, 2);
    c.rechteckFuellen(8, 6, 100, 100);
    c.rechteckFuellen(20, 20, 30, 30);
    c.rechteckFuellen(5, 5, 4, 7);  // inverted: nothing
    // The first fill keeps columns 0 to 2 and rows 0 to 1, the second columns 8 to 9 and rows 6 to
    // 7; the other two add nothing.
    QCOMPARE(zaehle(c, kBlau), 3 * 2 + 2 * 2);
    QCOMPARE(c.pixel(0, 0), kBlau);
    QCOMPARE(c.pixel(9, 7), kBlau);
    QCOMPARE(c.pixel(7, 7), kWeiss);
}

// A clearing of nearly whole rows over a picture whose every pixel differs:
// the pixels left and right of it, between its rows, and above and below
// keep their colour, whatever the width of that margin, over more rows than
// the canvas sets at once.
void TestLeinwand::weissesRechteckLaesstDieRaenderStehen_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("rechts");  // columns left of the right edge
    QTest::addColumn<qreal>("verhaeltnis");
    // The names give the sum of both margins in logical pixels, which is the gap between the
    // cleared part of one row and that of the next: 3 + 2 is five.
    QTest::newRow("ein Pixel") << 1 << 0 << 1.0;
    QTest::newRow("zwei") << 1 << 1 << 1.0;
    QTest::newRow("drei") << 2 << 1 << 1.0;
    QTest::newRow("vier") << 0 << 4 << 1.0;
    QTest::newRow("fuenf") << 3 << 2 << 1.0;
    QTest::newRow("acht") << 4 << 4 << 1.0;
    QTest::newRow("zwoelf") << 5 << 7 << 1.0;
    QTest::newRow("zwei bei 1.5") << 1 << 1 << 1.5;
    QTest::newRow("fuenf bei 1.5") << 2 << 3 << 1.5;
    QTest::newRow("zwei bei 2") << 1 << 1 << 2.0;
}

void TestLeinwand::weissesRechteckLaesstDieRaenderStehen()
{
    QFETCH(int, links);
    QFETCH(int, rechts);
    QFETCH(qreal, verhaeltnis);
    constexpr int kBreite = 200, kHoehe = 300, kOben = 3, kUnten = 2;
    Leinwand c(kBreite, kHoehe, verhaeltnis);
    // Blue is 0x80 or 0x81, so no pattern pixel is white and a wrongly cleared one shows. The
    // row's ninth bit goes into blue because 300 rows do not fit in green alone.
    const auto muster = [](int x, int y) { return qRgb(x & 0xff, y & 0xff, 0x80 | (y >> 8)); };
    c.pixelweise([muster](Leinwand::Pixelschreiber& s) {
        for (int y = 0; y < kHoehe; ++y)
            for (int x = 0; x < kBreite; ++x) s.setze(x, y, muster(x, y));
    });
    c.pinselFarbe = kWeiss;
    c.rechteckFuellen(links, kOben, kBreite - rechts, kHoehe - kUnten);
    const QImage& bild = c.bild();
    for (int j = 0; j < bild.height(); ++j)
        for (int i = 0; i < bild.width(); ++i) {
            // The loop runs over device pixels, 300 by 450 at ratio 1.5, so each is mapped back to
            // its logical pixel before the expected colour is chosen.
            const auto x = static_cast<int>(c.logisch(i)), y = static_cast<int>(c.logisch(j));
            const bool drin = x >= links && x < kBreite - rechts && y >= kOben && y < kHoehe - kUnten;
            const QRgb soll = drin ? kWeiss.rgb() : muster(x, y);
            if (bild.pixel(i, j) != soll)
                QFAIL(qPrintable(QStringLiteral("Geraetepixel %1, %2").arg(i).arg(j)));
        }
}

void TestLeinwand::linieOhneEndpunkt_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QList<QPoint>>("erwartet");

    QTest::newRow("waagerecht") << QPoint(1, 2) << QPoint(4, 2) << QList<QPoint>{{1, 2}, {2, 2}, {3, 2}};
    QTest::newRow("waagerecht rueckwaerts")
        << QPoint(4, 2) << QPoint(1, 2) << QList<QPoint>{{4, 2}, {3, 2}, {2, 2}};
    QTest::newRow("senkrecht") << QPoint(3, 5) << QPoint(3, 1)
                               << QList<QPoint>{{3, 5}, {3, 4}, {3, 3}, {3, 2}};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
    // 0.5 and 1.5 are ties: they go to the larger row, in both directions.
    QTest::newRow("flach mit Gleichstand")
        << QPoint(0, 0) << QPoint(4, 2) << QList<QPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}};
    QTest::newRow("flach rueckwaerts")
        << QPoint(4, 2) << QPoint(0, 0) << QList<QPoint>{{4, 2}, {3, 2}, {2, 1}, {1, 1}};
    // Here y is the major axis: row 1 has x = 4.67 and takes column 5, row 2 has x = 4.33 and
    // takes column 4.
    QTest::newRow("steil") << QPoint(5, 0) << QPoint(4, 3) << QList<QPoint>{{5, 0}, {5, 1}, {4, 2}};
    QTest::newRow("ein Schritt") << QPoint(6, 6) << QPoint(7, 6) << QList<QPoint>{{6, 6}};
    QTest::newRow("Nulllaenge") << QPoint(6, 6) << QPoint(6, 6) << QList<QPoint>{};
}

void TestLeinwand::linieOhneEndpunkt()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QList<QPoint>, erwartet);
    Leinwand c(10, 10);
    c.bewegeZu(a.x(), a.y());
    c.linieZu(b.x(), b.y());
    for (const QPoint& p : erwartet) QCOMPARE(c.pixel(p.x(), p.y()), kSchwarz);
    // The expected pixels are distinct and known to be black, so an equal count rules out any
    // further black pixel.
    QCOMPARE(zaehle(c, kSchwarz), int(erwartet.size()));
    if (a != b) QCOMPARE(c.pixel(b.x(), b.y()), kWeiss);
}

// Lines that start, end or run outside a small image put exactly the
// in-image pixels of the whole line, in every octant.
void TestLeinwand::linieFolgtDerRegelAuchAusserhalb()
{
    const int breite = 37;
    const int hoehe = 23;
    // A fixed seed keeps a failing line reproducible with the same standard library.
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> x(-80, 120);
    std::uniform_int_distribution<int> y(-60, 90);
    for (int n = 0; n < 3000; ++n) {
        // Braced initialisers are evaluated from left to right, so x is drawn before y and the
        // sequence is well defined.
        const Punkt64 a{x(zufall), y(zufall)};
        Punkt64 b{x(zufall), y(zufall)};
        // Every third line is axis-parallel, as frame, axes and ticks are.
        if (n % 3 == 1) b.x = a.x;
        if (n % 3 == 2) b.y = a.y;
        const QImage ist = gezeichnet(breite, hoehe, a, b);
        const QImage soll = referenzBild(breite, hoehe, referenzLinie(a, b));
        if (ist != soll)
            QFAIL(qPrintable(QStringLiteral("(%1,%2) -> (%3,%4)").arg(a.x).arg(a.y).arg(b.x).arg(b.y)));
    }
}

void TestLeinwand::linieInBeideRichtungenGleich()
{
    std::mt19937 zufall(815);
    std::uniform_int_distribution<int> wert(-10, 40);
    for (int n = 0; n < 500; ++n) {
        const Punkt64 a{wert(zufall), wert(zufall)};
        const Punkt64 b{wert(zufall), wert(zufall)};
        Leinwand hin(32, 32);
        hin.bewegeZu(a.x, a.y);
        hin.linieZu(b.x, b.y);
        // Each direction leaves out its own last pixel. Setting both ends on both canvases removes
        // that difference, so only the pixels between them, ties included, are compared.
        hin.setzePixel(int(a.x), int(a.y), kSchwarz);
        hin.setzePixel(int(b.x), int(b.y), kSchwarz);
        Leinwand zurueck(32, 32);
        zurueck.bewegeZu(b.x, b.y);
        zurueck.linieZu(a.x, a.y);
        zurueck.setzePixel(int(a.x), int(a.y), kSchwarz);
        zurueck.setzePixel(int(b.x), int(b.y), kSchwarz);
        QVERIFY(hin.bild() == zurueck.bild());
    }
}

void TestLeinwand::linieSetztPositionFort()
{
    // A closed outline: every corner is set by the line that starts there.
    Leinwand c(10, 10);
    c.bewegeZu(1, 1);
    c.linieZu(6, 1);
    c.linieZu(6, 4);
    c.linieZu(1, 4);
    c.linieZu(1, 1);
    // The horizontal sides put 5 pixels each and the vertical ones 3, as each side omits its end
    // and the next one starts there.
    QCOMPARE(zaehle(c, kSchwarz), 2 * 5 + 2 * 3);
    QCOMPARE(c.pixel(6, 1), kSchwarz);
    QCOMPARE(c.pixel(1, 4), kSchwarz);
    QCOMPARE(c.pixel(3, 3), kWeiss);
}

// The same infinite line cut at +-2e12 and cut just outside the image puts
// the same pixels inside the image.
void TestLeinwand::ferneSteileLinie_data()
{
    QTest::addColumn<qint64>("px");
    QTest::addColumn<qint64>("py");
    QTest::addColumn<qint64>("rx");  // direction
    QTest::addColumn<qint64>("ry");

    QTest::newRow("steil") << qint64(20) << qint64(15) << qint64(3) << qint64(1999);
    QTest::newRow("steil fallend") << qint64(31) << qint64(2) << qint64(-5) << qint64(4001);
    QTest::newRow("flach") << qint64(3) << qint64(11) << qint64(997) << qint64(13);
    QTest::newRow("flach fallend") << qint64(40) << qint64(20) << qint64(-1001) << qint64(7);
    QTest::newRow("Gleichstaende") << qint64(10) << qint64(10) << qint64(3) << qint64(40);
    QTest::newRow("diagonal") << qint64(0) << qint64(0) << qint64(1) << qint64(1);
}

void TestLeinwand::ferneSteileLinie()
{
    QFETCH(qint64, px);
    QFETCH(qint64, py);
    QFETCH(qint64, rx);
    QFETCH(qint64, ry);
    const int breite = 45;
    const int hoehe = 30;
    const qint64 gross = std::max(std::abs(rx), std::abs(ry));
    // Both cuts use whole multiples of the direction, so all four ends lie exactly on one line and
    // the rounding of this division does not bend it.
    const qint64 fern = 2'000'000'000'000 / gross;
    // The product with `gross` exceeds 120, which puts both ends outside the 45 by 30 image:
    // direction (997, 13) gives 1 and reaches 997 columns either way. The reference needs this
    // short cut, since it visits every step.
    const qint64 nah = 120 / gross + 1;
    const QImage ist =
        gezeichnet(breite, hoehe, {px - fern * rx, py - fern * ry}, {px + fern * rx, py + fern * ry});
    const QImage soll = referenzBild(
        breite, hoehe, referenzLinie({px - nah * rx, py - nah * ry}, {px + nah * rx, py + nah * ry}));
    QVERIFY(ist == soll);
    Leinwand c(breite, hoehe);
    // Guards against both images being blank, which would also compare equal.
    QVERIFY(ist != c.bild());
}

void TestLeinwand::fastSenkrechteLinieAusWeiterFerne()
{
    // From row -2e12 to row +2e12, moving four columns on the way: inside
    // the image the line is in the column of its middle.
    Leinwand c(50, 40);
    c.bewegeZu(10, -2'000'000'000'000 + 20);
    c.linieZu(14, 2'000'000'000'000 + 20);
    // The middle is at row 20, column 12. Within the image the line strays at most 20 * 4 / 4e12
    // columns from it, far below half a pixel.
    QCOMPARE(zaehle(c, QRect(12, 0, 1, 40), kSchwarz), 40);
    QCOMPARE(zaehle(c, kSchwarz), 40);
}

void TestLeinwand::extremeKoordinatenWerdenGesaettigt()
{
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    Leinwand c(20, 20);
    c.bewegeZu(kMin, kMin);
    // The distance between these ends does not fit into 64 signed bits. Since x equals y at both
    // ends, the line must still run along the diagonal from (0, 0) to (19, 19).
    c.linieZu(kMax, kMax);
    QCOMPARE(zaehle(c, kSchwarz), 20);
    QCOMPARE(c.pixel(0, 0), kSchwarz);
    QCOMPARE(c.pixel(13, 13), kSchwarz);
    QCOMPARE(c.pixel(13, 14), kWeiss);

    Leinwand d(20, 20);
    d.bewegeZu(kMax, 5);
    d.linieZu(kMax, 6);
    // This line spans the full width but is near half the largest row when it passes the image's
    // columns, so it misses the image.
    d.linieZu(kMin, kMax);
    QCOMPARE(zaehle(d, kSchwarz), 0);
}

void TestLeinwand::nichtXorInvertiertUndStelltWiederHer()
{
    Leinwand c(30, 20);
    c.pinselFarbe = QColor(10, 200, 30);
    c.rechteckFuellen(0, 0, 30, 10);
    const QImage vorher = c.bild();
    c.stiftModus = Leinwand::StiftModus::NichtXor;
    c.stiftFarbe = kGruen;
    c.bewegeZu(2, 1);
    c.linieZu(27, 18);
    // ~(d ^ p) per channel: ~(10 ^ 0), ~(200 ^ 128), ~(30 ^ 0).
    QCOMPARE(c.pixel(2, 1), QColor(245, 183, 225));
    // On white: ~(255 ^ p) = p.
    QCOMPARE(c.pixel(26, 17), kGruen);
    QVERIFY(c.bild() != vorher);
    // The position now stands at the line's end and must be set back. Applying not-xor twice gives
    // the old value: green 200 became 183, and ~(183 ^ 128) is 200 again. This holds only if the
    // line touches each pixel once.
    c.bewegeZu(2, 1);
    c.linieZu(27, 18);
    QVERIFY(c.bild() == vorher);
}

void TestLeinwand::setzePixelUndPixelAusserhalb()
{
    Leinwand c(4, 3);
    c.stiftModus = Leinwand::StiftModus::NichtXor;
    c.setzePixel(3, 2, kRot);
    c.setzePixel(-1, 0, kRot);
    c.setzePixel(4, 0, kRot);
    c.setzePixel(0, 3, kRot);
    QCOMPARE(c.pixel(3, 2), kRot);
    // A single red pixel shows that the outside writes went nowhere, for example that (4, 0) did
    // not spill into the start of the next row.
    QCOMPARE(zaehle(c, kRot), 1);
    QVERIFY(!c.pixel(-1, 0).isValid());
    QVERIFY(!c.pixel(0, 3).isValid());
}

void TestLeinwand::textMitDeckendemKasten()
{
    Leinwand c(80, 40);
    c.pinselFarbe = kRot;
    c.rechteckFuellen(0, 0, 80, 40);
    c.pinselFarbe = kWeiss;
    c.fontFarbe = kBlau;
    const QString text = QStringLiteral("-12");
    // Measured with the font in force for `textAus`; the box size changes with font and text.
    const int b = c.textBreite(text);
    const int h = c.textHoehe(text);
    QVERIFY(b > 8 && b < 30);
    QVERIFY(h > 8 && h < 20);
    c.textAus(10, 5, text);

    const QRect kasten(10, 5, b, h);
    const int blau = zaehle(c, kasten, kBlau);
    const int weiss = zaehle(c, kasten, kWeiss);
    QVERIFY(blau > 5);
    QVERIFY(weiss > blau);
    // Crisp glyphs: nothing but glyph and box colour in the box.
    QCOMPARE(blau + weiss, b * h);
    // The red that is left is the whole canvas minus the box, so nothing was drawn outside it.
    QCOMPARE(zaehle(c, kRot), 80 * 40 - b * h);
    QCOMPARE(c.pixel(10 + b, 5), kRot);
    QCOMPARE(c.pixel(10, 5 + h), kRot);
    QCOMPARE(c.pixel(9, 5), kRot);

    // A longer text in a larger font has a wider and taller box.
    c.fontPunkte = 10;
    c.fontName = QStringLiteral("System");
    QVERIFY(c.textBreite(QStringLiteral("-123")) > b);
    QVERIFY(c.textHoehe(text) > h);
}

void TestLeinwand::textWirdBeschnitten()
{
    const QString text = QStringLiteral("y");
    Leinwand ganz(30, 30);
    ganz.textAus(0, 0, text);
    // The same font as on the canvas is passed, so that this box matches what `textAus` covers.
    const QRect k = textKasten(0, 0, text, ganz.fontName, ganz.fontPunkte);

    Leinwand c(30, 30);
    c.pinselFarbe = kBlau;
    c.textAus(-2, -3, text);
    c.textAus(28, 27, text);
    // Two columns and three rows are cut off, so pixel (0, 0) here corresponds to (2, 3) of the
    // whole text. What is not glyph there is box, which is blue on this canvas.
    for (int y = 0; y < k.height() - 3; ++y)
        for (int x = 0; x < k.width() - 2; ++x) {
            const QColor soll = ganz.pixel(x + 2, y + 3) == kSchwarz ? kSchwarz : kBlau;
            QCOMPARE(c.pixel(x, y), soll);
        }
    QCOMPARE(c.pixel(k.width() - 2, 0), kWeiss);
    // Only a 2 by 3 corner of the second text's box is visible, and its last pixel may belong to
    // the glyph or to the box.
    QVERIFY(c.pixel(29, 29) == kBlau || c.pixel(29, 29) == kSchwarz);
}

// The class is defined in this source file, so the moc output is included after it; without it the
// class's meta-object would be undefined at link time.
QAVO_TEST_MAIN(TestLeinwand)
#include "test_leinwand.moc"
