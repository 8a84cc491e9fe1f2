// The plot at device pixel ratios above 1: the same geometry in logical
// pixels, lines and text at device resolution, and at ratio 1 the very
// pictures the program has always drawn.
#include "pruefhilfen.h"
#include "testprogramm.h"
#include "ui/leinwand.h"
#include "zustaende.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using qavo::ui::Leinwand;
using namespace qavo::pruef;

namespace {

constexpr double kRatios[] = {1.25, 1.5, 2.0};

// D(u), computed here in floating point: exact for the ratios tested.
std::int64_t geraet(double r, std::int64_t u)
{
    return static_cast<std::int64_t>(std::floor(r * static_cast<double>(u) + 0.5));
}

QByteArray pruefsumme(const QImage& b)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < b.height(); ++y)
        h.addData(
            QByteArrayView(reinterpret_cast<const char*>(b.constScanLine(y)), qsizetype{b.width()} * 4));
    return h.result().toHex();
}

// What the canvas sets for a line, seen from outside: for every device
// pixel of the colour, the ideal line through the device centres of the end
// pixels, measured along the minor axis, is at most half a logical pixel
// away; every device step of the line that the image holds whole has the
// line's thickness, floor(r); and nothing lies beyond its ends' pixels.
struct Linienpruefung {
    double r;
    double ax, ay, bx, by;  // ideal ends, device index coordinates
    std::int64_t von, bis;  // device pixels along the major axis, [von, bis)
    bool xHaupt;
    QString fehler;
    // Axis-parallel lines of logical pixels are as thick as their logical
    // pixel's device pixels: D(u + 1) - D(u) for their row or column u.
    int blockDicke = 0;

    static Linienpruefung logisch(double r, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                  std::int64_t y1)
    {
        Linienpruefung p{r,
                         r * (static_cast<double>(x0) + 0.5) - 0.5,
                         r * (static_cast<double>(y0) + 0.5) - 0.5,
                         r * (static_cast<double>(x1) + 0.5) - 0.5,
                         r * (static_cast<double>(y1) + 0.5) - 0.5,
                         0,
                         0,
                         std::llabs(x1 - x0) >= std::llabs(y1 - y0),
                         {}};
        const std::int64_t t0 = p.xHaupt ? x0 : y0, t1 = p.xHaupt ? x1 : y1;
        if (x0 == x1 || y0 == y1) {
            const std::int64_t u = p.xHaupt ? y0 : x0;
            p.blockDicke = int(geraet(r, u + 1) - geraet(r, u));
        }
        p.von = t0 < t1 ? geraet(r, t0) : geraet(r, t1 + 1);
        p.bis = t0 < t1 ? geraet(r, t1) : geraet(r, t0 + 1);
        return p;
    }

    double mitte(std::int64_t i) const
    {
        const double at = xHaupt ? ax : ay, am = xHaupt ? ay : ax;
        const double bt = xHaupt ? bx : by, bm = xHaupt ? by : bx;
        return am + (static_cast<double>(i) - at) * (bm - am) / (bt - at);
    }

    // Whether every pixel of the colour is near enough to the line.
    bool nahe(const QImage& bild, QRgb farbe)
    {
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                if ((bild.pixel(x, y) & 0xffffff) != (farbe & 0xffffff)) continue;
                const int t = xHaupt ? x : y, m = xHaupt ? y : x;
                if (std::abs(m - mitte(t)) > r / 2 + 1e-9) {
                    fehler =
                        QStringLiteral("pixel %1/%2 is %3 from the line").arg(x).arg(y).arg(m - mitte(t));
                    return false;
                }
            }
        return true;
    }

    // Whether the image shows exactly such a line in `farbe` and nothing
    // else in that colour.
    bool pruefen(const QImage& bild, QRgb farbe)
    {
        const int dicke = blockDicke > 0 ? blockDicke : std::max(1, static_cast<int>(std::floor(r)));
        const int haupt = xHaupt ? bild.width() : bild.height();
        const int neben = xHaupt ? bild.height() : bild.width();
        for (int t = 0; t < haupt; ++t) {
            int anzahl = 0;
            for (int m = 0; m < neben; ++m) {
                const QRgb ist = xHaupt ? bild.pixel(t, m) : bild.pixel(m, t);
                if ((ist & 0xffffff) != (farbe & 0xffffff)) continue;
                ++anzahl;
                if (t < von || t >= bis) {
                    fehler = QStringLiteral("pixel %1/%2 beyond the ends").arg(t).arg(m);
                    return false;
                }
                if (std::abs(m - mitte(t)) > r / 2 + 1e-9) {
                    fehler =
                        QStringLiteral("pixel %1/%2 is %3 from the line").arg(t).arg(m).arg(m - mitte(t));
                    return false;
                }
            }
            const double mt = mitte(t);
            if (t >= von && t < bis && mt - r >= 0 && mt + r < neben && anzahl != dicke) {
                fehler = QStringLiteral("step %1 has %2 pixels").arg(t).arg(anzahl);
                return false;
            }
        }
        return true;
    }
};

// The bounding box of the pixels of a colour inside r.
QRect umriss(const QImage& b, const QRect& r, QRgb farbe)
{
    QRect u;
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), b.height() - 1); ++y)
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), b.width() - 1); ++x)
            if ((b.pixel(x, y) & 0xffffff) == (farbe & 0xffffff)) u |= QRect(x, y, 1, 1);
    return u;
}

QRect geraeteRechteck(double r, const QRect& l)
{
    const std::int64_t x0 = geraet(r, l.left()), y0 = geraet(r, l.top());
    return QRect(int(x0), int(y0), int(geraet(r, l.left() + l.width()) - x0),
                 int(geraet(r, l.top() + l.height()) - y0));
}

}  // namespace

class TestVerhaeltnis : public QObject {
    Q_OBJECT

private slots:
    void einsWieBisher_data();
    void einsWieBisher();
    void linienNaheDerIdealen_data();
    void linienNaheDerIdealen();
    void ferneLinieWieNahe_data();
    void ferneLinieWieNahe();
    void feineEnden_data();
    void feineEnden();
    void flaechenUndAchsenInIhrenBloecken();
    void geradeImZustand_data();
    void geradeImZustand();
    void beschriftungAmSkaliertenOrt_data();
    void beschriftungAmSkaliertenOrt();
    void textInGeraeteaufloesung();
    void fernerTextZeichnetNichts();
    void gummibandStelltHer_data();
    void gummibandStelltHer();
    void wechselZeichnetNeu_data();
    void wechselZeichnetNeu();
    void vonEinsSkaliert_data();
    void vonEinsSkaliert();
    void aufzeichnungBleibtKlein();
    void deckendeSchritteMitLochBehaltenDasAlte_data();
    void deckendeSchritteMitLochBehaltenDasAlte();
    void ueberlagerungWieGezeichnet_data();
    void ueberlagerungWieGezeichnet();
    void vieleTexteWieEinzeln_data();
    void vieleTexteWieEinzeln();
    void gleicherTextAndersGesetzt_data();
    void gleicherTextAndersGesetzt();
    void ueberlangeAufzeichnungWirdBild();
};

// The pictures of ratio 1, as the program drew them before it knew ratios.
void TestVerhaeltnis::einsWieBisher_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("summe");
    const char* summen[] = {
        "4def3b02dfa1d2dbbab6a5cbde2946ca11697464", "6b7d0d2cbba29e9cf69e8829e19d219b7087c4b4",
        "2306f318899f1c6d383cf68de785e6699fedde51", "ce8a1ce2698019d33d47b962543bafd7d2d2f325",
        "21a028c5153b999b8986b5965926f5e312b0ba6f", "e36e11c084709941b958a67f4104371da2773795",
    };
    for (int i = 0; i < int(std::size(kZustaende)); ++i)
        QTest::newRow(kZustaende[i].name) << i << QByteArray(summen[i]);
}

void TestVerhaeltnis::einsWieBisher()
{
    QFETCH(int, index);
    QFETCH(QByteArray, summe);
    Leinwand c(901, 521, 1.0);
    zeichne(c, kZustaende[index]);
    QCOMPARE(c.bild().size(), QSize(901, 521));
    QCOMPARE(pruefsumme(c.bild()), summe);
}

void TestVerhaeltnis::linienNaheDerIdealen_data()
{
    QTest::addColumn<double>("r");
    for (double r : {1.25, 1.5, 2.0, 3.0}) QTest::newRow(qPrintable(QString::number(r))) << r;
}

// Lines in every direction, inside, across and outside a small image, in
// both modes: each is where it belongs, and drawn twice in not-xor it is
// gone again.
void TestVerhaeltnis::linienNaheDerIdealen()
{
    QFETCH(double, r);
    std::mt19937 zufall(2024);
    std::uniform_int_distribution<int> x(-40, 80);
    std::uniform_int_distribution<int> y(-30, 60);
    for (int n = 0; n < 600; ++n) {
        const std::int64_t x0 = x(zufall), y0 = y(zufall);
        std::int64_t x1 = x(zufall), y1 = y(zufall);
        if (n % 5 == 1) x1 = x0;
        if (n % 5 == 2) y1 = y0;
        if (x0 == x1 && y0 == y1) continue;
        Leinwand c(37, 23, r);
        QCOMPARE(c.bild().size(), QSize(int(geraet(r, 37)), int(geraet(r, 23))));
        c.bewegeZu(x0, y0);
        c.linieZu(x1, y1);
        Linienpruefung p = Linienpruefung::logisch(r, x0, y0, x1, y1);
        if (!p.pruefen(c.bild(), qRgb(0, 0, 0)))
            QFAIL(qPrintable(
                QStringLiteral("(%1,%2) -> (%3,%4): %5").arg(x0).arg(y0).arg(x1).arg(y1).arg(p.fehler)));
        const QImage gesetzt = c.bild();
        if (zaehle(c, kSchwarz) == 0) continue;
        c.stiftModus = Leinwand::StiftModus::NichtXor;
        c.stiftFarbe = kRot;
        c.bewegeZu(x0, y0);
        c.linieZu(x1, y1);
        QVERIFY(c.bild() != gesetzt);
        c.bewegeZu(x0, y0);
        c.linieZu(x1, y1);
        QVERIFY(c.bild() == gesetzt);
    }
}

// The same infinite line cut at +-2e12 and cut just outside the image puts
// the same device pixels inside it.
void TestVerhaeltnis::ferneLinieWieNahe_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<qint64>("rx");
    QTest::addColumn<qint64>("ry");
    for (double r : kRatios) {
        const QString n = QString::number(r);
        QTest::newRow(qPrintable(n + " steil")) << r << qint64(3) << qint64(1999);
        QTest::newRow(qPrintable(n + " flach fallend")) << r << qint64(-1001) << qint64(7);
        QTest::newRow(qPrintable(n + " diagonal")) << r << qint64(1) << qint64(1);
    }
}

void TestVerhaeltnis::ferneLinieWieNahe()
{
    QFETCH(double, r);
    QFETCH(qint64, rx);
    QFETCH(qint64, ry);
    const qint64 px = 20, py = 15;
    const qint64 gross = std::max(std::abs(rx), std::abs(ry));
    const qint64 fern = 2'000'000'000'000 / gross;
    const qint64 nah = 120 / gross + 1;
    Leinwand ist(45, 30, r), soll(45, 30, r);
    ist.bewegeZu(px - fern * rx, py - fern * ry);
    ist.linieZu(px + fern * rx, py + fern * ry);
    soll.bewegeZu(px - nah * rx, py - nah * ry);
    soll.linieZu(px + nah * rx, py + nah * ry);
    QVERIFY(ist.bild() == soll.bild());
    QVERIFY(zaehle(ist, kSchwarz) > 0);
}

// Fine ends stand for device pixels: the line runs between their centres.
// At ratio 1 a fine end is the nearest logical pixel.
void TestVerhaeltnis::feineEnden_data()
{
    QTest::addColumn<double>("r");
    for (double r : {1.0, 1.25, 1.5, 2.0}) QTest::newRow(qPrintable(QString::number(r))) << r;
}

void TestVerhaeltnis::feineEnden()
{
    QFETCH(double, r);
    std::mt19937 zufall(77);
    std::uniform_int_distribution<int> i(-20, 120);
    for (int n = 0; n < 300; ++n) {
        const int i0 = i(zufall), j0 = i(zufall), i1 = i(zufall), j1 = i(zufall);
        if (i0 == i1 && j0 == j1) continue;
        Leinwand c(60, 50, r);
        c.bewegeZu(QPointF(i0 / r, j0 / r));
        c.linieZu(QPointF(i1 / r, j1 / r));
        Linienpruefung p{r,          double(i0), double(j0), double(i1),
                         double(j1), 0,          0,          std::abs(i1 - i0) >= std::abs(j1 - j0),
                         {}};
        p.von = p.xHaupt ? std::min(i0, i1 + 1) : std::min(j0, j1 + 1);
        p.bis = p.xHaupt ? std::max(i0 + 1, i1) : std::max(j0 + 1, j1);
        if ((p.xHaupt ? i0 : j0) < (p.xHaupt ? i1 : j1)) {
            p.von = p.xHaupt ? i0 : j0;
            p.bis = p.xHaupt ? i1 : j1;
        } else {
            p.von = (p.xHaupt ? i1 : j1) + 1;
            p.bis = (p.xHaupt ? i0 : j0) + 1;
        }
        if (!p.pruefen(c.bild(), qRgb(0, 0, 0)))
            QFAIL(qPrintable(
                QStringLiteral("(%1,%2) -> (%3,%4): %5").arg(i0).arg(j0).arg(i1).arg(j1).arg(p.fehler)));
        if (r == 1.0) {
            Leinwand l(60, 50);
            l.bewegeZu(i0, j0);
            l.linieZu(i1, j1);
            QVERIFY(l.bild() == c.bild());
        }
    }
}

// Fills, single pixels and axis-parallel lines cover exactly the device
// pixels of their logical pixels.
void TestVerhaeltnis::flaechenUndAchsenInIhrenBloecken()
{
    for (double r : kRatios) {
        Leinwand c(31, 17, r);
        c.pinselFarbe = kBlau;
        c.rechteckFuellen(3, 2, 11, 9);
        c.setzePixel(20, 5, kRot);
        c.bewegeZu(29, 14);
        c.linieZu(13, 14);  // backwards: columns 14 .. 29
        c.bewegeZu(25, 0);
        c.linieZu(25, 12);
        const QImage& b = c.bild();
        for (int j = 0; j < b.height(); ++j)
            for (int i = 0; i < b.width(); ++i) {
                const auto lx = c.logisch(i), ly = c.logisch(j);
                QVERIFY(geraet(r, lx) <= i && i < geraet(r, lx + 1));
                QColor soll = kWeiss;
                if (lx >= 3 && lx < 11 && ly >= 2 && ly < 9) soll = kBlau;
                if (lx == 20 && ly == 5) soll = kRot;
                if (ly == 14 && lx >= 14 && lx <= 29) soll = kSchwarz;
                if (lx == 25 && ly < 12) soll = kSchwarz;
                if (QColor(b.pixel(i, j)) != soll)
                    QFAIL(qPrintable(QStringLiteral("r %1: device %2/%3").arg(r).arg(i).arg(j)));
            }
        QCOMPARE(c.pixel(20, 5), kRot);
        QCOMPARE(c.pixel(25, 11), kSchwarz);
        QCOMPARE(c.pixel(25, 12), kWeiss);
    }
}

void TestVerhaeltnis::geradeImZustand_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("r");
    for (int i = 0; i < int(std::size(kZustaende)); ++i)
        for (double r : kRatios)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kZustaende[i].name).arg(r))) << i << r;
}

// The green line of each picture: near its ideal line, and where neither
// triangle nor marker covers it, whole.
void TestVerhaeltnis::geradeImZustand()
{
    QFETCH(int, index);
    QFETCH(double, r);
    const Zustand& z = kZustaende[index];
    Leinwand c(901, 521, r);
    zeichne(c, z);
    const qavo::plot::Geometrie g = geometrieVon(z);
    const double m = double(z.zaehler) / z.nenner;
    const double yl = m * (-double(g.ursprung_x) / g.einheit_x) + z.b;
    const double yr = m * (double(g.breite - 1 - g.ursprung_x) / g.einheit_x) + z.b;
    const std::int64_t zl = g.ursprung_y - std::llround(std::nearbyint(g.einheit_y * yl));
    const std::int64_t zr = g.ursprung_y - std::llround(std::nearbyint(g.einheit_y * yr));
    Linienpruefung p = Linienpruefung::logisch(r, 0, zl, g.breite - 1, zr);
    if (z.dreieck || z.marken > 0) {
        // Only the nearness: triangle and markers are drawn over the line.
        QVERIFY2(p.nahe(c.bild(), kGruen.rgb()), qPrintable(p.fehler));
        QVERIFY(zaehle(c, kGruen) > 0);
        return;
    }
    QVERIFY2(p.pruefen(c.bild(), kGruen.rgb()), qPrintable(p.fehler));
}

void TestVerhaeltnis::beschriftungAmSkaliertenOrt_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QPoint>("ort");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("farbe");
    // Large class, unit 40, triangle 3/4: labels of the axes and the legs.
    for (double r : kRatios) {
        const QString n = QString::number(r) + QLatin1Char(' ');
        QTest::newRow(qPrintable(n + "x 1")) << r << QPoint(488, 264) << QStringLiteral("1") << kSchwarz;
        QTest::newRow(qPrintable(n + "x -1")) << r << QPoint(405, 264) << QStringLiteral("-1") << kSchwarz;
        QTest::newRow(qPrintable(n + "y 5")) << r << QPoint(456, 52) << QStringLiteral("5") << kSchwarz;
        QTest::newRow(qPrintable(n + "Schenkel 4")) << r << QPoint(525, 261) << QStringLiteral(" 4") << kBlau;
        QTest::newRow(qPrintable(n + "Buchstabe y"))
            << r << QPoint(456, 3) << QStringLiteral("y") << kSchwarz;
    }
}

// A label's box covers the device pixels of its logical box, and its
// glyphs stand where they stand at ratio 1, scaled.
void TestVerhaeltnis::beschriftungAmSkaliertenOrt()
{
    QFETCH(double, r);
    QFETCH(QPoint, ort);
    QFETCH(QString, text);
    QFETCH(QColor, farbe);
    Leinwand eins(901, 521), c(901, 521, r);
    zeichne(eins, kZustaende[0]);
    zeichne(c, kZustaende[0]);
    const QRect kasten = textKasten(ort.x(), ort.y(), text, QStringLiteral("Arial"), 8);
    QVERIFY(zeigtText(eins, ort.x(), ort.y(), text, QStringLiteral("Arial"), 8, farbe));

    const QRect g = geraeteRechteck(r, kasten);
    // Opaque: only glyph, box and the grid dots set after it.
    for (int j = g.top(); j <= g.bottom(); ++j)
        for (int i = g.left(); i <= g.right(); ++i) {
            const QColor ist(c.bild().pixel(i, j));
            QVERIFY2(ist == kWeiss || ist == farbe || ist == kSilber || ist == kSchwarz,
                     qPrintable(QStringLiteral("%1/%2").arg(i).arg(j)));
        }
    const QRect glyphen1 = umriss(eins.bild(), kasten, farbe.rgb());
    const QRect glyphen = umriss(c.bild(), g, farbe.rgb());
    QVERIFY(!glyphen.isEmpty());
    // Scaled back, near where they stand at ratio 1: the font hinted at the
    // device size may round a glyph's height by a device pixel or so.
    const double fehler = 1.5;
    QVERIFY2(std::abs(glyphen.left() / r - glyphen1.left()) <= fehler &&
                 std::abs((glyphen.right() + 1) / r - (glyphen1.right() + 1)) <= fehler &&
                 std::abs(glyphen.top() / r - glyphen1.top()) <= fehler &&
                 std::abs((glyphen.bottom() + 1) / r - (glyphen1.bottom() + 1)) <= fehler,
             qPrintable(QStringLiteral("%1 %2 %3 %4 at 1: %5 %6 %7 %8")
                            .arg(glyphen.left() / r)
                            .arg((glyphen.right() + 1) / r)
                            .arg(glyphen.top() / r)
                            .arg((glyphen.bottom() + 1) / r)
                            .arg(glyphen1.left())
                            .arg(glyphen1.right() + 1)
                            .arg(glyphen1.top())
                            .arg(glyphen1.bottom() + 1)));
}

// At ratio 2 glyph edges fall inside the 2 x 2 blocks of logical pixels:
// the text is rendered for the device, not blown up.
void TestVerhaeltnis::textInGeraeteaufloesung()
{
    Leinwand c(60, 30, 2.0);
    c.fontFarbe = kBlau;
    c.textAus(5, 5, QStringLiteral("-12 y"));
    const QImage& b = c.bild();
    int gemischt = 0;
    for (int y = 0; y + 1 < b.height(); y += 2)
        for (int x = 0; x + 1 < b.width(); x += 2) {
            const QRgb a = b.pixel(x, y);
            if (b.pixel(x + 1, y) != a || b.pixel(x, y + 1) != a || b.pixel(x + 1, y + 1) != a) ++gemischt;
        }
    QVERIFY(gemischt > 5);
}

// Texts at the ends of int, where the plot puts the labels of far-off
// triangles: at ratios above 1 their device places lie beyond int; nothing
// is drawn and nothing written outside the image.
void TestVerhaeltnis::fernerTextZeichnetNichts()
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    for (double r : kRatios) {
        Leinwand c(40, 30, r);
        const QImage leer = c.bild().copy();
        c.pinselFarbe = kBlau;
        for (const QPoint& p : {QPoint(kMax, 5), QPoint(5, kMax), QPoint(kMax, kMax), QPoint(kMin, 5),
                                QPoint(5, kMin), QPoint(kMax - 3, kMin)})
            c.textAus(p.x(), p.y(), QStringLiteral("0.25"));
        QVERIFY(c.bild() == leer);
        c.textAus(-3, -4, QStringLiteral("0.25"));
        QVERIFY(c.bild() != leer);
    }
}

void TestVerhaeltnis::gummibandStelltHer_data() { geradeImZustand_data(); }

// Segments dragged over axes, labels, dots, the line and the triangle, in
// not-xor at device resolution: each one drawn again leaves the picture as
// it was, and the canvas keeps no step of them.
void TestVerhaeltnis::gummibandStelltHer()
{
    QFETCH(int, index);
    QFETCH(double, r);
    Leinwand c(901, 521, r);
    zeichne(c, kZustaende[index]);
    const QImage vorher = c.bild().copy();
    const std::size_t schritte = c.aufgezeichnet();
    c.stiftFarbe = kRot;
    c.stiftModus = Leinwand::StiftModus::NichtXor;
    const QPointF anfang(449.5, 259.0 + 1 / r);
    QPointF ende = anfang;
    for (int n = 0; n < 40; ++n) {
        c.bewegeZu(anfang);
        c.linieZu(ende);
        ende = QPointF(40 + n * 21.3, 500 - n * 12.7 + (n % 3) / r);
        c.bewegeZu(anfang);
        c.linieZu(ende);
        QVERIFY(c.bild() != vorher);
    }
    c.bewegeZu(anfang);
    c.linieZu(ende);
    QVERIFY(c.bild() == vorher);
    QCOMPARE(c.aufgezeichnet(), schritte);
}

void TestVerhaeltnis::wechselZeichnetNeu_data() { geradeImZustand_data(); }

// A window moved from a screen that scales to one of another ratio: the
// canvas draws the same picture anew, as if it had been drawn there, with a
// dragged segment too; at 1 it is the picture of ratio 1.
void TestVerhaeltnis::wechselZeichnetNeu()
{
    QFETCH(int, index);
    QFETCH(double, r);
    const Zustand& z = kZustaende[index];
    auto segment = [](Leinwand& c) {
        c.stiftFarbe = kRot;
        c.stiftModus = Leinwand::StiftModus::NichtXor;
        c.bewegeZu(QPointF(100.5, 400));
        c.linieZu(QPointF(800, 33.5));
    };
    Leinwand eins(901, 521);
    zeichne(eins, z);
    Leinwand c(901, 521, r == 2.0 ? 1.25 : 2.0);
    zeichne(c, z);
    segment(c);
    c.setzeVerhaeltnis(r);
    QCOMPARE(c.verhaeltnis(), r);
    Leinwand frisch(901, 521, r);
    zeichne(frisch, z);
    segment(frisch);
    QVERIFY(c.bild() == frisch.bild());
    QCOMPARE(c.bild().devicePixelRatio(), r);
    segment(c);
    c.setzeVerhaeltnis(1.0);
    QVERIFY(c.bild() == eins.bild());
    QCOMPARE(c.aufgezeichnet(), std::size_t{0});
}

void TestVerhaeltnis::vonEinsSkaliert_data() { geradeImZustand_data(); }

// At ratio 1 nothing is recorded: moved to a screen that scales, the canvas
// shows its picture scaled, each device pixel in its logical pixel's
// colour, and the next redraw there is the one drawn at that ratio.
void TestVerhaeltnis::vonEinsSkaliert()
{
    QFETCH(int, index);
    QFETCH(double, r);
    const Zustand& z = kZustaende[index];
    Leinwand c(901, 521);
    zeichne(c, z);
    QCOMPARE(c.aufgezeichnet(), std::size_t{0});
    const QImage eins = c.bild().copy();
    c.setzeVerhaeltnis(r);
    const QImage& b = c.bild();
    QCOMPARE(b.size(), QSize(int(geraet(r, 901)), int(geraet(r, 521))));
    for (int j = 0; j < b.height(); ++j)
        for (int i = 0; i < b.width(); ++i)
            if (b.pixel(i, j) != eins.pixel(int(c.logisch(i)), int(c.logisch(j))))
                QFAIL(qPrintable(QStringLiteral("device pixel %1/%2").arg(i).arg(j)));
    zeichne(c, z);
    Leinwand frisch(901, 521, r);
    zeichne(frisch, z);
    QVERIFY(c.bild() == frisch.bild());
    QCOMPARE(c.aufgezeichnet(), frisch.aufgezeichnet());
}

// Redraws and long drags do not make the record grow.
void TestVerhaeltnis::aufzeichnungBleibtKlein()
{
    Leinwand c(901, 521, 1.5);
    zeichne(c, kZustaende[0]);
    const std::size_t einmal = c.aufgezeichnet();
    for (int n = 0; n < 50; ++n) zeichne(c, kZustaende[n % 2 == 0 ? 2 : 0]);
    QCOMPARE(c.aufgezeichnet(), einmal);
    c.stiftModus = Leinwand::StiftModus::NichtXor;
    QPointF ende(10, 10);
    c.bewegeZu(QPointF(450, 260));
    c.linieZu(ende);
    for (int n = 0; n < 1000; ++n) {
        c.bewegeZu(QPointF(450, 260));
        c.linieZu(ende);
        ende = QPointF(n % 900, (n * 7) % 520);
        c.bewegeZu(QPointF(450, 260));
        c.linieZu(ende);
    }
    QCOMPARE(c.aufgezeichnet(), einmal + 1);
}

// Fills that cover all but one pixel, more than the canvas's area in sum,
// do not make what lies under that pixel moot: a new ratio still shows it.
// The last fill lies in the middle, so that the hole is left above, below,
// left or right of it.
void TestVerhaeltnis::deckendeSchritteMitLochBehaltenDasAlte_data()
{
    QTest::addColumn<QPoint>("loch");
    QTest::newRow("oben") << QPoint(20, 2);
    QTest::newRow("unten") << QPoint(20, 27);
    QTest::newRow("links") << QPoint(2, 15);
    QTest::newRow("rechts") << QPoint(37, 15);
}

void TestVerhaeltnis::deckendeSchritteMitLochBehaltenDasAlte()
{
    QFETCH(QPoint, loch);
    constexpr int kBreite = 40, kHoehe = 30;
    auto zeichnen = [&](Leinwand& c) {
        c.pinselFarbe = kRot;
        c.rechteckFuellen(0, 0, kBreite, kHoehe);
        c.pixelweise([loch](Leinwand::Pixelschreiber& s) { s.setze(loch.x(), loch.y(), kBlau.rgb()); });
        c.pinselFarbe = kWeiss;
        for (int y = 0; y < kHoehe; ++y) {
            if (y != loch.y()) {
                c.rechteckFuellen(0, y, kBreite, y + 1);
                continue;
            }
            c.rechteckFuellen(0, y, loch.x(), y + 1);
            c.rechteckFuellen(loch.x() + 1, y, kBreite, y + 1);
        }
        c.rechteckFuellen(10, 10, 30, 20);
    };
    Leinwand c(kBreite, kHoehe, 1.5);
    zeichnen(c);
    c.setzeVerhaeltnis(2.0);
    QCOMPARE(c.pixel(loch.x(), loch.y()), kBlau);
    Leinwand frisch(kBreite, kHoehe, 2.0);
    zeichnen(frisch);
    QVERIFY(c.bild() == frisch.bild());
}

void TestVerhaeltnis::ueberlagerungWieGezeichnet_data() { feineEnden_data(); }

// A line shown over the picture sets the very pixels, in the very colours,
// that drawing it in not-xor sets, on the whole image and piece by piece,
// and its pieces hold all of them; the canvas stays as it was.
void TestVerhaeltnis::ueberlagerungWieGezeichnet()
{
    QFETCH(double, r);
    std::mt19937 zufall(91);
    std::uniform_int_distribution<int> i(-40, 260);
    Leinwand c(150, 110, r);
    zeichne(c, kZustaende[0]);
    const QImage vorher = c.bild().copy();
    const std::size_t schritte = c.aufgezeichnet();
    for (int n = 0; n < 200; ++n) {
        const QPointF a(i(zufall) / r, i(zufall) / r);
        // Now and then an end far off, where a dragged pointer goes.
        const QPointF b = n % 10 == 0 ? QPointF(-3e6, 2e7 + n) : QPointF(i(zufall) / r, i(zufall) / r);
        Leinwand gezeichnet(150, 110, r);
        zeichne(gezeichnet, kZustaende[0]);
        gezeichnet.stiftFarbe = kRot;
        gezeichnet.stiftModus = Leinwand::StiftModus::NichtXor;
        gezeichnet.bewegeZu(a);
        gezeichnet.linieZu(b);
        const QImage& soll = gezeichnet.bild();

        QImage ganz = vorher.copy();
        c.linieUeber(ganz, QPoint(0, 0), a, b, kRot.rgb());
        QVERIFY(ganz == soll);
        const QRegion gebiet = c.linienGebiet(a, b);
        for (const QRect& stueck : gebiet) {
            QImage teil = vorher.copy(stueck);
            c.linieUeber(teil, stueck.topLeft(), a, b, kRot.rgb());
            QVERIFY(teil == soll.copy(stueck));
        }
        for (int y = 0; y < soll.height(); ++y)
            for (int x = 0; x < soll.width(); ++x)
                if (soll.pixel(x, y) != vorher.pixel(x, y) && !gebiet.contains(QPoint(x, y)))
                    QFAIL(qPrintable(QStringLiteral("line %1: device pixel %2/%3 outside its pieces")
                                         .arg(n)
                                         .arg(x)
                                         .arg(y)));
    }
    QVERIFY(c.bild() == vorher);
    QCOMPARE(c.aufgezeichnet(), schritte);
}

void TestVerhaeltnis::vieleTexteWieEinzeln_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("wechsel");
    // Enough texts that rendering them grows the cache (and, with 600
    // entries, empties it) between the two pictures a text needs.
    QTest::newRow("26 labels at 1.25, then 2") << 26 << 2.0 << true;
    QTest::newRow("300 texts at 2") << 300 << 2.0 << false;
    QTest::newRow("300 texts at 1.5") << 300 << 1.5 << false;
    QTest::newRow("300 texts at 1.25, then 1.5") << 300 << 1.5 << true;
}

// Many distinct texts, drawn at a ratio or redrawn there from the record:
// each shows as it does alone on a fresh canvas.
void TestVerhaeltnis::vieleTexteWieEinzeln()
{
    QFETCH(int, anzahl);
    QFETCH(double, r);
    QFETCH(bool, wechsel);
    constexpr int kSpalten = 10, kBreite = 40, kHoehe = 16;
    const int zeilen = (anzahl + kSpalten - 1) / kSpalten;
    auto text = [](int i) { return QString::number(i % 2 == 0 ? i / 2 : -(i / 2) - 1); };
    Leinwand c(kSpalten * kBreite, zeilen * kHoehe, wechsel ? 1.25 : r);
    for (int i = 0; i < anzahl; ++i) c.textAus(i % kSpalten * kBreite, i / kSpalten * kHoehe, text(i));
    if (wechsel) c.setzeVerhaeltnis(r);
    const QImage& b = c.bild();
    for (int i = 0; i < anzahl; ++i) {
        Leinwand allein(kBreite, kHoehe, r);
        allein.textAus(0, 0, text(i));
        const QImage& a = allein.bild();
        const QPoint ecke(int(geraet(r, i % kSpalten * kBreite)), int(geraet(r, i / kSpalten * kHoehe)));
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (b.pixel(ecke + QPoint(x, y)) != a.pixel(x, y))
                    QFAIL(qPrintable(
                        QStringLiteral("text %1 at device pixel %2/%3").arg(text(i)).arg(x).arg(y)));
    }
}

void TestVerhaeltnis::gleicherTextAndersGesetzt_data()
{
    QTest::addColumn<QString>("font2");
    QTest::addColumn<int>("punkte2");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("danach");
    QTest::newRow("another font") << QStringLiteral("System") << 8 << 1.0 << 1.0;
    QTest::newRow("another size") << QStringLiteral("Arial") << 72 << 1.0 << 1.0;
    QTest::newRow("another ratio") << QStringLiteral("Arial") << 8 << 2.0 << 5.5;
}

// The same text in another font, size or ratio (which the canvas may file
// beside it) shows as that one does alone.
void TestVerhaeltnis::gleicherTextAndersGesetzt()
{
    QFETCH(QString, font2);
    QFETCH(int, punkte2);
    QFETCH(double, r);
    QFETCH(double, danach);
    const QString text = QStringLiteral("A");
    auto setzen = [&](Leinwand& c, bool erster, bool zweiter) {
        c.fontName = QStringLiteral("Arial");
        c.fontPunkte = 8;
        if (erster) c.textAus(0, 0, text);
        c.fontName = font2;
        c.fontPunkte = punkte2;
        if (zweiter) c.textAus(0, 120, text);
    };
    Leinwand c(200, 240, r);
    setzen(c, true, true);
    c.setzeVerhaeltnis(danach);
    Leinwand nurErster(200, 240, danach), nurZweiter(200, 240, danach);
    setzen(nurErster, true, false);
    setzen(nurZweiter, false, true);
    const int grenze = int(geraet(danach, 120));
    for (int y = 0; y < c.bild().height(); ++y) {
        const QImage& soll = y < grenze ? nurErster.bild() : nurZweiter.bild();
        for (int x = 0; x < c.bild().width(); ++x)
            if (c.bild().pixel(x, y) != soll.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("device pixel %1/%2").arg(x).arg(y)));
    }
}

// Beyond the limit the record becomes one picture, which another ratio
// scales: each pixel shows the centre of its logical pixel there.
void TestVerhaeltnis::ueberlangeAufzeichnungWirdBild()
{
    Leinwand c(40, 30, 2.0);
    c.stiftModus = Leinwand::StiftModus::NichtXor;
    c.stiftFarbe = kGruen;
    for (std::size_t n = 0; n <= Leinwand::kSchrittGrenze; ++n) {
        c.bewegeZu(std::int64_t(n % 40), std::int64_t(n / 40 % 30));
        c.linieZu(std::int64_t(n % 37), 29 - std::int64_t(n / 40 % 30));
    }
    QVERIFY(c.aufgezeichnet() < 10);
    const QImage zwei = c.bild().copy();
    QVERIFY(zaehle(c, kWeiss) < 40 * 30);
    c.setzeVerhaeltnis(1.0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) QCOMPARE(c.bild().pixel(x, y), zwei.pixel(2 * x + 1, 2 * y + 1));
}

QAVO_TEST_MAIN(TestVerhaeltnis)
#include "test_verhaeltnis.moc"
