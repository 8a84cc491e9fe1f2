// The learning sequence, the plot settings and the usage notes, driven through
// the menu entries and spin edits a learner uses.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "fenster.h"
#include "plot/plot.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

using namespace qavo;

namespace {

// The canvas is compared with exact colours, so these two must equal what the plot paints: green
// for the line, blue for the slope triangle. A shade off by one already counts as another colour.
const QColor kGruen(0, 128, 0);
const QColor kBlau(0, 0, 255);

using test::Fenster;
using test::tippe;

// Reads the canvas held by Image1, not a grab of the window. In the default view the origin is at
// column 450, row 260 and a unit is 40 pixels, so the point (x, y) is at column 450 + 40 x, row
// 260 - 40 y.
QColor pixel(TForm1& f, int x, int y) { return f.koordinatensystem().Image1->leinwand().pixel(x, y); }

// True as soon as one pixel in the rectangle has exactly this colour. Used where a slanted or
// nearly vertical line, or a glyph, cannot be pinned to a single pixel.
bool hatFarbe(TForm1& f, const QColor& farbe, QRect bereich)
{
    // QRect's right() and bottom() are the last column and row inside it, hence <=: QRect(449, 1,
    // 3, 519) covers columns 449 to 451 and rows 1 to 519. An empty rectangle runs no step and
    // gives false.
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (pixel(f, x, y) == farbe) return true;
    return false;
}

}  // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. The pairing is by name alone, so both must
// be renamed together. Each test function builds its own Fenster, so no field value or menu state
// passes from one test or row to the next.
class TestLernsequenz : public QObject {
    Q_OBJECT

private slots:
    void startwerteUndAnsicht();
    void jedeAenderungZeichnetNeu();
    void nennerUeberspringtNull_data();
    void nennerUeberspringtNull();
    void einsamesMinusImZaehlerZaehltNull();
    void offeneAufgabeSchaltetDieHandlerStumm_data();
    void offeneAufgabeSchaltetDieHandlerStumm();
    void gestellteAufgabeBleibtImBildStehen_data();
    void gestellteAufgabeBleibtImBildStehen();
    void nieEinQuotientMitNenner0();
    void extremeSteigungZeichnetOhneUeberlauf();
    void beendenBehaeltWerte();
    void einheitengroesse();
    void einheitengroesseKleinesFenster();
    void einheitUnterFuenfBeimTippen_data();
    void einheitUnterFuenfBeimTippen();
    void beschriftungUndDreieckSchalten();
    void nutzungshinweise();
    void nutzungshinweiseKleinesFenster();
};

void TestLernsequenz::startwerteUndAnsicht()
{
    Fenster w;
    TForm1& f = w.form;
    // What a learner left in the fields is gone when the sequence starts anew.
    f.Lernsequenz1->trigger();
    f.lernsequenz().Zaehler->setzeWert(9);
    tippe(f.lernsequenz().b_wert_zaehler, QStringLiteral("4"));
    QCOMPARE(f.koordinatensystem().b_wert(), 4.0);
    // Started again without ending the first run: the start itself has to reset the fields, and
    // slope and intercept with them.
    f.Lernsequenz1->trigger();
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("0"));
    QCOMPARE(f.lernsequenz().Nenner->text(), QStringLiteral("1"));
    QCOMPARE(f.lernsequenz().b_wert_zaehler->text(), QStringLiteral("0"));
    QCOMPARE(f.lernsequenz().b_wert_nenner->text(), QStringLiteral("1"));
    QCOMPARE(f.koordinatensystem().m_wert(), 0.0);
    QCOMPARE(f.koordinatensystem().b_wert(), 0.0);
    // Both denominators come from 1: a 0 typed there steps down to -1.
    tippe(f.lernsequenz().Nenner, QStringLiteral("0"));
    QCOMPARE(f.lernsequenz().Nenner->text(), QStringLiteral("-1"));
    tippe(f.lernsequenz().b_wert_nenner, QStringLiteral("0"));
    QCOMPARE(f.lernsequenz().b_wert_nenner->text(), QStringLiteral("-1"));
    QVERIFY(f.koordinatensystem().zhgr->isVisible() && f.lernsequenz().Panel1->isVisible() &&
            !f.aufgabenpanel().uebPanel->isVisible());
    QVERIFY(f.Einheiten->isEnabled() && f.Steigungsdreieck->isEnabled());
    QCOMPARE(f.lernsequenz().Panel1->geometry(), QRect(19, 546, 908, 85));
    QCOMPARE(f.lernsequenz().gltext->width(), 286);
    QVERIFY(!f.lernsequenz().Zaehler->isReadOnly());
    // The line y = 0 lies green over the x-axis, up to the frame column.
    QCOMPARE(pixel(f, 100, 260), kGruen);
    // The line has to reach the last column inside the frame. Column 900 belongs to the frame and
    // stays black although the line runs on mathematically.
    QCOMPARE(pixel(f, 899, 260), kGruen);
    QCOMPARE(pixel(f, 900, 260), QColor(Qt::black));
}

void TestLernsequenz::jedeAenderungZeichnetNeu()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    // The denominator goes first: 0/4 leaves the slope at 0, and only the 3 makes it 0.75.
    tippe(f.lernsequenz().Nenner, QStringLiteral("4"));
    tippe(f.lernsequenz().Zaehler, QStringLiteral("3"));
    QCOMPARE(f.koordinatensystem().m_wert(), 0.75);
    // y = 0.75 x: at x = 4 (column 610) the line is at row 260 - 120 = 140.
    QCOMPARE(pixel(f, 610, 140), kGruen);
    // The old line y = 0 must be gone. The new one cannot colour this pixel: column 100 is x =
    // -8.75, where y = -6.5625 lies at row 522, below the image.
    QVERIFY(pixel(f, 100, 260) != kGruen);
    tippe(f.lernsequenz().b_wert_nenner, QStringLiteral("2"));
    tippe(f.lernsequenz().b_wert_zaehler, QStringLiteral("-3"));
    QCOMPARE(f.koordinatensystem().b_wert(), -1.5);
    // At x = 4 the line y = 0.75 x - 1.5 has the value 1.5, which is 60 pixels above row 260.
    QCOMPARE(pixel(f, 610, 200), kGruen);
    // An arrow key has to reach the plot just as typing does: the numerator goes from 3 to 4, and
    // 4/4 is 1.
    QTest::keyClick(f.lernsequenz().Zaehler, Qt::Key_Up);
    QCOMPARE(f.koordinatensystem().m_wert(), 1.0);
}

// The side the field comes from decides where it lands, not how far away it was: from 5, 2 or 1 it
// goes to -1, from -3 or -1 to 1. An emptied field counts as 0 and is stepped over in the same
// way.
void TestLernsequenz::nennerUeberspringtNull_data()
{
    QTest::addColumn<bool>("bWert");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("eingabe");  // "down", "up" or typed text
    QTest::addColumn<QString>("nachher");
    QTest::newRow("Nenner runter von 1") << false << "1"
                                         << "down"
                                         << "-1";
    QTest::newRow("Nenner hoch von -1") << false << "-1"
                                        << "up"
                                        << "1";
    QTest::newRow("b-Nenner 0 nach 5") << true << "5"
                                       << "0"
                                       << "-1";
    QTest::newRow("b-Nenner 0 nach -3") << true << "-3"
                                        << "0"
                                        << "1";
    QTest::newRow("Nenner geleert nach 5") << false << "5"
                                           << ""
                                           << "-1";
    QTest::newRow("Nenner geleert nach -3") << false << "-3"
                                            << ""
                                            << "1";
    QTest::newRow("b-Nenner geleert nach 2") << true << "2"
                                             << ""
                                             << "-1";
}

void TestLernsequenz::nennerUeberspringtNull()
{
    QFETCH(bool, bWert);
    QFETCH(QString, vorher);
    QFETCH(QString, eingabe);
    QFETCH(QString, nachher);
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    ui::SpinEdit* zaehler = bWert ? f.lernsequenz().b_wert_zaehler : f.lernsequenz().Zaehler;
    ui::SpinEdit* nenner = bWert ? f.lernsequenz().b_wert_nenner : f.lernsequenz().Nenner;
    // The numerator must not be 0 here, otherwise the quotient would be 0 for 1 and -1 alike and
    // the check on the line would prove nothing.
    tippe(zaehler, QStringLiteral("3"));
    if (vorher.startsWith(QLatin1Char('-'))) {
        // A typed "-" alone would already be stepped over; come from above.
        tippe(nenner, vorher.mid(1));
        // Builds "-3" as "3" with a minus put in front, so the field goes from 3 to -3 and never
        // reads as a lone minus.
        QTest::keyClick(nenner->lineEdit(), Qt::Key_Home);
        QTest::keyClick(nenner, Qt::Key_Minus);
    } else {
        tippe(nenner, vorher);
    }
    // Makes sure the starting value really stands in the field. If it had been altered on the way,
    // the step below would start from the wrong side.
    QCOMPARE(nenner->text(), vorher);
    if (eingabe == QLatin1String("down"))
        QTest::keyClick(nenner, Qt::Key_Down);
    else if (eingabe == QLatin1String("up"))
        QTest::keyClick(nenner, Qt::Key_Up);
    else
        tippe(nenner, eingabe);
    QCOMPARE(nenner->text(), nachher);
    // The denominator reached is 1 or -1, so the line must have 3 or -3: it follows the corrected
    // denominator, not the 0 that was typed.
    const double erwartet = 3.0 / nachher.toInt();
    QCOMPARE(bWert ? f.koordinatensystem().b_wert() : f.koordinatensystem().m_wert(), erwartet);
    // The denominator reached is the one the next step over 0 comes from.
    tippe(nenner, QStringLiteral("0"));
    // In the row that goes from 5 to -1, a second 0 has to give 1. If the field still remembered
    // the 5, it would give -1 again.
    QCOMPARE(nenner->text(), nachher.toInt() > 0 ? QStringLiteral("-1") : QStringLiteral("1"));
}

void TestLernsequenz::einsamesMinusImZaehlerZaehltNull()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    // Both values are first moved away from 0, so that the zeros below can only come from the lone
    // minus.
    tippe(f.lernsequenz().Zaehler, QStringLiteral("2"));
    tippe(f.lernsequenz().b_wert_zaehler, QStringLiteral("3"));
    tippe(f.lernsequenz().Zaehler, QStringLiteral("-"));
    QCOMPARE(f.koordinatensystem().m_wert(), 0.0);
    tippe(f.lernsequenz().b_wert_zaehler, QStringLiteral("-"));
    QCOMPARE(f.koordinatensystem().b_wert(), 0.0);
    // keyClicks adds to what is in the field, so the "-" left there becomes "-2" and the value
    // goes from 0 to -2. The lone minus was counted as 0 but not removed.
    QTest::keyClicks(f.lernsequenz().b_wert_zaehler, QStringLiteral("2"));
    QCOMPARE(f.koordinatensystem().b_wert(), -2.0);
}

void TestLernsequenz::offeneAufgabeSchaltetDieHandlerStumm_data()
{
    QTest::addColumn<bool>("bWert");
    QTest::newRow("m") << false;
    QTest::newRow("b") << true;
}

// While a task is open its answer's fields neither step over 0 nor change
// the line; after it, the learning sequence has them back.
void TestLernsequenz::offeneAufgabeSchaltetDieHandlerStumm()
{
    QFETCH(bool, bWert);
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    f.atyp5->trigger();
    ui::SpinEdit* zaehler = bWert ? f.lernsequenz().b_wert_zaehler : f.lernsequenz().Zaehler;
    ui::SpinEdit* nenner = bWert ? f.lernsequenz().b_wert_nenner : f.lernsequenz().Nenner;
    // Reads the current value at each call, so the same checks serve the slope and the intercept.
    const auto wert = [&] { return bWert ? f.koordinatensystem().b_wert() : f.koordinatensystem().m_wert(); };
    // Taken after the task is posed, since posing it may set the line's values itself. The test
    // only asks that they do not move from here on.
    const double aufgabe_wert = wert();
    tippe(zaehler, QStringLiteral("5"));
    tippe(nenner, QStringLiteral("0"));
    QCOMPARE(nenner->text(), QStringLiteral("0"));
    QCOMPARE(wert(), aufgabe_wert);
    tippe(nenner, QStringLiteral("2"));
    QCOMPARE(wert(), aufgabe_wert);
    QTest::mouseClick(f.aufgabenpanel().ende, Qt::LeftButton);
    // Closing the task must not take over the answer either: 5 over 2 is still in the fields, yet
    // the line does not become 2.5.
    QCOMPARE(wert(), aufgabe_wert);

    // The new start writes 1 into the denominator, and 2/1 = 2 then shows that the field drives
    // the line again.
    f.Lernsequenz1->trigger();
    QCOMPARE(nenner->text(), QStringLiteral("1"));
    tippe(zaehler, QStringLiteral("2"));
    QCOMPARE(wert(), 2.0);
}

// Three task types times four fields give twelve rows, and the two rows with a typed 0 make
// fourteen. The values streamed into a row must have exactly the types of the columns, so typ has
// to stay a char.
void TestLernsequenz::gestellteAufgabeBleibtImBildStehen_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<int>("feld");  // 0 Zaehler, 1 Nenner, 2 b_wert_zaehler, 3 b_wert_nenner
    QTest::addColumn<QString>("eingabe");
    for (const char typ : {'2', '3', '8'}) {
        const QByteArray t = QByteArray("typ ") + typ;
        QTest::newRow(t + " Zaehler") << typ << 0 << QStringLiteral("5");
        QTest::newRow(t + " Nenner") << typ << 1 << QStringLiteral("3");
        QTest::newRow(t + " b_wert_zaehler") << typ << 2 << QStringLiteral("-2");
        QTest::newRow(t + " b_wert_nenner") << typ << 3 << QStringLiteral("4");
    }
    // A 0 typed into a denominator stays: the step over 0 is muted too.
    QTest::newRow("Nenner 0") << '2' << 1 << QStringLiteral("0");
    QTest::newRow("b_wert_nenner 0") << '2' << 3 << QStringLiteral("0");
}

// What the learner sees of a posed task: its points in the plot and no line.
// Typing the answer must leave every pixel of it as it is.
void TestLernsequenz::gestellteAufgabeBleibtImBildStehen()
{
    QFETCH(char, typ);
    QFETCH(int, feld);
    QFETCH(QString, eingabe);
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    QAction* eintrag = typ == '2' ? f.atyp2 : typ == '3' ? f.atyp3 : f.atyp8;
    eintrag->trigger();
    QVERIFY(f.koordinatensystem().zhgr->isVisible());
    // copy() gives the snapshot its own pixels. Whatever is painted on the canvas later cannot
    // change it, so the comparison below really is before against after.
    const QImage vorher = f.koordinatensystem().Image1->leinwand().bild().copy();
    const double m = f.koordinatensystem().m_wert(), b = f.koordinatensystem().b_wert();

    // The order has to match the numbers in the table's "feld" column, which index this array.
    ui::SpinEdit* const felder[] = {f.lernsequenz().Zaehler, f.lernsequenz().Nenner,
                                    f.lernsequenz().b_wert_zaehler, f.lernsequenz().b_wert_nenner};
    tippe(felder[feld], eingabe);
    // Without this check a keystroke that never arrived would also leave the picture unchanged,
    // and the test would pass without having typed anything.
    QCOMPARE(felder[feld]->text(), eingabe);

    const QImage& nachher = f.koordinatensystem().Image1->leinwand().bild();
    int anders = 0;
    // Counts the differing pixels instead of stopping at the first, so that a failure tells a
    // stray dot from a whole line drawn.
    for (int y = 0; y < vorher.height(); ++y)
        for (int x = 0; x < vorher.width(); ++x) anders += vorher.pixel(x, y) != nachher.pixel(x, y);
    QVERIFY2(anders == 0, qPrintable(QStringLiteral("%1 pixels changed").arg(anders)));
    QCOMPARE(f.koordinatensystem().m_wert(), m);
    QCOMPARE(f.koordinatensystem().b_wert(), b);
}

void TestLernsequenz::nieEinQuotientMitNenner0()
{
    // A task leaves numerators over zero denominators; starting the sequence
    // writes the numerators first, while the denominators still read 0.
    Fenster w;
    // The task is opened without a learning sequence before it, and its denominators read 0. The
    // numerators 7 and -4 are typed so that the start below has something to overwrite.
    TForm1& f = w.form;
    f.atyp4->trigger();
    tippe(f.lernsequenz().Zaehler, QStringLiteral("7"));
    tippe(f.lernsequenz().b_wert_zaehler, QStringLiteral("-4"));
    QCOMPARE(f.lernsequenz().Nenner->text(), QStringLiteral("0"));
    QTest::mouseClick(f.aufgabenpanel().ende, Qt::LeftButton);
    // Collects the verdict over all signals sent during the start. Writing 0 over a denominator of
    // 0 would give NaN for a moment only, and the values at the end would look right again. The
    // flag stays false once a single reading was not finite.
    bool endlich = true;
    for (ui::SpinEdit* s : f.lernsequenz().gleichungsfelder())
        QObject::connect(s, &ui::SpinEdit::geaendert, &f, [&] {
            endlich = endlich && std::isfinite(f.koordinatensystem().m_wert()) &&
                      std::isfinite(f.koordinatensystem().b_wert());
        });
    f.Lernsequenz1->trigger();
    QVERIFY(endlich);
    QCOMPARE(f.koordinatensystem().m_wert(), 0.0);
    QCOMPARE(f.koordinatensystem().b_wert(), 0.0);
}

void TestLernsequenz::extremeSteigungZeichnetOhneUeberlauf()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    // With the triangle switched on, its vertical leg has to cope with these values too. A height
    // of 2147483647 units at 40 pixels each is far beyond a 32-bit int.
    f.Steigungsdreieck->trigger();
    tippe(f.lernsequenz().Zaehler, QStringLiteral("2147483647"));
    QCOMPARE(f.koordinatensystem().m_wert(), 2147483647.0);
    // Almost vertical through the origin: it crosses the image at column 450.
    QVERIFY(hatFarbe(f, kGruen, QRect(449, 1, 3, 519)));
    // Slope 2147483647 with intercept -2147483648 has its zero at 2147483648/2147483647, just
    // right of x = 1, and 450 + 40 is column 490.
    tippe(f.lernsequenz().b_wert_zaehler, QStringLiteral("-2147483648"));
    QCOMPARE(f.koordinatensystem().b_wert(), -2147483648.0);
    // y = 0 at x = 1.0000000005, column 490.
    QVERIFY(hatFarbe(f, kGruen, QRect(489, 1, 3, 519)));
    tippe(f.lernsequenz().Nenner, QStringLiteral("-2147483648"));
    QVERIFY(std::isfinite(f.koordinatensystem().m_wert()));
    // The rectangle is the whole area inside the frame: the line has to be visible somewhere, its
    // place is left open.
    QVERIFY(hatFarbe(f, kGruen, QRect(1, 1, 899, 519)));
}

void TestLernsequenz::beendenBehaeltWerte()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    tippe(f.lernsequenz().Zaehler, QStringLiteral("3"));
    tippe(f.lernsequenz().Nenner, QStringLiteral("4"));
    // Ending only hides the views and disables the two plot entries. The fields and the line keep
    // 3/4, as the reset belongs to the start of a sequence.
    f.Lernsequenzbeenden1->trigger();
    QVERIFY(!f.koordinatensystem().zhgr->isVisible() && !f.lernsequenz().Panel1->isVisible());
    QVERIFY(!f.Einheiten->isEnabled() && !f.Steigungsdreieck->isEnabled());
    QCOMPARE(f.lernsequenz().Zaehler->wert(), 3);
    QCOMPARE(f.lernsequenz().Nenner->wert(), 4);
    QCOMPARE(f.koordinatensystem().m_wert(), 0.75);
    // Without a running sequence it only resets the view.
    f.Lernsequenzbeenden1->trigger();
    QCOMPARE(f.koordinatensystem().m_wert(), 0.75);
}

void TestLernsequenz::einheitengroesse()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    // The unit fields may not exist before the menu entry is first used, so the pointer is tested
    // before isVisible() is called.
    QVERIFY(!f.lernsequenz().exgr || !f.lernsequenz().exgr->isVisible());
    f.Einheiten->trigger();
    QVERIFY(f.Einheiten->isChecked());
    QVERIFY(f.lernsequenz().exgr->isVisible() && f.lernsequenz().eygr->isVisible());

    // 12 pixels is the smallest unit that keeps the labels. The number of units is an integer
    // division: 451 / 12 gives 37.
    f.lernsequenz().exgr->setzeWert(12);
    QCOMPARE(f.geometrie().einheit_x, 12);
    QCOMPARE(f.geometrie().anz_x, 451 / 12);
    QVERIFY(f.Beschriftung->isChecked());
    // Below 12 pixels the labels switch themselves off. Going back to 12 does not bring them back,
    // the learner has to tick the entry again.
    f.lernsequenz().exgr->setzeWert(11);
    QVERIFY(!f.Beschriftung->isChecked());
    f.lernsequenz().exgr->setzeWert(12);
    QVERIFY(!f.Beschriftung->isChecked());
    // An empty field is drawn with 5 pixels a unit, which gives 451 / 5 = 90 units.
    tippe(f.lernsequenz().exgr, QString());
    QCOMPARE(f.geometrie().einheit_x, 5);
    QCOMPARE(f.geometrie().anz_x, 90);
    tippe(f.lernsequenz().eygr, QStringLiteral("30"));
    QCOMPARE(f.geometrie().einheit_y, 30);
    QCOMPARE(f.geometrie().anz_y, 261 / 30);
    // A whole unit of the redrawn grid: x = 1 at column 455, y = 1 at row 230.
    QCOMPARE(pixel(f, 455, 230), QColor(Qt::black));

    // They stay after the sequence ends; the menu entry hides them.
    f.Lernsequenzbeenden1->trigger();
    QVERIFY(f.lernsequenz().exgr->isVisible());
    f.Lernsequenz1->trigger();
    // The entry is checkable, so this second trigger unticks it and hides the fields. The unit of
    // 5 survives both that and the new start of the sequence.
    f.Einheiten->trigger();
    QVERIFY(!f.lernsequenz().exgr->isVisible() && !f.lernsequenz().eygr->isVisible());
    QCOMPARE(f.geometrie().einheit_x, 5);
}

void TestLernsequenz::einheitengroesseKleinesFenster()
{
    Fenster w(QSize(640, 480));
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    f.Einheiten->trigger();
    // While the learner types, a unit too large for this window is accepted as it is: at 300
    // pixels not one whole unit fits beside the origin, so anz_x is 0. Only leaving the field
    // brings it down to 160, where one unit fits.
    tippe(f.lernsequenz().exgr, QStringLiteral("300"));
    QCOMPARE(f.geometrie().einheit_x, 300);
    QCOMPARE(f.geometrie().anz_x, 0);
    QVERIFY(!f.Beschriftung->isChecked());  // passed through "3"
    f.lernsequenz().Zaehler->setFocus();    // the learner leaves the field
    QCOMPARE(f.lernsequenz().exgr->wert(), 160);
    QCOMPARE(f.geometrie().einheit_x, 160);
    QCOMPARE(f.geometrie().anz_x, 1);
}

void TestLernsequenz::einheitUnterFuenfBeimTippen_data()
{
    QTest::addColumn<bool>("yAchse");
    QTest::addColumn<QString>("text");
    QTest::newRow("x 3") << false << "3";
    QTest::newRow("x 0") << false << "0";
    QTest::newRow("x -7") << false << "-7";
    QTest::newRow("y 4") << true << "4";
    QTest::newRow("y 0") << true << "0";
    QTest::newRow("y -7") << true << "-7";
}

// On the way to a number the field may read below its range: the plot then
// takes 5 pixels a unit, never a unit of 0 or less.
void TestLernsequenz::einheitUnterFuenfBeimTippen()
{
    QFETCH(bool, yAchse);
    QFETCH(QString, text);
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    f.Einheiten->trigger();
    ui::SpinEdit* feld = yAchse ? f.lernsequenz().eygr : f.lernsequenz().exgr;
    tippe(feld, text);
    // The field keeps the odd text while it is being typed. Only the plot falls back to 5,
    // otherwise the learner could not get past the "3" of "30".
    QCOMPARE(feld->text(), text);
    const plot::Geometrie g = f.geometrie();
    // Only the axis being typed for changes, the other keeps its 40 pixels: typing for y leaves
    // 451 / 40 = 11 units in x and gives 261 / 5 = 52 in y, typing for x gives 90 and 261 / 40 =
    // 6.
    QCOMPARE(QPoint(g.einheit_x, g.einheit_y), yAchse ? QPoint(40, 5) : QPoint(5, 40));
    QCOMPARE(QPoint(g.anz_x, g.anz_y), yAchse ? QPoint(11, 261 / 5) : QPoint(451 / 5, 6));
    // The grid redrawn at the 5-pixel unit: x = 1, y = 1 is a grid point.
    QCOMPARE(pixel(f, 450 + g.einheit_x, 260 - g.einheit_y), QColor(Qt::black));
}

void TestLernsequenz::beschriftungUndDreieckSchalten()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    tippe(f.lernsequenz().Nenner, QStringLiteral("4"));
    tippe(f.lernsequenz().Zaehler, QStringLiteral("3"));
    // The label "1" under x = 1 has its box at (488, 264).
    const QRect label1(488, 264, 6, 10);
    // Black is found here before the labels are switched off, so its absence afterwards means
    // something.
    QVERIFY(hatFarbe(f, Qt::black, label1));
    f.Beschriftung->trigger();
    QVERIFY(!f.Beschriftung->isChecked());
    QVERIFY(!hatFarbe(f, Qt::black, label1));
    f.Beschriftung->trigger();
    QVERIFY(hatFarbe(f, Qt::black, label1));

    // 3/4: horizontal leg on the x-axis from x = 0 to 4, vertical at x = 4.
    QVERIFY(!hatFarbe(f, kBlau, QRect(1, 1, 899, 519)));
    f.Steigungsdreieck->trigger();
    QVERIFY(f.Steigungsdreieck->isChecked());
    // The middle of each leg: column 530 is x = 2 on the axis, row 200 is y = 1.5 at x = 4. The
    // first pixel also shows that the leg is painted over the x-axis.
    QCOMPARE(pixel(f, 530, 260), kBlau);
    QCOMPARE(pixel(f, 610, 200), kBlau);
    f.Steigungsdreieck->trigger();
    QVERIFY(!hatFarbe(f, kBlau, QRect(1, 1, 899, 519)));
}

void TestLernsequenz::nutzungshinweise()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    f.sieheAnleitungstext1->trigger();
    QVERIFY(!f.koordinatensystem().zhgr->isVisible() && !f.lernsequenz().Panel1->isVisible());
    QVERIFY(f.hinweise().Memo2->isVisible() && f.hinweise().hilfe->isVisible());
    // The button is centred in a width of 951: (951 - 225) / 2 = 363.
    QCOMPARE(f.hinweise().hilfe->geometry(), QRect((951 - 225) / 2, 392, 225, 25));
    // While the notes are open no top-level menu can be used. The button under the notes is the
    // way out, and it enables them again.
    for (QAction* a : f.menuBar()->actions()) QVERIFY(!a->isEnabled());
    const QStringList zeilen = f.hinweise().Memo2->zeilen();
    QCOMPARE(zeilen.size(), 23);
    // These lines hold two blanks and separate the sections. The checks below go by fixed index,
    // so a line added to or taken from the text shifts them all.
    for (int i : {0, 4, 8, 16, 20}) QCOMPARE(zeilen[i], QStringLiteral("  "));
    QCOMPARE(zeilen[1], QStringLiteral("  Dieses Programm ermöglicht Ihnen die Aufarbeitung wichtiger "
                                       "Zusammenhänge zum Thema \"Lineare Funktionen\"."));
    QCOMPARE(zeilen[12], QStringLiteral("  Nach dem Eintragen der Lösungswerte müssen Sie auf die "
                                        "\"Bewerten\"-Taste zu klicken und um mit der nächsten"));
    QCOMPARE(zeilen[15], QStringLiteral("  Punktzahlen und eine Note."));
    // Then the keyboard's way to draw, with every key it takes.
    const QString tastatur = zeilen.mid(17, 3).join(' ');
    for (const char* taste :
         {"Tab-Taste", "Pfeiltasten", "Umschalttaste", "Leertaste", "Eingabetaste", "Escape"})
        QVERIFY2(tastatur.contains(QLatin1String(taste)), taste);
    // Last, the worked solution and where to find it.
    QVERIFY(zeilen.mid(21).join(' ').contains(QStringLiteral("\"Lösungsweg\"-Taste")));
    QVERIFY(!f.hinweise().Memo2->isReadOnly());

    // What the learner types there is gone at the next opening.
    f.hinweise().Memo2->setFocus();
    QTest::keyClicks(f.hinweise().Memo2, QStringLiteral("Notiz"));
    // Proves that the note was really typed. Otherwise its absence after reopening would say
    // nothing.
    QVERIFY(f.hinweise().Memo2->toPlainText().contains(QStringLiteral("Notiz")));
    QTest::mouseClick(f.hinweise().hilfe, Qt::LeftButton);
    QVERIFY(!f.hinweise().Memo2->isVisible() && !f.hinweise().hilfe->isVisible());
    for (QAction* a : f.menuBar()->actions()) QVERIFY(a->isEnabled());
    // Closing the notes does not bring the plot back, although a sequence was running when they
    // were opened.
    QVERIFY(!f.koordinatensystem().zhgr->isVisible());
    f.sieheAnleitungstext1->trigger();
    QVERIFY(!f.hinweise().Memo2->toPlainText().contains(QStringLiteral("Notiz")));
    QCOMPARE(f.hinweise().Memo2->zeilen().size(), 23);
}

// On the small screen the notes do not fit whole: they open at their first
// line with a scroll bar, and "Fenster schließen" stands under them inside the
// client area, also when the window becomes lower while they are open.
void TestLernsequenz::nutzungshinweiseKleinesFenster()
{
    Fenster w(QSize(640, 480));
    TForm1& f = w.form;
    QWidget* client = f.centralWidget();
    // Takes all positions anew at each call, so the same rules can be checked after opening and
    // after the resize.
    auto pruefen = [&] {
        // The button's position is relative to its parent, so it is mapped into the central widget
        // before the two rectangles are compared.
        const QRect knopf(f.hinweise().hilfe->mapTo(client, QPoint(0, 0)), f.hinweise().hilfe->size());
        QVERIFY2(client->rect().contains(knopf),
                 qPrintable(QStringLiteral("%1 in %2").arg(knopf.bottom()).arg(client->height())));
        // QRect's bottom() is the last row inside the notes, so + 1 is the first row below them
        // and 26 is the gap down to the button.
        QCOMPARE(f.hinweise().hilfe->y(), f.hinweise().Memo2->geometry().bottom() + 1 + 26);
        QCOMPARE(f.hinweise().hilfe->x(), (621 - 225) / 2);
    };
    f.sieheAnleitungstext1->trigger();
    pruefen();
    // A maximum above 0 means that the text is longer than the visible part, which the scrolling
    // check below depends on.
    QVERIFY(f.hinweise().Memo2->verticalScrollBar()->maximum() > 0);
    QCOMPARE(f.hinweise().Memo2->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);

    // Scrolled to the end and opened again: the first line again.
    f.hinweise().Memo2->verticalScrollBar()->setValue(f.hinweise().Memo2->verticalScrollBar()->maximum());
    QTest::mouseClick(f.hinweise().hilfe, Qt::LeftButton);
    f.sieheAnleitungstext1->trigger();
    QCOMPARE(f.hinweise().Memo2->verticalScrollBar()->value(), 0);

    // The notes stay open and no menu entry is triggered, so the resize alone has to move the
    // button up and shorten the notes above it.
    f.resize(f.width(), f.height() - 40);
    pruefen();
}

// The .moc include after this line has to stay: the class with Q_OBJECT is defined in a .cpp, so
// its generated code must be compiled together with it.
QAVO_TEST_MAIN(TestLernsequenz)
#include "test_lernsequenz.moc"
