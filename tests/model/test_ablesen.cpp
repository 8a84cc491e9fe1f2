// What a screen reader is told of a line shown in the plot: what a sighted
// learner reads off the picture, never the equation.
#include <QRegularExpression>
#include <QtTest>

#include "model/ablesen.h"
#include "model/bruch.h"

using namespace qavo;

Q_DECLARE_METATYPE(qavo::Gleichung)

class TestAblesen : public QObject {
    Q_OBJECT

private slots:
    void beispiele_data();
    void beispiele();
    void gitterpunkteErgebenDieGleichung();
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
    QTest::newRow("grid points only off the y-axis")
        << Gleichung{1, 2, 1, 2} << 11 << 6 << "Gerade durch die Gitterpunkte (-1 | 0) und (1 | 1), steigend";
    // Thirds leave no grid point: the reading is approximate, as by eye.
    QTest::newRow("no grid point") << Gleichung{5, 11, 1, 3} << 11 << 6
                                   << "Gerade durch die Punkte (0 | etwa 0.3) und (11 | etwa 5.3), steigend";
    QTest::newRow("one step right leaves the plot")
        << Gleichung{-6, 5, 1, 3} << 11 << 5
        << "Gerade durch die Punkte (0 | etwa 0.3) und (5 | etwa -5.7), fallend";
    QTest::newRow("one step right is above the plot")
        << Gleichung{6, 5, 1, 3} << 11 << 5
        << "Gerade durch die Punkte (-5 | etwa -5.7) und (0 | etwa 0.3), steigend";
    QTest::newRow("steep") << Gleichung{5, 1, 1, 1} << 11 << 6
                           << "Gerade durch die Gitterpunkte (0 | 1) und (1 | 6), steigend";
    QTest::newRow("a half exactly") << Gleichung{1, 7, 1, 2} << 6 << 6
                                    << "Gerade durch die Punkte (0 | 0.5) und (7 | 1.5), steigend";
}

void TestAblesen::beispiele()
{
    QFETCH(Gleichung, g);
    QFETCH(int, anzX);
    QFETCH(int, anzY);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(geradeAblesen(g, anzX, anzY)), text);
}

// Over every line a reading task can show in the large class: the two grid
// points named lie in the plot and give back exactly the slope and the
// intercept, as they do a learner reading the picture; no text names the
// equation.
void TestAblesen::gitterpunkteErgebenDieGleichung()
{
    const QRegularExpression gitter(QStringLiteral(
        "^Gerade durch die Gitterpunkte \\((-?\\d+) \\| (-?\\d+)\\) und \\((-?\\d+) \\| (-?\\d+)\\)"));
    const int anzX = 11, anzY = 6;
    int mitGitter = 0;
    for (int mz = -anzY; mz <= anzY; ++mz)
        for (int mn = 1; mn <= anzX; ++mn)
            for (int bz = -anzY; bz <= anzY; ++bz)
                for (int bn = 1; bn <= 4; ++bn) {
                    const Gleichung g{mz, mn, bz, bn};
                    const QString t = QString::fromStdString(geradeAblesen(g, anzX, anzY));
                    QVERIFY2(!t.contains(QLatin1String("y =")) && !t.contains(QLatin1Char('/')),
                             qPrintable(t));
                    const auto m = gitter.match(t);
                    if (!m.hasMatch()) continue;
                    ++mitGitter;
                    const qint64 x1 = m.captured(1).toLongLong(), y1 = m.captured(2).toLongLong();
                    const qint64 x2 = m.captured(3).toLongLong(), y2 = m.captured(4).toLongLong();
                    QVERIFY(x1 < x2 && std::abs(x1) <= anzX && std::abs(x2) <= anzX);
                    QVERIFY(std::abs(y1) <= anzY && std::abs(y2) <= anzY);
                    // m = (y2 - y1) / (x2 - x1), b = y1 - m·x1, cross-multiplied.
                    QCOMPARE((y2 - y1) * mn, qint64{mz} * (x2 - x1));
                    QCOMPARE((y1 * (x2 - x1) - (y2 - y1) * x1) * bn, qint64{bz} * (x2 - x1));
                }
    QVERIFY(mitGitter > 0);
}

QTEST_GUILESS_MAIN(TestAblesen)
#include "test_ablesen.moc"
