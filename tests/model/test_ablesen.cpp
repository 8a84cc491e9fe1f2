// What a screen reader is told of a line shown in the plot: what a sighted
// learner reads off the picture, exactly, never the equation.
#include <QRegularExpression>
#include <QtTest>

#include <cstdint>
#include <numeric>
#include <set>
#include <tuple>
#include <vector>

#include "lage.h"
#include "model/ablesen.h"
#include "model/aufgabenstellung.h"
#include "model/bruch.h"
#include "model/testbuch.h"
#include "model/wuerfeln.h"
#include "model/zufall.h"
#include "testprogramm.h"

using namespace qavo;

Q_DECLARE_METATYPE(qavo::Gleichung)

namespace {

// Walks every path of draws, one path per run: a run plays back the choices
// made so far and takes the lowest value for each new draw. A run that asks
// for more than `tiefe` draws has redrawn a rejected value, whose outcomes
// the shorter paths give already: it is cut off by an exception.
class AlleZuege final : public Zufall {
public:
    struct Zuviel {};
    explicit AlleZuege(std::size_t tiefe) : tiefe_(tiefe) {}
    std::int32_t zahl(std::int32_t n) override
    {
        if (pos_ == tiefe_) throw Zuviel{};
        if (pos_ == wahl_.size()) wahl_.push_back({0, n});
        return wahl_[pos_++].wert;
    }
    // Onto the next path; false once all are walked.
    bool weiter()
    {
        wahl_.resize(pos_);
        pos_ = 0;
        while (!wahl_.empty() && wahl_.back().wert + 1 == wahl_.back().anzahl) wahl_.pop_back();
        if (wahl_.empty()) return false;
        ++wahl_.back().wert;
        return true;
    }

private:
    struct Wahl {
        std::int32_t wert = 0;
        std::int32_t anzahl = 0;
    };
    std::vector<Wahl> wahl_;
    std::size_t pos_ = 0;
    std::size_t tiefe_;
};

struct Schirm {
    int breite = 0;  // plot image in pixels
    int hoehe = 0;
    int einheit = 0;  // start-up unit of the class
};

// The plot image and unit of the three screen classes.
const Schirm kKlein{571, 241, 24}, kMittel{739, 361, 30}, kGross{901, 521, 40};

int anzahl(int laenge, int einheit) { return (laenge - laenge / 2) / einheit; }

// Every reading task the generator poses at these units, its solution as
// the set-up stores it.
std::set<std::tuple<int, int, int, int>> alleAufgaben(int anz_x, int anz_y, bool klausur)
{
    std::set<std::tuple<int, int, int, int>> aufgaben;
    AlleZuege r(4);
    do {
        test::Lage z;
        Testbuch buch;
        z.anz_x = anz_x;
        z.anz_y = anz_y;
        z.aufgabentyp = '7';
        try {
            test::wuerfeln(z, r, klausur);
            aufgabeBerechnen(z, r, klausur ? &buch : nullptr);
        } catch (const AlleZuege::Zuviel&) {
            continue;
        }
        const Gleichung g = loesungVon(z);
        aufgaben.insert({g.m_zaehler, g.m_nenner, g.b_zaehler, g.b_nenner});
    } while (r.weiter());
    return aufgaben;
}

struct Bruch {
    qint64 z = 0;
    qint64 n = 1;
};

// "-3", "3.75", "-7/3" as a fraction.
Bruch zahl(const QString& t)
{
    const qsizetype strich = t.indexOf(QLatin1Char('/'));
    if (strich >= 0) return {t.left(strich).toLongLong(), t.mid(strich + 1).toLongLong()};
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    if (punkt < 0) return {t.toLongLong(), 1};
    qint64 n = 1;
    for (qsizetype i = punkt + 1; i < t.size(); ++i) n *= 10;
    return {QString(t).remove(punkt, 1).toLongLong(), n};
}

struct Ablesung {
    bool gitter = false;
    qint64 x1 = 0, x2 = 0;
    Bruch y1, y2;
    QString richtung;
};

// The two points of a description, or a failure naming the text.
bool lesen(const QString& t, Ablesung& a)
{
    static const QRegularExpression muster(QStringLiteral(
        "^Gerade durch die (Gitterpunkte|Punkte) \\((-?\\d+) \\| (-?\\d+(?:\\.\\d+|/\\d+)?)\\) und "
        "\\((-?\\d+) \\| (-?\\d+(?:\\.\\d+|/\\d+)?)\\), (steigend|fallend|waagerecht)$"));
    const QRegularExpressionMatch m = muster.match(t);
    if (!m.hasMatch()) return false;
    a.gitter = m.captured(1) == QLatin1String("Gitterpunkte");
    a.x1 = m.captured(2).toLongLong();
    a.y1 = zahl(m.captured(3));
    a.x2 = m.captured(4).toLongLong();
    a.y2 = zahl(m.captured(5));
    a.richtung = m.captured(6);
    return true;
}

bool imBereich(qint64 x, Bruch y, int anz_x, int anz_y)
{
    return std::abs(x) <= anz_x && std::abs(y.z) <= anz_y * y.n;
}

// Slope and intercept through the two points, cross-multiplied: the reading
// gives back g exactly. Empty if so, else what is wrong.
QString vergleichen(const Ablesung& a, const Gleichung& g)
{
    if (a.x1 >= a.x2) return QStringLiteral("points not left to right");
    // m = (y2 - y1) / (x2 - x1) with yi = zi / ni: dy = (z2·n1 - z1·n2) / (n1·n2).
    const qint64 dyz = a.y2.z * a.y1.n - a.y1.z * a.y2.n, dyn = a.y1.n * a.y2.n, dx = a.x2 - a.x1;
    if (dyz * g.m_nenner != qint64{g.m_zaehler} * dx * dyn) return QStringLiteral("slope differs");
    // b = y1 - m·x1 = (z1·dx·dyn - dyz·x1·n1) / (n1·dx·dyn)
    const qint64 bz = a.y1.z * dx * dyn - dyz * a.x1 * a.y1.n, bn = a.y1.n * dx * dyn;
    if (bz * g.b_nenner != qint64{g.b_zaehler} * bn) return QStringLiteral("intercept differs");
    const QString richtung = g.m_zaehler == 0  ? QStringLiteral("waagerecht")
                             : g.m_zaehler > 0 ? QStringLiteral("steigend")
                                               : QStringLiteral("fallend");
    if (a.richtung != richtung) return QStringLiteral("direction wrong");
    return {};
}

}  // namespace

class TestAblesen : public QObject {
    Q_OBJECT

private slots:
    void beispiele_data();
    void beispiele();
    void jedeAufgabeGenau_data();
    void jedeAufgabeGenau();
    void nachEinheitenwechselGenau_data();
    void nachEinheitenwechselGenau();
};

void TestAblesen::beispiele_data()
{
    QTest::addColumn<Gleichung>("g");
    QTest::addColumn<int>("anzX");
    QTest::addColumn<int>("anzY");
    QTest::addColumn<QString>("text");
    QTest::newRow("3/4 x + 1/2") << Gleichung{3, 4, 1, 2} << 11 << 6
                                 << "Gerade durch die Gitterpunkte (-2 | -1) und (2 | 2), steigend";
    QTest::newRow("through the origin, falling")
        << Gleichung{-2, 1, 0, 1} << 11 << 6 << "Gerade durch die Gitterpunkte (0 | 0) und (1 | -2), fallend";
    QTest::newRow("level") << Gleichung{0, 1, -3, 1} << 11 << 6
                           << "Gerade durch die Gitterpunkte (0 | -3) und (1 | -3), waagerecht";
    QTest::newRow("level, its denominator kept")
        << Gleichung{0, 5, 1, 4} << 11 << 6
        << "Gerade durch die Punkte (0 | 0.25) und (1 | 0.25), waagerecht";
    QTest::newRow("grid points only off the y-axis")
        << Gleichung{1, 2, 1, 2} << 11 << 6 << "Gerade durch die Gitterpunkte (-1 | 0) und (1 | 1), steigend";
    QTest::newRow("steep") << Gleichung{5, 1, 1, 1} << 11 << 6
                           << "Gerade durch die Gitterpunkte (0 | 1) und (1 | 6), steigend";
    // A quarter below the origin, and a quarter below 4 at x = 11: no
    // rounding to tenths.
    QTest::newRow("a quarter") << Gleichung{4, 11, -1, 4} << 11 << 6
                               << "Gerade durch die Punkte (0 | -0.25) und (11 | 3.75), steigend";
    QTest::newRow("a half") << Gleichung{1, 7, 1, 2} << 11 << 6
                            << "Gerade durch die Punkte (0 | 0.5) und (7 | 1.5), steigend";
    QTest::newRow("a denominator negative")
        << Gleichung{-4, -11, -1, 4} << 11 << 6
        << "Gerade durch die Punkte (0 | -0.25) und (11 | 3.75), steigend";
    // A whole intercept, but the only other grid point is off the plot.
    QTest::newRow("a half where the intercept is whole")
        << Gleichung{5, 12, 1, 1} << 11 << 6 << "Gerade durch die Punkte (0 | 1) und (6 | 3.5), steigend";
    // The y-axis point is named first, though a grid point is plainer.
    QTest::newRow("the y-axis point and a grid point")
        << Gleichung{5, 12, 1, 4} << 8 << 6 << "Gerade durch die Punkte (-3 | -1) und (0 | 0.25), steigend";
    // Quarters all along: the one nearest the y-axis.
    QTest::newRow("quarters all along")
        << Gleichung{3, 2, 1, 4} << 11 << 6 << "Gerade durch die Punkte (0 | 0.25) und (1 | 1.75), steigend";
    // Right of the y-axis the line leaves the plot: the nearest on the left.
    QTest::newRow("on the left, the nearest")
        << Gleichung{-4, 3, -5, 2} << 11 << 6 << "Gerade durch die Punkte (-3 | 1.5) und (0 | -2.5), fallend";
    // Thirds have no decimal: a fraction writes them exactly.
    QTest::newRow("thirds") << Gleichung{5, 11, 1, 3} << 11 << 6
                            << "Gerade durch die Punkte (0 | 1/3) und (11 | 16/3), steigend";
    QTest::newRow("thirds, one step right leaves the plot")
        << Gleichung{5, 4, 4, 3} << 11 << 6 << "Gerade durch die Punkte (-4 | -11/3) und (0 | 4/3), steigend";
    // After a unit change the y-axis point can lie above the plot: two points
    // on vertical grid lines inside it.
    QTest::newRow("y-axis point outside")
        << Gleichung{-3, 8, 6, 1} << 11 << 3 << "Gerade durch die Punkte (8 | 3) und (10 | 2.25), fallend";
    QTest::newRow("y-axis point outside, thirds")
        << Gleichung{1, 5, 4, 3} << 11 << 1
        << "Gerade durch die Punkte (-10 | -2/3) und (-5 | 1/3), steigend";
    // Nothing readable inside: the exact points just outside.
    QTest::newRow("nothing readable inside")
        << Gleichung{4, 11, -1, 4} << 5 << 6
        << "Gerade durch die Punkte (0 | -0.25) und (11 | 3.75), steigend";
    QTest::newRow("nothing readable inside, nearer on the left")
        << Gleichung{6, 5, 1, 3} << 11 << 5 << "Gerade durch die Punkte (-5 | -17/3) und (0 | 1/3), steigend";
}

void TestAblesen::beispiele()
{
    QFETCH(Gleichung, g);
    QFETCH(int, anzX);
    QFETCH(int, anzY);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(geradeAblesen(g, anzX, anzY)), text);
}

void TestAblesen::jedeAufgabeGenau_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("einheit");
    QTest::addColumn<bool>("klausur");
    // A task the walk must meet: the edges of the ranges, and the line that
    // was once told as "etwa -0.2".
    QTest::addColumn<Gleichung>("darunter");
    for (const bool klausur : {false, true}) {
        const char* art = klausur ? "test" : "practice";
        const int bn = klausur ? 4 : 3;
        QTest::addRow("small, %s", art)
            << kKlein.breite << kKlein.hoehe << kKlein.einheit << klausur << Gleichung{-5, 11, 5, bn};
        QTest::addRow("medium, %s", art)
            << kMittel.breite << kMittel.hoehe << kMittel.einheit << klausur << Gleichung{5, 12, -5, bn};
        QTest::addRow("large, %s", art)
            << kGross.breite << kGross.hoehe << kGross.einheit << klausur << Gleichung{4, 11, -1, 4};
    }
}

// Every reading task the generator can pose on a screen class: the two
// points named lie in the plot and give back exactly the slope and the
// intercept, as the picture does for a sighted learner; none is rounded and
// no text names the equation.
void TestAblesen::jedeAufgabeGenau()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, einheit);
    QFETCH(bool, klausur);
    QFETCH(Gleichung, darunter);
    const int anz_x = anzahl(breite, einheit), anz_y = anzahl(hoehe, einheit);
    const auto aufgaben = alleAufgaben(anz_x, anz_y, klausur);
    QVERIFY(aufgaben.count({darunter.m_zaehler, darunter.m_nenner, darunter.b_zaehler, darunter.b_nenner}));
    bool gitter = false, punkte = false;
    for (const auto& [mz, mn, bz, bn] : aufgaben) {
        const Gleichung g{mz, mn, bz, bn};
        const QString t = QString::fromStdString(geradeAblesen(g, anz_x, anz_y));
        const QString wo = QStringLiteral("%1/%2 x + %3/%4: %5").arg(mz).arg(mn).arg(bz).arg(bn).arg(t);
        QVERIFY2(!t.contains(QLatin1String("etwa")) && !t.contains(QLatin1String("y =")), qPrintable(wo));
        Ablesung a;
        QVERIFY2(lesen(t, a), qPrintable(wo));
        const QString fehler = vergleichen(a, g);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler + QLatin1String(" in ") + wo));
        QVERIFY2(imBereich(a.x1, a.y1, anz_x, anz_y) && imBereich(a.x2, a.y2, anz_x, anz_y), qPrintable(wo));
        if (a.gitter) QVERIFY2(a.y1.n == 1 && a.y2.n == 1, qPrintable(wo));
        gitter = gitter || a.gitter;
        punkte = punkte || !a.gitter;
    }
    QVERIFY(gitter && punkte);
}

void TestAblesen::nachEinheitenwechselGenau_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("einheit");
    QTest::addColumn<int>("ex");
    QTest::addColumn<int>("ey");
    const Schirm klassen[] = {kKlein, kMittel, kGross};
    const char* namen[] = {"small", "medium", "large"};
    const std::pair<int, int> einheiten[] = {{5, 5},   {5, 160}, {160, 5},  {7, 13},
                                             {25, 35}, {97, 61}, {300, 300}};
    for (int k = 0; k < 3; ++k)
        for (const auto& [ex, ey] : einheiten)
            QTest::addRow("%s, %d x %d", namen[k], ex, ey)
                << klassen[k].breite << klassen[k].hoehe << klassen[k].einheit << ex << ey;
}

// The units change while a task is open: told again at the new units, the
// description is still exact, whatever part of the line the plot shows.
void TestAblesen::nachEinheitenwechselGenau()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, einheit);
    QFETCH(int, ex);
    QFETCH(int, ey);
    const int anz_x = anzahl(breite, ex), anz_y = anzahl(hoehe, ey);
    for (const auto& [mz, mn, bz, bn] :
         alleAufgaben(anzahl(breite, einheit), anzahl(hoehe, einheit), false)) {
        const Gleichung g{mz, mn, bz, bn};
        const QString t = QString::fromStdString(geradeAblesen(g, anz_x, anz_y));
        const QString wo = QStringLiteral("%1/%2 x + %3/%4: %5").arg(mz).arg(mn).arg(bz).arg(bn).arg(t);
        Ablesung a;
        QVERIFY2(lesen(t, a), qPrintable(wo));
        const QString fehler = vergleichen(a, g);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler + QLatin1String(" in ") + wo));
    }
}

QAVO_TEST_GUILESS_MAIN(TestAblesen)
#include "test_ablesen.moc"
