// The spin edit: what its text reads as, when it reports a change, its range.
#include "testprogramm.h"
#include "ui/spinedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <limits>

using qavo::ui::SpinEdit;

// Drives the spin edit as its users do: keys, wheel and focus changes go to the widget, its text
// and wert() are read back, and a QSignalSpy counts geaendert. Two rules run through the cases. A
// typed number may lie outside setzeGrenzen() until the focus really leaves the field, while
// setzeWert() bounds it at once; and a change of the text is reported once, a write that changes
// nothing not at all. A slot ending in _data fills the table from which Qt Test runs the slot of
// the same name, once per row.
class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void gelesenerWert_data();
    void gelesenerWert();
    void nurZeichenEinerZahl_data();
    void nurZeichenEinerZahl();
    void jedeTextaenderungMeldet();
    void schreibenOhneAenderungMeldetNicht();
    void bereichErstBeimVerlassen();
    void bereichBeimSchreibenDesProgramms();
    void schrittOhneUeberlauf_data();
    void schrittOhneUeberlauf();
    void pfeiltastenSchreiten();
    void schreibgeschuetztNimmtNichts();
    void tippenWieEinLernender_data();
    void tippenWieEinLernender();
    void jederSchrittIstEins_data();
    void jederSchrittIstEins();
    void bereichNichtBeiReturnOderMenue_data();
    void bereichNichtBeiReturnOderMenue();
};

// Text that is no int reads as 0 without limits: empty, a lone minus, or 2147483648, one above the
// largest int. With the limits 5 to 160 an empty field or a lone minus reads as 5, yet 300 and 1
// come back as typed, because the range is not applied while typing.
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
    // Taken from numeric_limits because -2147483648 in source is a minus applied to 2147483648,
    // which does not fit an int.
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
    // With everything selected one Backspace empties the field whatever it showed; the rows "leer"
    // then type nothing and read that empty text.
    s.lineEdit()->selectAll();
    QTest::keyClick(&s, Qt::Key_Backspace);
    QTest::keyClicks(&s, getippt);
    QCOMPARE(s.wert(), wert);
}

// What a learner may type on the way to a number stays; any other key is
// refused and leaves the text as it was.
void TestSpinEdit::nurZeichenEinerZahl_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::newRow("minus, then digits") << "-37"
                                        << "-37";
    QTest::newRow("plus") << "+5"
                          << "+5";
    QTest::newRow("sign alone") << "-"
                                << "-";
    QTest::newRow("second sign refused") << "--3"
                                         << "-3";
    QTest::newRow("sign after a digit refused") << "3-"
                                                << "3";
    QTest::newRow("letters and blanks refused") << "1a 2,5"
                                                << "125";
    // U+0663 and U+FF17 are decimal digits to Unicode, and QChar::isDigit() accepts them. The
    // field takes ASCII digits, so just the 4 stays.
    QTest::newRow("digits of other scripts refused") << QStringLiteral(u"4\u0663\uff17") << "4";
}

// Sends the characters one by one into an emptied field, so a refused key drops out and the next
// one is judged against the text left: of "1a 2,5" the keys 1, 2 and 5 get in and make "125".
void TestSpinEdit::nurZeichenEinerZahl()
{
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    SpinEdit s;
    s.lineEdit()->selectAll();
    QTest::keyClick(&s, Qt::Key_Backspace);
    // Keys by their text: Qt Test's key table knows only ASCII.
    for (QChar c : getippt)
        QTest::sendKeyEvent(QTest::Click, &s, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(s.text(), text);
}

void TestSpinEdit::jedeTextaenderungMeldet()
{
    SpinEdit s;
    QSignalSpy spy(&s, &SpinEdit::geaendert);
    s.lineEdit()->selectAll();
    // The first key replaces the selected text. That has to count as one change, not as a removal
    // followed by an insertion, or the count below would be 4.
    QTest::keyClicks(&s, QStringLiteral("-12"));
    QCOMPARE(spy.count(), 3);  // "-", "-1", "-12"
    QTest::keyClick(&s, Qt::Key_Backspace);
    QCOMPARE(spy.count(), 4);
    // The program's write goes from "-1" to "7" and is reported like typing, once for the whole
    // replacement.
    s.setzeWert(7);
    QCOMPARE(spy.count(), 5);
    QCOMPARE(s.text(), QStringLiteral("7"));
}

void TestSpinEdit::schreibenOhneAenderungMeldetNicht()
{
    SpinEdit s;
    s.setzeWert(9);
    // Created after the first write, so that the repeated 9 is the one thing it can count.
    QSignalSpy spy(&s, &SpinEdit::geaendert);
    s.setzeWert(9);
    QCOMPARE(spy.count(), 0);
}

// Leaving the field is what applies the range: 300 becomes 160, an emptied field becomes 5. Both
// spin edits belong to the window, which deletes them when it goes out of scope.
void TestSpinEdit::bereichErstBeimVerlassen()
{
    QWidget fenster;
    auto* s = new SpinEdit(&fenster);
    auto* anderes = new SpinEdit(&fenster);
    anderes->move(0, 40);
    s->setzeGrenzen(5, 160);
    s->setzeWert(24);
    fenster.show();
    // Focus changes reach the widgets of the active window. Without this the move to the other
    // field would not count as leaving and no bounding would happen.
    QApplication::setActiveWindow(&fenster);
    s->setFocus();
    QSignalSpy spy(s, &SpinEdit::geaendert);
    s->lineEdit()->selectAll();
    QTest::keyClicks(s, QStringLiteral("300"));
    QCOMPARE(s->text(), QStringLiteral("300"));
    // The texts "3", "30" and "300" are reported as they come, although 3 is below the minimum and
    // 300 above the maximum.
    QCOMPARE(spy.count(), 3);
    anderes->setFocus();  // the user leaves the field
    QCOMPARE(s->text(), QStringLiteral("160"));
    QCOMPARE(s->wert(), 160);
    // The fourth report is the correction from 300 to 160, so a listener learns of the bounded
    // value too.
    QCOMPARE(spy.count(), 4);

    s->setFocus();
    s->lineEdit()->selectAll();
    QTest::keyClick(s, Qt::Key_Backspace);
    anderes->setFocus();
    QCOMPARE(s->text(), QStringLiteral("5"));
}

// A write by the program is bounded without any focus change, to the nearer limit: 300 to 160, -7
// to 5. A field without limits keeps -7.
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

// Stepping stops at the ends of int instead of passing them, where signed overflow would be
// undefined behaviour. The third row steps across zero, from -1 to 0.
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

// Arrow keys step below zero when no limits are set, with one report per step; at the upper limit
// of 160 the key Up changes nothing.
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
    // Called directly, so the lock must hold in stepBy() itself and not merely in the handling of
    // keys.
    s.stepBy(1);
    QCOMPARE(s.text(), QStringLiteral("4"));
    QCOMPARE(spy.count(), 0);
    // The program still writes it.
    s.setzeWert(8);
    QCOMPARE(s.wert(), 8);
}

// A number typed as a learner writes it: the sign first or after the
// digits, into a field that shows the 0 of an empty answer, with or without
// that 0 selected.
void TestSpinEdit::tippenWieEinLernender_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<bool>("markiert");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("-3 over a selected 0") << "0" << true << "-3"
                                          << "-3";
    QTest::newRow("-3 after the 0") << "0" << false << "-3"
                                    << "-3";
    QTest::newRow("3 after the 0") << "0" << false << "3"
                                   << "3";
    QTest::newRow("second minus") << "-5" << false << "-"
                                  << "-5";
    QTest::newRow("digits after the digits") << "1" << false << "20"
                                             << "120";
    QTest::newRow("digit after a lone minus and 0") << "-0" << false << "7"
                                                    << "-7";
    QTest::newRow("letters refused") << "0" << true << "x"
                                     << "0";
}

// The text is set through the line edit, so that a start such as "-0" stands there literally. A
// lone 0 gives way to what is typed after it: "0" then "3" makes "3", and "-0" then "7" makes
// "-7". In "1" then "20" the typed 0 stays, giving "120".
void TestSpinEdit::tippenWieEinLernender()
{
    QFETCH(QString, vorher);
    QFETCH(bool, markiert);
    QFETCH(QString, getippt);
    QFETCH(QString, nachher);
    SpinEdit s;
    s.lineEdit()->setText(vorher);
    if (markiert)
        s.lineEdit()->selectAll();
    else
        s.lineEdit()->end(false);
    QTest::keyClicks(&s, getippt);
    QCOMPARE(s.text(), nachher);
}

// QAbstractSpinBox by itself moves ten steps for the page keys and for the wheel with Ctrl held.
// Here all of them move by one, from 20 to 21 or 19.
void TestSpinEdit::jederSchrittIstEins_data()
{
    QTest::addColumn<int>("taste");  // 0: the wheel
    QTest::addColumn<int>("rad");    // wheel notches, up positive
    QTest::addColumn<bool>("strg");
    QTest::addColumn<int>("wert");
    QTest::newRow("Bild auf") << int(Qt::Key_PageUp) << 0 << false << 21;
    QTest::newRow("Bild ab") << int(Qt::Key_PageDown) << 0 << false << 19;
    QTest::newRow("Strg Bild auf") << int(Qt::Key_PageUp) << 0 << true << 21;
    QTest::newRow("Pfeil auf") << int(Qt::Key_Up) << 0 << false << 21;
    QTest::newRow("Rad auf") << 0 << 1 << false << 21;
    QTest::newRow("Rad ab") << 0 << -1 << false << 19;
    QTest::newRow("Strg Rad auf") << 0 << 1 << true << 21;
    QTest::newRow("Strg Rad ab") << 0 << -1 << true << 19;
}

void TestSpinEdit::jederSchrittIstEins()
{
    QFETCH(int, taste);
    QFETCH(int, rad);
    QFETCH(bool, strg);
    QFETCH(int, wert);
    QWidget fenster;
    auto* s = new SpinEdit(&fenster);
    s->setzeWert(20);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    s->setFocus();
    const Qt::KeyboardModifiers mod = strg ? Qt::ControlModifier : Qt::NoModifier;
    if (taste) {
        QTest::keyClick(s, Qt::Key(taste), mod);
    } else {
        const QPointF p(s->rect().center());
        // Qt reports wheel turns in eighths of a degree, and a usual notch is 15 degrees, hence
        // 120 per notch; a negative rad turns the wheel down.
        QWheelEvent e(p, s->mapToGlobal(p), QPoint(), QPoint(0, 120 * rad), Qt::NoButton, mod,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(s, &e);
    }
    QCOMPARE(s->wert(), wert);
}

// How the user's focus leaves the field: only really leaving it bounds it.
void TestSpinEdit::bereichNichtBeiReturnOderMenue_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("text");
    QTest::newRow("Return") << "return"
                            << "300";
    QTest::newRow("Enter") << "enter"
                           << "300";
    QTest::newRow("Menue geoeffnet") << "menue"
                                     << "300";
    QTest::newRow("anderes Fenster aktiv") << "fenster"
                                           << "300";
    QTest::newRow("Tab") << "tab"
                         << "160";
    QTest::newRow("Klick in ein anderes Feld") << "klick"
                                               << "160";
}

// Types 300 into a field limited to 5 to 160, then takes the way named in the row. Return, Enter,
// an open menu and another active window leave "300" standing; Tab and a click into the other
// field bound it to "160".
void TestSpinEdit::bereichNichtBeiReturnOderMenue()
{
    QFETCH(QString, weg);
    QFETCH(QString, text);
    QMainWindow fenster;
    auto* mitte = new QWidget(&fenster);
    fenster.setCentralWidget(mitte);
    auto* s = new SpinEdit(mitte);
    auto* anderes = new SpinEdit(mitte);
    anderes->move(0, 40);
    QMenu* menue = fenster.menuBar()->addMenu(QStringLiteral("Einstellungen"));
    menue->addAction(QStringLiteral("Steigungsdreieck"));
    s->setzeGrenzen(5, 160);
    s->setzeWert(24);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    s->setFocus();
    s->lineEdit()->selectAll();
    QTest::keyClicks(s, QStringLiteral("300"));
    // Created after the typing, so the reports for "3", "30" and "300" are not in the count
    // checked at the end.
    QSignalSpy spy(s, &SpinEdit::geaendert);

    if (weg == QLatin1String("return")) QTest::keyClick(s, Qt::Key_Return);
    if (weg == QLatin1String("enter")) QTest::keyClick(s, Qt::Key_Enter);
    if (weg == QLatin1String("menue")) {
        menue->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menue));
        // Compared while the menu is open. After hide() the field may have the focus back, and the
        // check would no longer be about the open menu.
        QCOMPARE(s->text(), text);
        menue->hide();
    }
    if (weg == QLatin1String("fenster")) {
        QWidget anderesFenster;
        anderesFenster.show();
        QApplication::setActiveWindow(&anderesFenster);
        QVERIFY(QTest::qWaitForWindowActive(&anderesFenster));
        // The same for the other window: the text must be untouched while that window is active,
        // before the first one is activated again.
        QCOMPARE(s->text(), text);
        anderesFenster.hide();
        QApplication::setActiveWindow(&fenster);
    }
    if (weg == QLatin1String("tab")) QTest::keyClick(s, Qt::Key_Tab);
    // The click goes to the inner line edit, the widget that lies under the mouse when a user
    // clicks into a spin edit.
    if (weg == QLatin1String("klick")) QTest::mouseClick(anderes->lineEdit(), Qt::LeftButton);

    QCOMPARE(s->text(), text);
    // A text left at 300 was not written again, so nothing is reported; bounding it to 160 is
    // exactly one change.
    QCOMPARE(spy.count(), text == QLatin1String("300") ? 0 : 1);
}

QAVO_TEST_MAIN(TestSpinEdit)
#include "test_spinedit.moc"
