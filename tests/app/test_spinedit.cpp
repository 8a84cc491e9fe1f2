// The spin edit: what its text reads as, when it reports a change, its range.
#include "ui/spinedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

using qavo::ui::SpinEdit;

class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void gelesenerWert_data();
    void gelesenerWert();
    void jedeTextaenderungMeldet();
    void schreibenOhneAenderungMeldetNicht();
    void bereichErstBeimVerlassen();
    void bereichBeimSchreibenDesProgramms();
    void schrittOhneUeberlauf_data();
    void schrittOhneUeberlauf();
    void pfeiltastenSchreiten();
    void schreibgeschuetztNimmtNichts();
};

void TestSpinEdit::gelesenerWert_data()
{
    QTest::addColumn<bool>("begrenzt");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("wert");
    QTest::newRow("zahl") << false << "123" << 123;
    QTest::newRow("negativ") << false << "-45" << -45;
    QTest::newRow("leer") << false << "" << 0;
    QTest::newRow("nur minus") << false << "-" << 0;
    QTest::newRow("buchstaben werden nicht angenommen") << false << "1a2" << 12;
    QTest::newRow("groesste") << false << "2147483647" << 2147483647;
    QTest::newRow("kleinste") << false << "-2147483648" << std::numeric_limits<int>::min();
    QTest::newRow("ueber 32 bit") << false << "2147483648" << 0;
    QTest::newRow("begrenzt leer") << true << "" << 5;
    QTest::newRow("begrenzt minus") << true << "-" << 5;
    QTest::newRow("begrenzt beim tippen ueber max") << true << "300" << 300;
    QTest::newRow("begrenzt beim tippen unter min") << true << "1" << 1;
}

void TestSpinEdit::gelesenerWert()
{
    QFETCH(bool, begrenzt);
    QFETCH(QString, getippt);
    QFETCH(int, wert);
    SpinEdit s;
    if (begrenzt) s.setzeGrenzen(5, 160);
    s.lineEdit()->selectAll();
    QTest::keyClick(&s, Qt::Key_Backspace);
    QTest::keyClicks(&s, getippt);
    QCOMPARE(s.wert(), wert);
}

void TestSpinEdit::jedeTextaenderungMeldet()
{
    SpinEdit s;
    QSignalSpy spy(&s, &SpinEdit::geaendert);
    s.lineEdit()->selectAll();
    QTest::keyClicks(&s, QStringLiteral("-12"));
    QCOMPARE(spy.count(), 3);  // "-", "-1", "-12"
    QTest::keyClick(&s, Qt::Key_Backspace);
    QCOMPARE(spy.count(), 4);
    s.setzeWert(7);
    QCOMPARE(spy.count(), 5);
    QCOMPARE(s.text(), QStringLiteral("7"));
}

void TestSpinEdit::schreibenOhneAenderungMeldetNicht()
{
    SpinEdit s;
    s.setzeWert(9);
    QSignalSpy spy(&s, &SpinEdit::geaendert);
    s.setzeWert(9);
    QCOMPARE(spy.count(), 0);
}

void TestSpinEdit::bereichErstBeimVerlassen()
{
    QWidget fenster;
    auto* s = new SpinEdit(&fenster);
    auto* anderes = new SpinEdit(&fenster);
    anderes->move(0, 40);
    s->setzeGrenzen(5, 160);
    s->setzeWert(24);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    s->setFocus();
    QSignalSpy spy(s, &SpinEdit::geaendert);
    s->lineEdit()->selectAll();
    QTest::keyClicks(s, QStringLiteral("300"));
    QCOMPARE(s->text(), QStringLiteral("300"));
    QCOMPARE(spy.count(), 3);
    anderes->setFocus();  // the user leaves the field
    QCOMPARE(s->text(), QStringLiteral("160"));
    QCOMPARE(s->wert(), 160);
    QCOMPARE(spy.count(), 4);

    s->setFocus();
    s->lineEdit()->selectAll();
    QTest::keyClick(s, Qt::Key_Backspace);
    anderes->setFocus();
    QCOMPARE(s->text(), QStringLiteral("5"));
}

void TestSpinEdit::bereichBeimSchreibenDesProgramms()
{
    SpinEdit s;
    s.setzeGrenzen(5, 160);
    s.setzeWert(300);
    QCOMPARE(s.wert(), 160);
    s.setzeWert(-7);
    QCOMPARE(s.wert(), 5);
    SpinEdit frei;
    frei.setzeWert(-7);
    QCOMPARE(frei.wert(), -7);
}

void TestSpinEdit::schrittOhneUeberlauf_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("oben") << std::numeric_limits<int>::max() << 1 << std::numeric_limits<int>::max();
    QTest::newRow("unten") << std::numeric_limits<int>::min() << -1 << std::numeric_limits<int>::min();
    QTest::newRow("ueber null") << -1 << 1 << 0;
}

void TestSpinEdit::schrittOhneUeberlauf()
{
    QFETCH(int, start);
    QFETCH(int, schritt);
    QFETCH(int, ergebnis);
    SpinEdit s;
    s.setzeWert(start);
    s.stepBy(schritt);
    QCOMPARE(s.wert(), ergebnis);
}

void TestSpinEdit::pfeiltastenSchreiten()
{
    SpinEdit s;
    s.setzeWert(1);
    QSignalSpy spy(&s, &SpinEdit::geaendert);
    QTest::keyClick(&s, Qt::Key_Down);
    QCOMPARE(s.wert(), 0);
    QTest::keyClick(&s, Qt::Key_Down);
    QCOMPARE(s.wert(), -1);
    QTest::keyClick(&s, Qt::Key_Up);
    QCOMPARE(s.wert(), 0);
    QCOMPARE(spy.count(), 3);
    SpinEdit b;
    b.setzeGrenzen(5, 160);
    b.setzeWert(160);
    QTest::keyClick(&b, Qt::Key_Up);
    QCOMPARE(b.wert(), 160);
}

void TestSpinEdit::schreibgeschuetztNimmtNichts()
{
    SpinEdit s;
    s.setzeWert(4);
    s.setReadOnly(true);
    QSignalSpy spy(&s, &SpinEdit::geaendert);
    QTest::keyClicks(&s, QStringLiteral("99"));
    QTest::keyClick(&s, Qt::Key_Up);
    s.stepBy(1);
    QCOMPARE(s.text(), QStringLiteral("4"));
    QCOMPARE(spy.count(), 0);
    // The program still writes it.
    s.setzeWert(8);
    QCOMPARE(s.wert(), 8);
}

QTEST_MAIN(TestSpinEdit)
#include "test_spinedit.moc"
