// Our controls over Qt Widgets, where they differ from Qt's own.
#include "ui/steuerelemente.h"

#include <QtTest>

using qavo::ui::Memo;

class TestSteuerelemente : public QObject {
    Q_OBJECT

private slots:
    void memoZeilen_data();
    void memoZeilen();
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

QTEST_MAIN(TestSteuerelemente)
#include "test_steuerelemente.moc"
