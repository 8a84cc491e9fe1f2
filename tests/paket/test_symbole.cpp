// The committed symbol files are the program's own symbol at each size the
// package installs, pixel for pixel, and no other size lies beside them.
#include "help/info.h"

#include <QDir>
#include <QImage>
#include <QtTest>

using qavo::TInfoBox;

namespace {

const QString kOrdner = QStringLiteral(QAVO_DATEN "/icons/hicolor");

// Splits the comma-separated list from the build, so "16,32" gives 16 and 32. An entry that is not
// a number becomes 0.
QList<int> groessen()
{
    QList<int> l;
    for (const QString& g : QStringLiteral(QAVO_SYMBOL_GROESSEN).split(QLatin1Char(','))) l << g.toInt();
    return l;
}

// The mask drops the alpha byte, and padding to six hex digits keeps leading zeros: pure blue
// gives #0000ff.
QString farbe(QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')); }

}  // namespace

class TestSymbole : public QObject {
    Q_OBJECT

private slots:
    void dateiIstDieZeichnung_data();
    void dateiIstDieZeichnung();
    void nurDieseGroessen();
};

void TestSymbole::dateiIstDieZeichnung_data()
{
    QTest::addColumn<int>("groesse");
    for (int g : groessen()) QTest::addRow("%d", g) << g;
}

void TestSymbole::dateiIstDieZeichnung()
{
    QFETCH(int, groesse);
    const QString pfad = kOrdner + QStringLiteral("/%1x%1/apps/" QAVO_ID ".png").arg(groesse);
    const QImage datei(pfad);
    QVERIFY2(!datei.isNull(), qPrintable(pfad));
    QCOMPARE(datei.size(), QSize(groesse, groesse));
    // Both images are brought to one format, so the way the PNG stores its pixels cannot count as
    // a difference.
    const QImage ist = datei.convertToFormat(QImage::Format_RGB32);
    const QImage soll = TInfoBox::programmSymbol(groesse).convertToFormat(QImage::Format_RGB32);
    // Must hold before the loop, which reads both images with the same coordinates.
    QCOMPARE(soll.size(), ist.size());
    int anders = 0;
    QString erster;
    // The && raises anders only for differing pixels, and its old value 0 picks out the first one,
    // row by row from the top.
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < groesse; ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y) && anders++ == 0)
                erster = QStringLiteral("(%1, %2): file %3, drawing %4")
                             .arg(x)
                             .arg(y)
                             .arg(farbe(ist.pixel(x, y)), farbe(soll.pixel(x, y)));
    QVERIFY2(anders == 0,
             qPrintable(QStringLiteral("%1 pixels differ, the first at %2; redraw the files with "
                                       "the build target qavo_symbole_zeichnen")
                            .arg(anders)
                            .arg(erster)));
}

void TestSymbole::nurDieseGroessen()
{
    QStringList soll;
    for (int g : groessen()) soll << QStringLiteral("%1x%1").arg(g);
    QStringList ist = QDir(kOrdner).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Both lists are sorted as text, which puts "128x128" before "16x16". The order of the sizes
    // in the build's list therefore does not matter, but a missing, extra or repeated size fails.
    std::sort(soll.begin(), soll.end());
    std::sort(ist.begin(), ist.end());
    QCOMPARE(ist, soll);
    for (const QString& g : ist)
        QCOMPARE(QDir(kOrdner + QLatin1Char('/') + g + QStringLiteral("/apps")).entryList(QDir::Files),
                 QStringList{QStringLiteral(QAVO_ID ".png")});
}

QTEST_GUILESS_MAIN(TestSymbole)
#include "test_symbole.moc"
