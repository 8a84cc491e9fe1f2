// Drawing the line of an equation with the mouse (kind 1) and reading the
// equation of a shown line (kind 7), through the menu, real mouse events on
// the plot image, the spin edits and the task buttons; draws scripted.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "aufgabenfenster.h"
#include "model/bruch.h"
#include "plot/plot.h"
#include "schirmbild.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace qavo;

namespace {

// The same red serves two checks: the pixel colour of the segment being dragged and the background
// of a "wrong" verdict label. Green is the finished line; lime, fuchsia, yellow and silver are
// label backgrounds for right, inexact, solution shown and question.
const QColor kRot(255, 0, 0);
const QColor kGruen(0, 128, 0);
const QColor kLime(0, 255, 0);
const QColor kFuchsia(255, 0, 255);
const QColor kGelb(255, 255, 0);
const QColor kSilber(192, 192, 192);

// Large class: image 901 x 521, origin (450, 260), unit 40, anz_x = 11,
// anz_y = 6.
constexpr int ox = 450;
// Image rows grow downwards, so with unit 40 the plot point (x | y) lies at pixel (ox + 40x, oy -
// 40y). For example (3 | 0.5) is (ox + 120, oy - 20).
constexpr int oy = 260;

// Adds the scripted equations, strokes and pixel checks to the task window. Call typ1 or typ7
// before the step that poses a task, whether that is stelle, a test start or a click on "neue
// Aufgabe", because posing it uses up the scripted draws.
struct Fenster : test::AufgabenFenster {
    // Kind 1 with m = mz/mn and b = bz/bn, bn in -2 .. 2 (canonical already).
    void typ1(int mz, int mn, int bz, int bn)
    {
        // The queue order is part of the contract: slope numerator, slope denominator, then
        // intercept numerator and denominator. Reordering these lines would hand the values to the
        // wrong fields.
        y(mz);
        x(mn);
        y(bz);
        // The second argument is the lower end of the denominator's range. Kind 7 has a wider
        // range, so the same bn needs a different call there and typ1 cannot stand in for typ7.
        von(bn, -2);
    }
    // Kind 7 in practice, b's denominator in -4 .. 4.
    void typ7(int mz, int mn, int bz, int bn)
    {
        y(mz);
        x(mn);
        y(bz);
        von(bn, -4);
    }

    // A stroke as a learner draws it: press, moves along the way, release.
    void strich(QPoint von, QPoint nach, Qt::MouseButton knopf = Qt::LeftButton)
    {
        // The events go straight to the image widget, in its own pixel coordinates. With von equal
        // to nach the two moves stay on the start point, which makes the stroke a plain click.
        QWidget* bild = form.koordinatensystem().Image1;
        QTest::mousePress(bild, knopf, Qt::NoModifier, von);
        QTest::mouseMove(bild, (von + nach) / 2);
        QTest::mouseMove(bild, nach);
        QTest::mouseRelease(bild, knopf, Qt::NoModifier, nach);
    }

    // What the plot shows: its picture with the dragged segment over it.
    QColor pixel(int px, int py) const { return schirm.pixel(*form.koordinatensystem().Image1, px, py); }
    // This hands out a reference. A test that needs the picture from before an action stores it in
    // a QImage value, as the "vorher" variables do.
    const QImage& bild() const { return schirm.von(*form.koordinatensystem().Image1); }
    test::Schirmbild schirm;
    // The four solution fractions of the task. In kind 1 they hold what the learner drew and are
    // zero until a stroke is completed; in kind 7 they hold the equation of the line on show.
    Gleichung loes() const
    {
        return {test::gaben(form).loes_m_zaehler, test::gaben(form).loes_m_nenner,
                test::gaben(form).loes_b_zaehler, test::gaben(form).loes_b_nenner};
    }
};

// Counts exact colour matches, so a result of 0 proves that no pixel of that colour is left
// anywhere in the picture.
int anzahl(const QImage& bild, const QColor& farbe)
{
    int n = 0;
    for (int yy = 0; yy < bild.height(); ++yy)
        for (int xx = 0; xx < bild.width(); ++xx)
            if (bild.pixelColor(xx, yy) == farbe) ++n;
    return n;
}

}  // namespace

// Lets QTest carry a Gleichung in a data column and QFETCH read it back. The macro has to stand at
// global scope, hence the qualified name after the anonymous namespace has closed.
Q_DECLARE_METATYPE(qavo::Gleichung)

class TestGeradenaufgaben : public QObject {
    Q_OBJECT

private slots:
    // QTest runs the private slots as test functions and pairs each with the slot of the same name
    // plus "_data", which supplies its rows. Renaming one half of a pair detaches the rows from
    // their test.
    void typ1Ansicht();
    void typ1Strich_data();
    void typ1Strich();
    void typ1OhneSteigungBleibtAlles_data();
    void typ1OhneSteigungBleibtAlles();
    void gummibandStelltJedenPixelWiederHer();
    void strichWeitAusserhalb();
    void typ1Urteile_data();
    void typ1Urteile();
    void typ1OhneZeichnungKeinAltesErgebnis_data();
    void typ1OhneZeichnungKeinAltesErgebnis();
    void typ1WegDurchDieAufgabe();
    void typ1Testmodus();
    void typ7Ansicht();
    void typ7Pruefen_data();
    void typ7Pruefen();
    void typ7LoesungUndNeueAufgabe();
    void typ7Testmodus();
    void pruefenSperrtNurMitUrteil();
    void tasteBeiGehaltenerMaus_data();
    void tasteBeiGehaltenerMaus();
    void urteilAnSeinemPlatz_data();
    void urteilAnSeinemPlatz();
};

// Poses kind 1 on a window that already carries traces of the learning sequence, so the checks
// show that posing the task clears them as well as that it sets up its own view.
void TestGeradenaufgaben::typ1Ansicht()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    test::tippe(f.lernsequenz().Zaehler, "1");  // a green line in the plot before the task
    // Enabled and checked beforehand; otherwise the later check that the task switches the
    // triangle off and locks it would pass without the task doing anything.
    f.Steigungsdreieck->setEnabled(true);
    f.Steigungsdreieck->setChecked(true);

    // Four different values, so that a mix-up between any two of the fields shows in the text
    // comparisons below.
    w.typ1(-3, 4, 1, 2);
    w.stelle(f.atyp1);
    QCOMPARE(test::gaben(f).aufgabentyp, '1');
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("-3"));
    QCOMPARE(f.lernsequenz().Nenner->text(), QStringLiteral("4"));
    QCOMPARE(f.lernsequenz().b_wert_zaehler->text(), QStringLiteral("1"));
    QCOMPARE(f.lernsequenz().b_wert_nenner->text(), QStringLiteral("2"));
    for (ui::SpinEdit* s : f.lernsequenz().gleichungsfelder()) QVERIFY(s->isReadOnly());
    QVERIFY(test::strich(f).zeichnen_an);
    // The given equation is not entered as the drawn solution. These fields stay zero until the
    // learner has made a stroke.
    QCOMPARE(w.loes(), Gleichung{});
    // The empty coordinate system: no line, neither the task's nor the old one.
    QCOMPARE(anzahl(w.bild(), kGruen), 0);
    // This pixel lies on the vertical axis just above the origin. Black here tells an empty
    // coordinate system from a picture that was merely wiped.
    QCOMPARE(w.pixel(ox, oy - 1), QColor(Qt::black));
    QVERIFY(!f.Steigungsdreieck->isChecked() && !f.Steigungsdreieck->isEnabled());
    QVERIFY(!f.Einheiten->isEnabled());
    for (QAction* a : f.menuBar()->actions()) QVERIFY(!a->isEnabled());

    // Equation panel left, task panel right, side by side under the plot.
    QCOMPARE(f.lernsequenz().Panel1->geometry(),
             QRect(f.koordinatensystem().zhgr->x(),
                   f.koordinatensystem().zhgr->y() + f.koordinatensystem().zhgr->height() + 10,
                   f.koordinatensystem().zhgr->width() / 2, 85));
    QCOMPARE(f.aufgabenpanel().uebPanel->x(),
             f.koordinatensystem().zhgr->x() + f.koordinatensystem().zhgr->width() / 2);
    QCOMPARE(f.aufgabenpanel().uebPanel->y(), f.lernsequenz().Panel1->y());
    QVERIFY(f.aufgabenpanel().uebPanel->isVisible() && f.lernsequenz().Panel1->isVisible() &&
            f.koordinatensystem().zhgr->isVisible());
    QCOMPARE(f.aufgabenpanel().aufgabe->text(),
             QStringLiteral("Wie sieht die Gerade zu dieser Gleichung aus ?"));
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), QStringLiteral("Zeichnen Sie die Gerade ein und"));
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QStringLiteral("klicken Sie auf  \"überprüfen\"."));
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kSilber);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->farbe(), kSilber);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->pos(), QPoint(8, 32));
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->pos(), QPoint(8, 50));
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
    // Either state will do, no such field or a hidden one. The null test has to come first because
    // the pointer is dereferenced after it.
    QVERIFY(!f.aufgabenpanel().Edit1 || !f.aufgabenpanel().Edit1->isVisible());
}

// In the first row the stroke runs from (2 | 0) to (3 | 1): 30 pixels are one unit across and 40
// are one unit up, so m = 1 and b = -2. Taking the slope from raw pixels would give 40/30. The
// second row runs from (-1 | -1) to (1 | 1); its zero intercept is expected as 0/100, not as 0/1.
void TestGeradenaufgaben::typ1Strich_data()
{
    QTest::addColumn<QSize>("einheit");
    QTest::addColumn<QPoint>("von");
    QTest::addColumn<QPoint>("nach");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("b");
    QTest::addColumn<Gleichung>("bruch");

    QTest::newRow("units 30 x 40, 30 right and 40 up")
        << QSize(30, 40) << QPoint(ox + 60, oy) << QPoint(ox + 90, oy - 40) << 1.0 << -2.0
        << Gleichung{1, 1, -2, 1};
    QTest::newRow("any button") << QSize(40, 40) << QPoint(ox - 40, oy + 40) << QPoint(ox + 40, oy - 40)
                                << 1.0 << 0.0 << Gleichung{1, 1, 0, 100};
}

void TestGeradenaufgaben::typ1Strich()
{
    QFETCH(QSize, einheit);
    QFETCH(QPoint, von);
    QFETCH(QPoint, nach);
    QFETCH(double, m);
    QFETCH(double, b);
    QFETCH(Gleichung, bruch);

    Fenster w;
    TForm1& f = w.form;
    // The unit sizes as a learner sets them in the learning sequence.
    f.Lernsequenz1->trigger();
    // The unit fields are reached through the learning sequence. The sizes must be in place before
    // the task is posed, since this test is about the task using them to turn pixels into m and b.
    f.Einheiten->trigger();
    test::tippe(f.lernsequenz().exgr, QString::number(einheit.width()));
    test::tippe(f.lernsequenz().eygr, QString::number(einheit.height()));
    QCOMPARE(f.geometrie().einheit_x, einheit.width());
    QCOMPARE(f.geometrie().einheit_y, einheit.height());

    w.typ1(1, 2, 1, 1);
    w.stelle(f.atyp1);
    // The row's tag chooses the mouse button. Renaming that row without changing this string would
    // quietly turn it into a second test of the left button.
    w.strich(von, nach,
             QTest::currentDataTag() == QByteArray("any button") ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(f.koordinatensystem().m_wert(), m);
    // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero, so
    // the row with b = 0.0 demands an exact zero.
    QCOMPARE(f.koordinatensystem().b_wert(), b);
    QCOMPARE(w.loes(), bruch);
    // The whole green line through both ends of the stroke, no red left.
    QCOMPARE(w.pixel(von.x(), von.y()), kGruen);
    QCOMPARE(w.pixel(nach.x(), nach.y()), kGruen);
    // A point as far beyond the end as the stroke is long: for the first row (ox + 120, oy - 80),
    // which is (4 | 2). Green there shows that the line was extended and not just the segment
    // recoloured.
    const QPoint dahinter = nach + (nach - von);
    QCOMPARE(w.pixel(dahinter.x(), dahinter.y()), kGruen);
    QCOMPARE(anzahl(w.bild(), kRot), 0);
    QVERIFY(!test::strich(f).maus_unten);
}

// Both strokes start at (ox + 40, oy - 40). The click ends where it began and the other one keeps
// its column, so in both the horizontal difference is 0 and no slope can be formed.
void TestGeradenaufgaben::typ1OhneSteigungBleibtAlles_data()
{
    QTest::addColumn<QPoint>("nach");
    QTest::newRow("a click") << QPoint(ox + 40, oy - 40);
    QTest::newRow("straight down") << QPoint(ox + 40, oy + 40);
}

void TestGeradenaufgaben::typ1OhneSteigungBleibtAlles()
{
    QFETCH(QPoint, nach);
    Fenster w;
    TForm1& f = w.form;
    w.typ1(1, 2, 1, 1);
    w.stelle(f.atyp1);
    // From (-2 | 0) to (0 | 1). A valid line has to exist first, since the test shows that a
    // stroke without a slope leaves its values and fractions untouched.
    w.strich(QPoint(ox - 80, oy), QPoint(ox, oy - 40));  // m 0.5, b 1
    const Gleichung vorher = w.loes();
    const double m = f.koordinatensystem().m_wert(), b = f.koordinatensystem().b_wert();
    const QImage bildVorher = w.bild();

    w.strich(QPoint(ox + 40, oy - 40), nach);
    QCOMPARE(f.koordinatensystem().m_wert(), m);
    QCOMPARE(f.koordinatensystem().b_wert(), b);
    QCOMPARE(w.loes(), vorher);
    // True for the vertical row only; the click ends on the row it started from and has no segment
    // to leave behind.
    if (nach.y() != oy - 40) {
        // Not redrawn: the vertical red segment stays until the next redraw.
        QCOMPARE(w.pixel(ox + 40, oy - 13), kRot);
        QCOMPARE(w.pixel(ox + 40, oy + 30), kRot);
    } else {
        // A click covers no pixel, so the picture with the earlier green line must come back
        // unchanged.
        QCOMPARE(w.bild(), bildVorher);
    }
}

// Over axes, grid dots, labels and an earlier green line, every move puts
// back exactly what the last segment covered.
void TestGeradenaufgaben::gummibandStelltJedenPixelWiederHer()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ1(1, 2, 1, 1);
    w.stelle(f.atyp1);
    w.strich(QPoint(ox - 400, oy + 200), QPoint(ox + 400, oy - 200));  // a green line across
    const QImage vorher = w.bild();

    QWidget* bild = f.koordinatensystem().Image1;
    const QPoint start(ox - 43, oy + 17);
    QTest::mousePress(bild, Qt::LeftButton, Qt::NoModifier, start);
    // Pressing alone draws nothing; the first segment appears with the first move.
    QCOMPARE(w.bild(), vorher);
    // The waypoints cover shallow, steep and vertical segments in several directions, across the
    // axes and the green line. The last one shares its column with the start, which the red check
    // after the loop relies on.
    const QList<QPoint> weg{{ox + 300, oy - 180}, {ox + 310, oy + 5}, {ox - 420, oy - 250}, {ox, oy},
                            {ox + 120, oy - 1},   {ox - 43, oy + 240}};
    for (const QPoint& p : weg) {
        QTest::mouseMove(bild, p);
        QCOMPARE(test::strich(f).maus_x2, p.x());
        QCOMPARE(test::strich(f).maus_y2, p.y());
        // Only the segment differs from the picture under it.
        int anders = 0;
        for (int yy = 0; yy < vorher.height(); ++yy)
            for (int xx = 0; xx < vorher.width(); ++xx)
                if (w.bild().pixel(xx, yy) != vorher.pixel(xx, yy)) ++anders;
        // A segment covers as many pixels as its longer side, without one of its end points. To
        // the first waypoint the sides are 343 and 197, so exactly 343 pixels may differ. Remains
        // of the previous segment would raise the count, and a covered pixel that did not change
        // would lower it.
        const int laenge = std::max(std::abs(p.x() - start.x()), std::abs(p.y() - start.y()));
        QCOMPARE(anders, laenge);
    }
    // On white the segment shows red.
    QCOMPARE(w.pixel(ox - 43, oy + 100), kRot);
    // Back on the start point the segment has no length, so the picture must equal the one from
    // before the press although the button is still down.
    QTest::mouseMove(bild, start);
    QCOMPARE(w.bild(), vorher);
}

// Dragging off the window to far-off positions overflows nothing and draws
// only what falls inside the image.
void TestGeradenaufgaben::strichWeitAusserhalb()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ1(1, 2, 1, 1);
    w.stelle(f.atyp1);
    QWidget* bild = f.koordinatensystem().Image1;
    QTest::mousePress(bild, Qt::LeftButton, Qt::NoModifier, QPoint(ox, oy));
    QTest::mouseMove(bild, QPoint(-20000, 30000));
    // Both coordinates of the end lie far outside the image, yet the part of the segment near the
    // origin still has to appear.
    QVERIFY(anzahl(w.bild(), kRot) > 0);
    QTest::mouseMove(bild, QPoint(30000, -20000));
    QTest::mouseRelease(bild, Qt::LeftButton, Qt::NoModifier, QPoint(30000, -20000));
    QVERIFY(std::isfinite(f.koordinatensystem().m_wert()) && std::isfinite(f.koordinatensystem().b_wert()));
    // From (450, 260) to (30000, -20000) is 29550 to the right and 20260 up. Both units are 40 and
    // cancel out. The fraction below is the same quotient reduced by 10, with the zero intercept
    // as 0/100.
    QCOMPARE(f.koordinatensystem().m_wert(), 20260.0 / 29550.0);
    QCOMPARE(w.loes(), (Gleichung{2026, 2955, 0, 100}));
    QCOMPARE(anzahl(w.bild(), kRot), 0);
    QCOMPARE(w.pixel(ox, oy), kGruen);
}

void TestGeradenaufgaben::typ1Urteile_data()
{
    QTest::addColumn<QPoint>("nach");  // stroke from the origin; given m = 1/2, b = 0
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("farbe");

    QTest::newRow("0.525: right") << QPoint(ox + 200, oy - 105) << "  Das ist richtig !  " << kLime;
    QTest::newRow("0.55: a little inexact")
        << QPoint(ox + 200, oy - 110) << " Die Gerade ist etwas ungenau gezeichnet. " << kFuchsia;
    QTest::newRow("0.7: very inexact")
        << QPoint(ox + 200, oy - 140) << " Die Gerade ist sehr ungenau gezeichnet. " << kFuchsia;
    QTest::newRow("0.75: exactly 0.25 off is wrong")
        << QPoint(ox + 200, oy - 150) << " Die Gerade ist falsch. " << kRot;
}

void TestGeradenaufgaben::typ1Urteile()
{
    QFETCH(QPoint, nach);
    QFETCH(QString, text);
    QFETCH(QColor, farbe);

    Fenster w;
    TForm1& f = w.form;
    w.typ1(1, 2, 0, 1);
    w.stelle(f.atyp1);
    w.strich(QPoint(ox, oy), nach);
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), text);
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), farbe);
    QCOMPARE(f.aufgabenpanel().aufgabe->x(),
             (f.aufgabenpanel().uebPanel->width() - f.aufgabenpanel().aufgabe->width()) / 2);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), QString());
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QString());
    // The background colour decides which buttons are expected. An inexact line is treated like a
    // wrong one here: it offers another try and the solution, but no new task.
    const bool richtig = farbe == kLime;
    const QStringList knoepfe =
        richtig ? QStringList{"neue Aufgabe", "Ende"} : QStringList{"neuer Versuch", "Lösung zeigen"};
    QCOMPARE(w.knoepfe(), knoepfe);

    // After any verdict the plot takes no more drawing.
    QVERIFY(!test::strich(f).zeichnen_an);
    const QImage vorher = w.bild();
    const double m = f.koordinatensystem().m_wert();
    // If it were accepted, this stroke would set the slope to 2 and redraw the line, so both
    // comparisons below would fail.
    w.strich(QPoint(ox - 100, oy), QPoint(ox, oy - 200));
    QCOMPARE(w.bild(), vorher);
    QCOMPARE(f.koordinatensystem().m_wert(), m);
}

// "überprüfen" without a completed drawing never judges a line that an
// earlier task, the learning sequence or a shown solution left behind.
void TestGeradenaufgaben::typ1OhneZeichnungKeinAltesErgebnis_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::newRow("learning sequence") << "lernsequenz";
    QTest::newRow("solution of an earlier task") << "loesung";
    QTest::newRow("drawing of an earlier task") << "zeichnung";
    QTest::newRow("drawing before neuer Versuch") << "versuch";
}

// Three of the rows leave m_wert at 0.5, which is the slope of the equation posed afterwards. If
// the check used that leftover value the verdict would be "right"; with nothing drawn it has to be
// "wrong". The retry row leaves 0.55, which would come out as inexact.
void TestGeradenaufgaben::typ1OhneZeichnungKeinAltesErgebnis()
{
    QFETCH(QString, vorher);
    Fenster w;
    TForm1& f = w.form;
    if (vorher == "lernsequenz") {
        f.Lernsequenz1->trigger();
        test::tippe(f.lernsequenz().Zaehler, "1");
        test::tippe(f.lernsequenz().Nenner, "2");
        QCOMPARE(f.koordinatensystem().m_wert(), 0.5);
    } else if (vorher == "loesung") {
        w.typ1(1, 2, 0, 1);
        w.stelle(f.atyp1);
        // Checking without a drawing gives the verdict "wrong", and that verdict is what brings up
        // the solution button needed next.
        w.klick(f.aufgabenpanel().PruefTaste);
        w.klick(f.aufgabenpanel().loesung);
        QCOMPARE(f.koordinatensystem().m_wert(), 0.5);
        // Ends the first task so that the same kind can be posed again from the menu below.
        w.klick(f.aufgabenpanel().ende);
    } else if (vorher == "zeichnung") {
        w.typ1(1, 2, 0, 1);
        w.stelle(f.atyp1);
        w.strich(QPoint(ox, oy), QPoint(ox + 80, oy - 40));
        QCOMPARE(f.koordinatensystem().m_wert(), 0.5);
        w.klick(f.aufgabenpanel().PruefTaste);
        w.klick(f.aufgabenpanel().ende);
    }
    if (vorher == "versuch") {
        // A little inexact; after "neuer Versuch" the plot is empty again.
        w.typ1(1, 2, 0, 1);
        w.stelle(f.atyp1);
        w.strich(QPoint(ox, oy), QPoint(ox + 200, oy - 110));
        w.klick(f.aufgabenpanel().PruefTaste);
        QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kFuchsia);
        w.klick(f.aufgabenpanel().n_versuch);
        QVERIFY(test::strich(f).zeichnen_an);
    } else {
        // The same equation again; the learner clicks without drawing.
        w.typ1(1, 2, 0, 1);
        w.stelle(f.atyp1);
    }
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), QStringLiteral(" Die Gerade ist falsch. "));
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kRot);
    QVERIFY(!test::strich(f).zeichnen_an);
}

// Walks one window through the whole cycle: wrong, new try, wrong again, solution, new task,
// right, end. The steps build on each other, since each button clicked is one that the verdict or
// solution before it has put on show.
void TestGeradenaufgaben::typ1WegDurchDieAufgabe()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ1(-1, 2, 1, 1);
    w.stelle(f.atyp1);
    // From (0 | 0) to (2 | 2): slope 1 instead of -1/2 and intercept 0 instead of 1, clearly
    // wrong.
    w.strich(QPoint(ox, oy), QPoint(ox + 80, oy - 80));
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kRot);

    // neuer Versuch: the bare coordinate system, the same equation, drawing on.
    w.klick(f.aufgabenpanel().n_versuch);
    QCOMPARE(anzahl(w.bild(), kGruen), 0);
    QCOMPARE(w.pixel(ox, oy - 1), QColor(Qt::black));
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("-1"));
    QVERIFY(f.lernsequenz().Zaehler->isReadOnly());
    QCOMPARE(f.aufgabenpanel().aufgabe->text(),
             QStringLiteral("Wie sieht die Gerade zu dieser Gleichung aus ?"));
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kSilber);
    QCOMPARE(f.aufgabenpanel().aufgabe->x(), 8);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), QStringLiteral("Zeichnen Sie die Gerade ein und"));
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QStringLiteral("klicken Sie auf  \"überprüfen\"."));
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
    // The stroke runs from (0 | -1) to (2 | 0), so the slope is 0.5 where -0.5 is asked for.
    w.strich(QPoint(ox, oy + 40), QPoint(ox + 80, oy));  // still wrong: b = -1
    QCOMPARE(f.koordinatensystem().b_wert(), -1.0);
    w.klick(f.aufgabenpanel().PruefTaste);

    // Lösung zeigen: the given line in green, the text on yellow.
    w.klick(f.aufgabenpanel().loesung);
    QCOMPARE(f.koordinatensystem().m_wert(), -0.5);
    QCOMPARE(f.koordinatensystem().b_wert(), 1.0);
    // The given line y = -x/2 + 1 passes through (0 | 1) and (2 | 0), the two pixels checked here.
    QCOMPARE(w.pixel(ox, oy - 40), kGruen);
    QCOMPARE(w.pixel(ox + 80, oy), kGruen);
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), QStringLiteral(" Die richtige Gerade ist oben gezeichnet. "));
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kGelb);
    QCOMPARE(f.aufgabenpanel().aufgabe->x(),
             (f.aufgabenpanel().uebPanel->width() - f.aufgabenpanel().aufgabe->width()) / 2);
    QVERIFY(!test::strich(f).zeichnen_an);
    QVERIFY(f.lernsequenz().Zaehler->isReadOnly());
    QCOMPARE(w.knoepfe(), (QStringList{"neue Aufgabe", "Ende"}));

    // neue Aufgabe: the same kind again, a new equation.
    w.typ1(2, 1, -1, 2);
    w.klick(f.aufgabenpanel().weiter);
    QCOMPARE(test::gaben(f).aufgabentyp, '1');
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("2"));
    QCOMPARE(f.lernsequenz().b_wert_nenner->text(), QStringLiteral("2"));
    QVERIFY(test::strich(f).zeichnen_an);
    QCOMPARE(anzahl(w.bild(), kGruen), 0);
    // From (0 | -0.5) to (1 | 1.5), which is exactly the new equation with m = 2 and b = -1/2.
    w.strich(QPoint(ox, oy + 20), QPoint(ox + 40, oy - 60));
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kLime);

    w.klick(f.aufgabenpanel().ende);
    QVERIFY(!f.aufgabenpanel().uebPanel->isVisible() && !f.lernsequenz().Panel1->isVisible() &&
            !f.koordinatensystem().zhgr->isVisible());
    for (QAction* a : f.menuBar()->actions()) QVERIFY(a->isEnabled());
    // The next learning sequence takes no strokes either.
    f.Lernsequenz1->trigger();
    const QImage vorher = w.bild();
    w.strich(QPoint(ox - 100, oy), QPoint(ox, oy - 200));
    QCOMPARE(w.bild(), vorher);
}

// Posed within a test, the same kind asks for "Bewerten" instead of "überprüfen", both in the
// third line of text and on the button.
void TestGeradenaufgaben::typ1Testmodus()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ1(-3, 4, 1, 2);
    w.testaufgabe('1');
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QStringLiteral("klicken Sie auf  \"Bewerten\"."));
    QCOMPARE(w.knoepfe(), QStringList{"Bewerten"});
}

void TestGeradenaufgaben::typ7Ansicht()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    f.Steigungsdreieck->setChecked(true);
    w.typ7(-2, 3, 5, 2);
    w.stelle(f.atyp7);
    QCOMPARE(test::gaben(f).aufgabentyp, '7');
    QCOMPARE(f.koordinatensystem().m_wert(), -2.0 / 3.0);
    QCOMPARE(f.koordinatensystem().b_wert(), 2.5);
    QCOMPARE(w.loes(), (Gleichung{-2, 3, 5, 2}));
    // The line through (0 | 2.5) and (3 | 0.5), no slope triangle.
    QCOMPARE(w.pixel(ox, oy - 100), kGruen);
    QCOMPARE(w.pixel(ox + 120, oy - 20), kGruen);
    // Blue is the colour to look for if a slope triangle had been drawn along with the line.
    QCOMPARE(anzahl(w.bild(), QColor(0, 0, 255)), 0);
    QVERIFY(!f.Steigungsdreieck->isChecked() && !f.Steigungsdreieck->isEnabled());
    // The denominators start at 0 too, so the learner has to fill them in before the entry can be
    // judged.
    for (ui::SpinEdit* s : f.lernsequenz().gleichungsfelder()) {
        QCOMPARE(s->text(), QStringLiteral("0"));
        QVERIFY(!s->isReadOnly());
    }
    QVERIFY(!test::strich(f).zeichnen_an);
    QVERIFY(f.lernsequenz().Zaehler->hasFocus());
    QCOMPARE(f.aufgabenpanel().aufgabe->text(),
             QStringLiteral("Wie lautet die Gleichung der obigen Geraden ?"));
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(),
             QStringLiteral("Tragen Sie die entsprechenden Werte links ein und klicken"));
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QStringLiteral("Sie auf  \"überprüfen\"."));
    QCOMPARE(f.lernsequenz().Panel1->width(), f.koordinatensystem().zhgr->width() / 2);
    QCOMPARE(f.aufgabenpanel().uebPanel->x(),
             f.koordinatensystem().zhgr->x() + f.koordinatensystem().zhgr->width() / 2);
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
    for (QAction* a : f.menuBar()->actions()) QVERIFY(!a->isEnabled());

    // The plot takes no drawing, and typing redraws nothing.
    const QImage vorher = w.bild();
    w.strich(QPoint(ox - 100, oy), QPoint(ox, oy - 200));
    // In the learning sequence the same fields redraw the line as they are typed into. Here they
    // hold the learner's answer, and the line in question must stay on show.
    test::tippe(f.lernsequenz().Zaehler, "3");
    test::tippe(f.lernsequenz().Nenner, "1");
    QCOMPARE(w.bild(), vorher);
}

// Both lists run slope numerator, slope denominator, intercept numerator, intercept denominator.
// For b = 2/3 the entry 67/100 is off by about 0.003 and accepted, while 13/20 is off by about
// 0.017 and rejected. A zero slope matches whatever its denominator, so 0/-7 is right for 0/5,
// whereas 1/5 is wrong.
void TestGeradenaufgaben::typ7Pruefen_data()
{
    QTest::addColumn<QList<int>>("linie");     // the drawn line's fractions
    QTest::addColumn<QStringList>("eingabe");  // what the learner types
    QTest::addColumn<QString>("text");

    const QString richtig = "  Das ist richtig !  ";
    const QString falsch = " Die Gleichung ist falsch. ";
    QTest::newRow("67/100 for 2/3") << QList<int>{1, 2, 2, 3} << QStringList{"1", "2", "67", "100"}
                                    << richtig;
    QTest::newRow("13/20 for 2/3") << QList<int>{1, 2, 2, 3} << QStringList{"1", "2", "13", "20"} << falsch;
    QTest::newRow("0/5 slope: any zero")
        << QList<int>{0, 5, -1, 4} << QStringList{"0", "-7", "-1", "4"} << richtig;
    QTest::newRow("slope wrong") << QList<int>{0, 5, -1, 4} << QStringList{"1", "5", "-1", "4"} << falsch;
}

void TestGeradenaufgaben::typ7Pruefen()
{
    QFETCH(QList<int>, linie);
    QFETCH(QStringList, eingabe);
    QFETCH(QString, text);
    Fenster w;
    TForm1& f = w.form;
    w.typ7(linie[0], linie[1], linie[2], linie[3]);
    w.stelle(f.atyp7);
    // Makes sure that the scripted line is the one being asked for; otherwise the verdict below
    // would say nothing about the row.
    QCOMPARE(w.loes(), (Gleichung{linie[0], linie[1], linie[2], linie[3]}));
    test::tippe(f.lernsequenz().Zaehler, eingabe[0]);
    test::tippe(f.lernsequenz().Nenner, eingabe[1]);
    test::tippe(f.lernsequenz().b_wert_zaehler, eingabe[2]);
    test::tippe(f.lernsequenz().b_wert_nenner, eingabe[3]);
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), text);
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), text == "  Das ist richtig !  " ? kLime : kRot);
    // A verdict locks the entry, whether it was right or wrong.
    QVERIFY(f.lernsequenz().Zaehler->isReadOnly());
}

void TestGeradenaufgaben::typ7LoesungUndNeueAufgabe()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ7(-2, 3, 5, 2);
    w.stelle(f.atyp7);
    // A zero denominator: the message box, no verdict, the entry editable.
    test::tippe(f.lernsequenz().Zaehler, "1");
    // Just the slope's numerator has been typed and the denominators are still 0, so the check
    // stops at the message box and the task stays open.
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(w.env.meldungen.size(), size_t(1));
    QCOMPARE(w.env.meldungen[0].text, QStringLiteral("Division durch Null !"));
    QVERIFY(!f.lernsequenz().Zaehler->isReadOnly());
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});

    // With the intercept's numerator left at 0 the entry reads 1/3 and 0/1, against -2/3 and 5/2.
    // It can be judged now and is wrong.
    test::tippe(f.lernsequenz().Nenner, "3");
    test::tippe(f.lernsequenz().b_wert_nenner, "1");
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(w.knoepfe(), (QStringList{"neuer Versuch", "Lösung zeigen"}));
    w.klick(f.aufgabenpanel().n_versuch);
    QCOMPARE(f.aufgabenpanel().aufgabe->text(),
             QStringLiteral("Wie lautet die Gleichung der obigen Geraden ?"));
    // A new try keeps the learner's numbers for correcting, unlike a new task, which sets the
    // fields back to 0.
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("1"));
    QVERIFY(!f.lernsequenz().Zaehler->isReadOnly());
    // The unchanged entry is checked once more, since the new try took the solution button away.
    w.klick(f.aufgabenpanel().PruefTaste);

    const QImage vorher = w.bild();
    w.klick(f.aufgabenpanel().loesung);
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("-2"));
    QCOMPARE(f.lernsequenz().Nenner->text(), QStringLiteral("3"));
    QCOMPARE(f.lernsequenz().b_wert_zaehler->text(), QStringLiteral("5"));
    QCOMPARE(f.lernsequenz().b_wert_nenner->text(), QStringLiteral("2"));
    // The line was on show from the start, so the solution fills in the fields and leaves the plot
    // as it is.
    QCOMPARE(w.bild(), vorher);
    QCOMPARE(f.lernsequenz().Panel1->farbe(), kGelb);
    QVERIFY(f.lernsequenz().loestext->isVisible());

    w.typ7(1, 1, 0, 1);
    w.klick(f.aufgabenpanel().weiter);
    QCOMPARE(test::gaben(f).aufgabentyp, '7');
    QCOMPARE(f.lernsequenz().Panel1->farbe(), ui::buttonFarbe());
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("0"));
    // The new line is y = x, which passes through (1 | 1).
    QCOMPARE(w.pixel(ox + 40, oy - 40), kGruen);
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
}

void TestGeradenaufgaben::typ7Testmodus()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ7(1, 2, 1, 2);
    w.testaufgabe('7');
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QStringLiteral("Sie auf  \"Bewerten\"."));
    QCOMPARE(w.knoepfe(), QStringList{"Bewerten"});
}

// A kind that "überprüfen" does not judge leaves the entry as it was.
void TestGeradenaufgaben::pruefenSperrtNurMitUrteil()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    QVERIFY(!f.lernsequenz().Zaehler->isReadOnly());
    // Calls the handler directly, without a task having chosen what to judge.
    f.PruefTasteClick();  // no task posed yet
    QVERIFY(!f.lernsequenz().Zaehler->isReadOnly());
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), QString());
}

// Whatever ends the drawing while the mouse button is still held ends the
// drag: the segment goes, no later move draws, and after the release the
// plot is exactly a clean redraw of what the task shows.
void TestGeradenaufgaben::tasteBeiGehaltenerMaus_data()
{
    QTest::addColumn<QString>("tasten");  // pressed between the two moves, in order
    QTest::addColumn<bool>("klausur");
    QTest::addColumn<bool>("vorherRichtig");  // a right line drawn before the drag
    QTest::addColumn<bool>("gerade");         // the plot shows m_wert, b_wert; else bare axes

    QTest::newRow("überprüfen by Space") << "space:pruef" << false << false << false;
    QTest::newRow("überprüfen by Enter") << "enter" << false << false << false;
    QTest::newRow("überprüfen by Enter over a drawn line") << "enter" << false << true << true;
    QTest::newRow("a second button starts anew, then Enter") << "rechts enter" << false << false << false;
    QTest::newRow("Lösung zeigen") << "enter space:loesung" << false << false << true;
    QTest::newRow("neuer Versuch") << "enter space:versuch" << false << false << false;
    QTest::newRow("neue Aufgabe") << "enter space:weiter" << false << true << false;
    QTest::newRow("Ende") << "enter space:ende" << false << true << true;
    QTest::newRow("Bewerten") << "enter" << true << false << false;
    QTest::newRow("the test's feedback time ends") << "enter timer1" << true << false << false;
}

void TestGeradenaufgaben::tasteBeiGehaltenerMaus()
{
    QFETCH(QString, tasten);
    QFETCH(bool, klausur);
    QFETCH(bool, vorherRichtig);
    QFETCH(bool, gerade);

    Fenster w;
    TForm1& f = w.form;
    if (klausur) {
        // The kinds have to be queued ahead of the equation, as the test draws its order of tasks
        // before it poses the first one.
        for (int k : {0, 1, 2, 3}) w.env.zufall_.folge.push_back(k);  // kinds 4, 5, 6, 7 in order
        w.typ1(1, 2, 0, 1);
        f.Lernerfolgskontrolle1->trigger();
        w.klick(f.einfuehrung().lernerf_kontrolle);
    } else {
        w.typ1(1, 2, 0, 1);
        w.stelle(f.atyp1);
    }
    QCOMPARE(test::gaben(f).aufgabentyp, '1');
    if (vorherRichtig) w.strich(QPoint(ox, oy), QPoint(ox + 80, oy - 40));
    // Queued now because the click that asks for it comes in the middle of the drag. The equation
    // differs from the first one, so the two tasks cannot be confused.
    w.typ1(-1, 1, 1, 1);  // the next task, where one comes

    // A 200-pixel segment on white, then the key, then a longer one.
    QWidget* bild = f.koordinatensystem().Image1;
    // The segment runs level, ten pixels above the horizontal axis. The line that some rows draw
    // beforehand crosses that height at ox + 20, left of where the segment starts, so the two do
    // not overlap.
    QTest::mousePress(bild, Qt::LeftButton, Qt::NoModifier, QPoint(ox + 30, oy - 10));
    QTest::mouseMove(bild, QPoint(ox + 230, oy - 10));
    QVERIFY(anzahl(w.bild(), kRot) > 0);
    for (const QString& t : tasten.split(' ')) {
        if (t == "enter") QTest::keyClick(f.lernsequenz().Zaehler, Qt::Key_Return);
        if (t == "rechts") {
            // The left button is still down here. This press starts a new segment at another
            // place, and the one from the first press has to vanish as well.
            QTest::mousePress(bild, Qt::RightButton, Qt::NoModifier, QPoint(ox - 200, oy + 100));
            QTest::mouseMove(bild, QPoint(ox - 100, oy + 130));
        }
        if (t == "timer1") w.env.zeitgeberListe.at(0)->ticken();
        // The tokens handled above match none of these cases and yield a null pointer, which skips
        // the key press below.
        QPushButton* k = t == "space:pruef"     ? f.aufgabenpanel().PruefTaste
                         : t == "space:loesung" ? f.aufgabenpanel().loesung
                         : t == "space:versuch" ? f.aufgabenpanel().n_versuch
                         : t == "space:weiter"  ? f.aufgabenpanel().weiter
                         : t == "space:ende"    ? f.aufgabenpanel().ende
                                                : nullptr;
        if (k) {
            QVERIFY2(k->isVisible(), qPrintable(t));
            QTest::keyClick(k, Qt::Key_Space);
        }
    }
    // The move goes 47 pixels beyond the earlier end. An old segment left standing, or a new one
    // drawn by this move, would both show up in the pixel count below.
    QTest::mouseMove(bild, QPoint(ox + 277, oy - 10));
    if (tasten.contains("rechts"))
        QTest::mouseRelease(bild, Qt::RightButton, Qt::NoModifier, QPoint(ox + 277, oy - 10));
    QTest::mouseRelease(bild, Qt::LeftButton, Qt::NoModifier, QPoint(ox + 277, oy - 10));
    QVERIFY(!test::strich(f).maus_unten);
    // The pen must be back in plain copy mode, the state in which later drawing simply replaces
    // what is under it.
    QCOMPARE(f.koordinatensystem().Image1->leinwand().stiftModus, ui::Leinwand::StiftModus::Kopie);

    // The reference picture is drawn on a canvas of its own with the window's current geometry.
    // Where a line is expected it uses the m and b the window now holds, so the row for the
    // solution compares against the solution's line without naming its numbers.
    ui::Leinwand sauber(w.bild().width(), w.bild().height());
    if (gerade) {
        plot::GeradeDaten d;
        d.m_wert = f.koordinatensystem().m_wert();
        d.b_wert = f.koordinatensystem().b_wert();
        plot::GeradeZeichnen(sauber, f.geometrie(), d);
    } else {
        plot::BildLoeschen(sauber);
        plot::AchsenZeichnen(sauber, f.geometrie(), true);
    }
    int anders = 0;
    for (int yy = 0; yy < sauber.hoehe(); ++yy)
        for (int xx = 0; xx < sauber.breite(); ++xx)
            if (w.bild().pixel(xx, yy) != sauber.bild().pixel(xx, yy)) ++anders;
    // The count of red pixels in the message tells a forgotten segment from some other difference.
    QVERIFY2(anders == 0, qPrintable(QStringLiteral("%1 pixels differ from a clean redraw, %2 of them red")
                                         .arg(anders)
                                         .arg(anzahl(w.bild(), kRot))));
}

void TestGeradenaufgaben::urteilAnSeinemPlatz_data()
{
    QTest::addColumn<QSize>("schirm");
    QTest::addRow("640x480") << QSize(640, 480);
    QTest::addRow("800x600") << QSize(800, 600);
    QTest::addRow("1280x1024") << QSize(1280, 1024);
}

// In the small window the question's lines flow from the panel's top; the
// verdict that follows them stands where the task puts its first line,
// centred, and not where the question flowed to.
void TestGeradenaufgaben::urteilAnSeinemPlatz()
{
    QFETCH(QSize, schirm);
    // Uses the base window because the screen size has to be passed in. No equation is scripted:
    // with nothing drawn the verdict is "wrong" whichever equation comes up.
    test::AufgabenFenster w(schirm);
    TForm1& f = w.form;
    w.stelle(f.atyp1);
    w.klick(f.aufgabenpanel().PruefTaste);
    const ui::Label* urteil = f.aufgabenpanel().aufgabe;
    QCOMPARE(urteil->farbe(), kRot);
    // The horizontal position follows from the label's own width, so it is only correct if the
    // label was centred after taking on the verdict's text.
    QCOMPARE(urteil->pos(), QPoint((f.aufgabenpanel().uebPanel->width() - urteil->width()) / 2, 12));
    QVERIFY(!urteil->text().contains(QLatin1Char('\n')));
}

// The class with Q_OBJECT is defined in a .cpp, so its generated .moc has to be included here
// after the class; without it the meta-object code would be missing at link time.
QAVO_TEST_MAIN(TestGeradenaufgaben)
#include "test_geradenaufgaben.moc"
