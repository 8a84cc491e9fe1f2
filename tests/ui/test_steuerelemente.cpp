// Our controls over Qt Widgets, where they differ from Qt's own.
#include "testprogramm.h"
#include "ui/steuerelemente.h"

#include "ansagen.h"

#include <QtTest>

using namespace qavo;
using ui::Ansage;
using ui::Memo;

class TestSteuerelemente : public QObject {
    Q_OBJECT

private slots:
    void memoZeilen_data();
    void memoZeilen();
    void ansageZweimal();
    void ansageWartetAufSeinFenster();
    void satzMitZahl_data();
    void satzMitZahl();
    void labelPasstSichAn_data();
    void labelPasstSichAn();
};

void TestSteuerelemente::labelPasstSichAn_data()
{
    QTest::addColumn<bool>("verborgen");
    QTest::addColumn<bool>("schrift");
    QTest::addColumn<QRect>("platz");
    QTest::newRow("text while shown") << false << false << QRect();
    QTest::newRow("text while hidden") << true << false << QRect();
    QTest::newRow("font and text while hidden") << true << true << QRect();
    QTest::newRow("font and text while shown") << false << true << QRect();
    QTest::newRow("placed while hidden") << true << false << QRect(15, 24, 252, 16);
    QTest::newRow("placed while shown") << false << false << QRect(15, 24, 252, 16);
}

// A label fits its text whenever a learner can see it: at once when shown,
// else when its view opens; one given a place keeps it.
void TestSteuerelemente::labelPasstSichAn()
{
    QFETCH(bool, verborgen);
    QFETCH(bool, schrift);
    QFETCH(QRect, platz);
    QWidget fenster;
    auto* ansicht = new QWidget(&fenster);
    auto* l = new ui::Label(QStringLiteral("x"), ansicht);
    fenster.resize(400, 200);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    if (verborgen) ansicht->hide();
    QFont gross = l->font();
    gross.setPixelSize(40);
    if (schrift) l->setzeSchrift(gross);
    l->setzeText(QStringLiteral("Lösung :"));
    if (platz.isValid()) l->platzieren(platz);
    ansicht->show();
    QCOMPARE(l->text(), QStringLiteral("Lösung :"));
    QCOMPARE(l->font().pixelSize(), schrift ? 40 : QFont().pixelSize());
    if (platz.isValid())
        QCOMPARE(l->geometry(), platz);
    else
        QCOMPARE(l->size(), l->sizeHint());
}

void TestSteuerelemente::memoZeilen_data()
{
    QTest::addColumn<QStringList>("hinzu");
    // An empty memo has no lines; one added empty line is a line.
    QTest::newRow("empty") << QStringList{};
    QTest::newRow("one empty line") << QStringList{QString()};
    QTest::newRow("blank lines kept") << QStringList{QStringLiteral("  "), QString(), QStringLiteral("b")};
    QTest::newRow("texts") << QStringList{QStringLiteral("a"), QStringLiteral("Übung")};
}

void TestSteuerelemente::memoZeilen()
{
    QFETCH(QStringList, hinzu);
    Memo m(nullptr);
    for (const QString& z : hinzu) m.zeileHinzufuegen(z);
    QCOMPARE(m.zeilen(), hinzu);
    m.leeren();
    QCOMPARE(m.zeilen(), QStringList{});
}

// The same message said twice in a row is shown anew, so a screen reader
// hears it twice; it goes without its blanks, and as a notification.
void TestSteuerelemente::ansageZweimal()
{
    QWidget fenster;
    Ansage a(&fenster);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    QVERIFY(!a.isVisible());
    test::Ansagen gehoert(&a);
    a.sagen(QStringLiteral("  Das ist richtig !  "));
    a.sagen(QStringLiteral("  Das ist richtig !  "));
    QCOMPARE(gehoert.gesagt, (QStringList{"Das ist richtig !", "Das ist richtig !"}));
    a.verstummen();
    QVERIFY(!a.isVisible());
}

// A message said while its window is behind another (a dialog closing)
// comes when the window is active again, once; one withdrawn meanwhile
// never comes.
void TestSteuerelemente::ansageWartetAufSeinFenster()
{
    QWidget fenster, davor;
    Ansage a(&fenster);
    fenster.show();
    davor.show();
    QApplication::setActiveWindow(&davor);
    test::Ansagen gehoert(&a);
    a.sagen(QStringLiteral("Aufgabe 2 von 12."));
    QVERIFY(a.wartet());
    QCOMPARE(gehoert.gesagt, QStringList{});
    QApplication::setActiveWindow(&fenster);
    QCOMPARE(gehoert.gesagt, QStringList{"Aufgabe 2 von 12."});
    QVERIFY(a.isVisible() && !a.wartet());
    QApplication::setActiveWindow(&davor);
    QApplication::setActiveWindow(&fenster);
    QCOMPARE(gehoert.gesagt.size(), 1);

    QApplication::setActiveWindow(&davor);
    a.sagen(QStringLiteral("Die Lernerfolgskontrolle ist beendet."));
    a.verstummen();
    QApplication::setActiveWindow(&fenster);
    QCOMPARE(gehoert.gesagt.size(), 1);
    QVERIFY(!a.isVisible());
}

// The number in its field is read within its sentence.
void TestSteuerelemente::satzMitZahl_data()
{
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QString>("zahl");
    QTest::addColumn<QString>("gelesen");
    QTest::newRow("plural") << "Es sind noch         Aufgaben zu bearbeiten."
                            << "11"
                            << "Es sind noch 11 Aufgaben zu bearbeiten.";
    QTest::newRow("singular") << "  Es ist noch         Aufgabe zu bearbeiten."
                              << "1"
                              << "Es ist noch 1 Aufgabe zu bearbeiten.";
    QTest::newRow("gap, then two blanks") << "und dabei         von  52 möglichen Punkten erreicht."
                                          << "38"
                                          << "und dabei 38 von 52 möglichen Punkten erreicht.";
    QTest::newRow("no gap") << "Ergebnis"
                            << "3"
                            << "Ergebnis";
}

void TestSteuerelemente::satzMitZahl()
{
    QFETCH(QString, satz);
    QFETCH(QString, zahl);
    QFETCH(QString, gelesen);
    QWidget w;
    QLabel l(satz, &w);
    QCOMPARE(ui::satzMitZahl(&l, zahl), gelesen);
}

QAVO_TEST_MAIN(TestSteuerelemente)
#include "test_steuerelemente.moc"
