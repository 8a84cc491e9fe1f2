// Our controls over Qt Widgets, where they differ from Qt's own.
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
};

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
    QVERIFY(!a.isVisible());
    test::Ansagen gehoert(&a);
    a.sagen(QStringLiteral("  Das ist richtig !  "));
    a.sagen(QStringLiteral("  Das ist richtig !  "));
    QCOMPARE(gehoert.gesagt, (QStringList{"Das ist richtig !", "Das ist richtig !"}));
    a.verstummen();
    QVERIFY(!a.isVisible());
}

QTEST_MAIN(TestSteuerelemente)
#include "test_steuerelemente.moc"
