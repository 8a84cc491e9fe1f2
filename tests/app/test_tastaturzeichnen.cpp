// Drawing the line of an equation by keyboard (kind 1): Tab to the plot, the
// cross-hair, real key events on the focused plot, and the same stroke drawn
// with the mouse in a second window as the measure of what must come out.
#include "ansagen.h"
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/kontrolle.h"
#include "assessment/unit2.h"
#include "aufgabenfenster.h"
#include "model/bruch.h"
#include "plot/plot.h"
#include "schirmbild.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace qavo;

namespace {

// Large class: image 901 x 521, origin (450, 260), units 40, anz_x = 11.
constexpr int ox = 450;
constexpr int oy = 260;
const QColor kBlau(0, 0, 255);

struct Fenster : test::AufgabenFenster {
    // Kind 1 with y = 1/2 x + 0; in the test, as its first task.
    explicit Fenster(bool klausur = false, QSize einheit = QSize(40, 40))
    {
        if (einheit != QSize(40, 40)) {
            // The unit sizes as a learner sets them in the learning sequence.
            form.Lernsequenz1->trigger();
            form.Einheiten->trigger();
            test::tippe(form.lernsequenz().exgr, QString::number(einheit.width()));
            test::tippe(form.lernsequenz().eygr, QString::number(einheit.height()));
        }
        if (klausur) {
            for (int k : {0, 1, 2, 3}) env.zufall_.folge.push_back(k);  // kinds 4, 5, 6, 7 in order
            eins();
            form.Lernerfolgskontrolle1->trigger();
            klick(form.einfuehrung().lernerf_kontrolle);
        } else {
            eins();
            stelle(form.atyp1);
        }
    }
    void eins()
    {
        y(1);
        x(2);
        y(0);
        von(1, -2);
    }

    // Tab from the last field of the equation, as a learner goes on from it.
    void zumBild()
    {
        form.lernsequenz().b_wert_nenner->setFocus();
        QTest::keyClick(form.lernsequenz().b_wert_nenner, Qt::Key_Tab);
    }
    // Keys on the focused plot: r l u d (Shift: R L U D), space, enter,
    // esc; "maus" passes the mouse over the plot.
    void tasten(const QString& folge)
    {
        for (const QString& t : folge.split(' ', Qt::SkipEmptyParts)) {
            QWidget* bild = form.koordinatensystem().Image1;
            if (t == "maus") {
                const QPointF p(ox - 200, oy + 150);
                QMouseEvent e(QEvent::MouseMove, p, bild->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
                const QPoint ende(test::strich(form).maus_x2, test::strich(form).maus_y2);
                QApplication::sendEvent(bild, &e);
                QCOMPARE(QPoint(test::strich(form).maus_x2, test::strich(form).maus_y2), ende);
                continue;
            }
            if (t == "minute") {
                env.zeitgeberListe.at(1)->ticken();
                continue;
            }
            const Qt::KeyboardModifiers fein =
                t.size() == 1 && t[0].isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            const QString k = t.toLower();
            const Qt::Key taste = k == "r"       ? Qt::Key_Right
                                  : k == "l"     ? Qt::Key_Left
                                  : k == "u"     ? Qt::Key_Up
                                  : k == "d"     ? Qt::Key_Down
                                  : k == "space" ? Qt::Key_Space
                                  : k == "enter" ? Qt::Key_Return
                                  : k == "esc"   ? Qt::Key_Escape
                                                 : Qt::Key_unknown;
            QVERIFY2(taste != Qt::Key_unknown, qPrintable(t));
            QVERIFY2(bild->hasFocus(), qPrintable(t));
            QTest::keyClick(bild, taste, fein);
        }
    }
    void strich(QPoint von, QPoint nach)
    {
        QWidget* bild = form.koordinatensystem().Image1;
        QTest::mousePress(bild, Qt::LeftButton, Qt::NoModifier, von);
        QTest::mouseMove(bild, (von + nach) / 2);
        QTest::mouseMove(bild, nach);
        QTest::mouseRelease(bild, Qt::LeftButton, Qt::NoModifier, nach);
    }
    const QImage& bild() const { return form.koordinatensystem().Image1->leinwand().bild(); }
    Gleichung loes() const
    {
        return {test::gaben(form).loes_m_zaehler, test::gaben(form).loes_m_nenner,
                test::gaben(form).loes_b_zaehler, test::gaben(form).loes_b_nenner};
    }
    std::optional<QPoint> kreuz() const { return form.koordinatensystem().Image1->fadenkreuz(); }
};

// Pixels that differ from a clean redraw of the line in m_wert, b_wert.
int andersAlsNeu(const Fenster& w)
{
    ui::Leinwand sauber(w.bild().width(), w.bild().height());
    plot::GeradeDaten d;
    d.m_wert = w.form.koordinatensystem().m_wert();
    d.b_wert = w.form.koordinatensystem().b_wert();
    d.beschriftung = w.form.Beschriftung->isChecked();
    plot::GeradeZeichnen(sauber, w.form.geometrie(), d);
    int anders = 0;
    for (int yy = 0; yy < sauber.hoehe(); ++yy)
        for (int xx = 0; xx < sauber.breite(); ++xx)
            if (w.bild().pixel(xx, yy) != sauber.bild().pixel(xx, yy)) ++anders;
    return anders;
}

// Each widget Tab reaches from the first field of the equation, once round.
QList<QWidget*> tabRunde(TForm1& f)
{
    QList<QWidget*> erreicht;
    f.lernsequenz().Zaehler->setFocus();
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        erreicht << QApplication::focusWidget();
    }
    return erreicht;
}

}  // namespace

class TestTastaturzeichnen : public QObject {
    Q_OBJECT

private slots:
    void strichWieMitDerMaus_data();
    void strichWieMitDerMaus();
    void gesprochen_data();
    void gesprochen();
    void fadenkreuzNurMitFokus();
    void nurSolangeGezeichnetWird();
    void testAufgabeEndetMitDemKreuz();
    void enterBewertetNurAusDerGleichung_data();
    void enterBewertetNurAusDerGleichung();
    void einheitenwechselBeiOffenemStrich_data();
    void einheitenwechselBeiOffenemStrich();
};

// Keyboard strokes as a table: each is played on the focused plot, and the
// mouse draws between the same two pixels in a second window; values,
// fractions, canvas and (in the test) protocol lines must be the mouse's.
void TestTastaturzeichnen::strichWieMitDerMaus_data()
{
    QTest::addColumn<QSize>("einheit");
    QTest::addColumn<bool>("klausur");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QPoint>("von");  // the mouse's stroke
    QTest::addColumn<QPoint>("nach");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("b");

    const QSize e40(40, 40);
    QTest::newRow("origin to (2|1) by arrows, Space")
        << e40 << false << "space r r u space" << QPoint(ox, oy) << QPoint(ox + 80, oy - 40) << 0.5 << 0.0;
    QTest::newRow("origin to (2|1) by arrows, Enter")
        << e40 << false << "enter r r u enter" << QPoint(ox, oy) << QPoint(ox + 80, oy - 40) << 0.5 << 0.0;
    QTest::newRow("right to left") << e40 << false << "r r u enter l l d d enter" << QPoint(ox + 80, oy - 40)
                                   << QPoint(ox, oy + 40) << 1.0 << -1.0;
    QTest::newRow("Shift steps a pixel")
        << e40 << false << "R R U space r r u U U space" << QPoint(ox + 2, oy - 1) << QPoint(ox + 82, oy - 43)
        << 0.525 << -0.00125;
    QTest::newRow("Escape drops the stroke, the next one counts")
        << e40 << false << "space d d esc u u u space r r space" << QPoint(ox, oy - 40)
        << QPoint(ox + 80, oy - 40) << 0.0 << 1.0;
    QTest::newRow("the mouse passing by leaves the stroke alone")
        << e40 << false << "space r maus r u space" << QPoint(ox, oy) << QPoint(ox + 80, oy - 40) << 0.5
        << 0.0;
    QTest::newRow("units 30 x 40") << QSize(30, 40) << false << "r r space r u space" << QPoint(ox + 60, oy)
                                   << QPoint(ox + 90, oy - 40) << 1.0 << -2.0;
    QTest::newRow("test, with the minute clock ticking")
        << e40 << true << "space r minute r u space" << QPoint(ox, oy) << QPoint(ox + 80, oy - 40) << 0.5
        << 0.0;
    QTest::newRow("test, a little inexact") << e40 << true << "u space r r r r r R R R R space"
                                            << QPoint(ox, oy - 40) << QPoint(ox + 204, oy - 40) << 0.0 << 1.0;
}

void TestTastaturzeichnen::strichWieMitDerMaus()
{
    QFETCH(QSize, einheit);
    QFETCH(bool, klausur);
    QFETCH(QString, tasten);
    QFETCH(QPoint, von);
    QFETCH(QPoint, nach);
    QFETCH(double, m);
    QFETCH(double, b);

    Fenster maus(klausur, einheit);
    maus.strich(von, nach);
    QCOMPARE(maus.form.koordinatensystem().m_wert(), m);
    QCOMPARE(maus.form.koordinatensystem().b_wert(), b);

    Fenster w(klausur, einheit);
    TForm1& f = w.form;
    QCOMPARE(f.geometrie().einheit_x, einheit.width());
    w.zumBild();
    QVERIFY(f.koordinatensystem().Image1->hasFocus());
    QCOMPARE(w.kreuz(), QPoint(ox, oy));
    w.tasten(tasten);
    QCOMPARE(w.kreuz(), nach);
    QCOMPARE(test::strich(f).maus_x1, von.x());
    QCOMPARE(test::strich(f).maus_y1, von.y());
    QCOMPARE(f.koordinatensystem().m_wert(), maus.form.koordinatensystem().m_wert());
    QCOMPARE(f.koordinatensystem().b_wert(), maus.form.koordinatensystem().b_wert());
    QCOMPARE(w.loes(), maus.loes());
    QVERIFY(!test::strich(f).maus_unten);
    // The canvas is the mouse's, a clean redraw, without the cross-hair.
    QCOMPARE(w.bild(), maus.bild());
    QCOMPARE(andersAlsNeu(w), 0);
    // Space and Enter stayed on the plot: nothing was judged.
    QVERIFY(test::strich(f).zeichnen_an);
    QVERIFY(f.koordinatensystem().Image1->hasFocus());

    if (klausur) {
        for (Fenster* x : {&maus, &w}) x->klick(x->form.aufgabenpanel().bewerten);
        QCOMPARE(f.auswertung().zeilen(), maus.form.auswertung().zeilen());
        QCOMPARE(f.kontrolle().ablauf().buch.punkte, maus.form.kontrolle().ablauf().buch.punkte);
        QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), maus.form.aufgabenpanel().aufgabe_z2->text());
    } else {
        for (Fenster* x : {&maus, &w}) x->klick(x->form.aufgabenpanel().PruefTaste);
        QCOMPARE(f.aufgabenpanel().aufgabe->text(), maus.form.aufgabenpanel().aufgabe->text());
    }
}

// What a screen reader is told, key by key.
void TestTastaturzeichnen::gesprochen_data()
{
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QStringList>("gesagt");

    QTest::newRow("arrows, a stroke, the end")
        << "r d space u u r enter"
        << QStringList{
               "x 1, y 0", "x 1, y minus 1", "Anfangspunkt x 1, y minus 1 gesetzt",         "x 1, y 0",
               "x 1, y 1", "x 2, y 1",       "Endpunkt x 2, y 1 gesetzt, Gerade gezeichnet"};
    QTest::newRow("pixels in hundredths")
        << "R R R L L L L"
        << QStringList{"x 0,02", "x 0,05", "x 0,08", "x 0,05", "x 0,02", "x 0", "x minus 0,02"};
    QTest::newRow("straight up: no line")
        << "space u enter"
        << QStringList{"Anfangspunkt x 0, y 0 gesetzt", "x 0, y 1",
                       "Endpunkt x 0, y 1 gesetzt, keine Gerade: gleiches x wie der Anfangspunkt"};
    QTest::newRow("Escape drops a stroke, and only a stroke")
        << "esc space esc esc" << QStringList{"Anfangspunkt x 0, y 0 gesetzt", "Anfangspunkt verworfen"};
    QTest::newRow("the edge: the step is not taken")
        << "d d d d d d d"
        << QStringList{"x 0, y minus 1", "x 0, y minus 2", "x 0, y minus 3",      "x 0, y minus 4",
                       "x 0, y minus 5", "x 0, y minus 6", "Rand, x 0, y minus 6"};
}

void TestTastaturzeichnen::gesprochen()
{
    QFETCH(QString, tasten);
    QFETCH(QStringList, gesagt);

    Fenster w;
    test::Ansagen ansagen(w.form.ansage);
    w.zumBild();
    QCOMPARE(ansagen.gesagt, QStringList{"Fadenkreuz bei x 0, y 0. Pfeiltasten bewegen es, Leertaste oder "
                                         "Eingabe setzt einen Punkt."});
    ansagen.gesagt.clear();
    w.tasten(tasten);
    // Only the y of a step along x matters in the pixels row: strip it there.
    QStringList gehoert = ansagen.gesagt;
    if (QTest::currentDataTag() == QByteArray("pixels in hundredths"))
        for (QString& t : gehoert) t.remove(QStringLiteral(", y 0"));
    QCOMPARE(gehoert, gesagt);
}

// The cross-hair stands over the plot while it has the focus, never on the
// canvas; the mouse gives the plot no focus.
void TestTastaturzeichnen::fadenkreuzNurMitFokus()
{
    Fenster w;
    TForm1& f = w.form;
    auto blau = [&](QPoint p) {
        return f.koordinatensystem().Image1->grab().toImage().pixelColor(p) == kBlau;
    };

    // A click and a stroke with the mouse: no focus, no cross-hair.
    w.strich(QPoint(ox, oy), QPoint(ox + 80, oy - 40));
    QVERIFY(!f.koordinatensystem().Image1->hasFocus());
    QVERIFY(!w.kreuz());
    QVERIFY(!blau(QPoint(ox + 10, oy)));

    w.zumBild();
    QCOMPARE(w.kreuz(), QPoint(ox, oy));
    // Arms left, right, up and down; the centre pixel free.
    for (QPoint p : {QPoint(ox - 10, oy), QPoint(ox + 10, oy), QPoint(ox, oy - 10), QPoint(ox, oy + 10)})
        QVERIFY2(blau(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(!blau(QPoint(ox, oy)));
    w.tasten("space r");
    const QImage mitBand = w.bild();
    QVERIFY(!mitBand.isNull());
    for (int xx = 0; xx < mitBand.width(); ++xx)
        for (int yy = 0; yy < mitBand.height(); ++yy) QVERIFY(mitBand.pixelColor(xx, yy) != kBlau);

    // Tab on: the cross-hair goes, the stroke stays for the way back.
    QTest::keyClick(f.koordinatensystem().Image1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.aufgabenpanel().PruefTaste);
    QVERIFY(!w.kreuz());
    QVERIFY(!blau(QPoint(ox + 40 + 10, oy)));
    QTest::keyClick(f.aufgabenpanel().PruefTaste, Qt::Key_Backtab);
    QVERIFY(f.koordinatensystem().Image1->hasFocus());
    QCOMPARE(w.kreuz(), QPoint(ox + 40, oy));
    w.tasten("r u enter");
    QCOMPARE(f.koordinatensystem().m_wert(), 0.5);

    // A mouse stroke during the keyboard's takes over, and counts.
    w.tasten("space r");
    w.strich(QPoint(ox, oy), QPoint(ox + 40, oy - 40));
    QCOMPARE(f.koordinatensystem().m_wert(), 1.0);
    QVERIFY(!test::strich(f).maus_unten);
}

// Tab reaches the plot only while a line is to be drawn; a plot that keeps
// the focus after that shows no cross-hair and takes no keys.
void TestTastaturzeichnen::nurSolangeGezeichnetWird()
{
    {
        Fenster w;
        TForm1& f = w.form;
        QVERIFY(tabRunde(f).contains(f.koordinatensystem().Image1));
        w.zumBild();
        w.tasten("r u");
        w.klick(f.aufgabenpanel().PruefTaste);
        QVERIFY(!tabRunde(f).contains(f.koordinatensystem().Image1));
        // neuer Versuch: Tab reaches the plot again, the cross-hair at the origin.
        w.klick(f.aufgabenpanel().n_versuch);
        QVERIFY(tabRunde(f).contains(f.koordinatensystem().Image1));
        w.zumBild();
        QCOMPARE(w.kreuz(), QPoint(ox, oy));
        w.klick(f.aufgabenpanel().PruefTaste);
        w.klick(f.aufgabenpanel().loesung);
        QVERIFY(!tabRunde(f).contains(f.koordinatensystem().Image1));
        w.klick(f.aufgabenpanel().ende);
        f.Lernsequenz1->trigger();
        QVERIFY(f.koordinatensystem().zhgr->isVisible());
        QVERIFY(!tabRunde(f).contains(f.koordinatensystem().Image1));
    }
    // "Bewerten" pressed by an assistive tool during a stroke: the focus
    // stays on the plot.
    Fenster w(true);
    TForm1& f = w.form;
    w.zumBild();
    w.tasten("space r r u");
    QAccessibleInterface* taste = QAccessible::queryAccessibleInterface(f.aufgabenpanel().bewerten);
    taste->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!test::strich(f).zeichnen_an);
    QVERIFY(f.koordinatensystem().Image1->hasFocus());
    QVERIFY(!w.kreuz());
    const QImage vorher = w.bild();
    const QString urteil = f.aufgabenpanel().aufgabe_z2->text();
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(f.koordinatensystem().Image1, k);
    QVERIFY(!test::strich(f).maus_unten);
    QCOMPARE(w.bild(), vorher);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), urteil);
    QVERIFY(!w.kreuz());
    // Focus that comes back brings no cross-hair either.
    f.lernsequenz().Zaehler->setFocus();
    f.koordinatensystem().Image1->setFocus();
    QVERIFY(!w.kreuz());
}

// The test's two drawing tasks by keyboard alone: Bewerten ends the
// drawing (the focus never falls on the plot), the feedback time and the
// between-tasks dialog pass, and the second task draws from the origin.
void TestTastaturzeichnen::testAufgabeEndetMitDemKreuz()
{
    Fenster w(true);
    TForm1& f = w.form;
    for (const double m : {0.5, -1.0}) {
        w.zumBild();
        QCOMPARE(w.kreuz(), QPoint(ox, oy));
        w.tasten(m > 0 ? "space r r u space" : "space r d space");
        QCOMPARE(f.koordinatensystem().m_wert(), m);
        QTest::keyClick(f.koordinatensystem().Image1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.aufgabenpanel().bewerten);
        w.eins();  // the second task's equation
        QTest::keyClick(f.aufgabenpanel().bewerten, Qt::Key_Space);
        QVERIFY(!test::strich(f).zeichnen_an);
        QVERIFY(QApplication::focusWidget() != f.koordinatensystem().Image1);
        QVERIFY(!w.kreuz());
        QVERIFY(!tabRunde(f).contains(f.koordinatensystem().Image1));
        w.env.zeitgeberListe.at(0)->ticken();
        QVERIFY(f.Form2 && f.Form2->isVisible());
        w.klick(f.Form2->Button1);
        QCOMPARE(test::gaben(f).aufgabentyp, m > 0 ? '1' : '4');
    }
    QStringList antworten;
    for (const QString& z : f.auswertung().zeilen())
        if (z.contains(QLatin1String("Zeichnen Sie"))) antworten << z;
    QCOMPARE(antworten.size(), 2);
}

void TestTastaturzeichnen::enterBewertetNurAusDerGleichung_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<bool>("bewertet");
    QTest::newRow("x unit size") << "exgr" << false;
    QTest::newRow("y unit size") << "eygr" << false;
    QTest::newRow("equation") << "b_wert_nenner" << true;
}

// In a test begun with the unit sizes shown, Enter scores the drawing task
// only from the equation's fields; in a unit-size field it confirms the size.
void TestTastaturzeichnen::enterBewertetNurAusDerGleichung()
{
    QFETCH(QString, feld);
    QFETCH(bool, bewertet);
    Fenster w(true, QSize(30, 30));
    TForm1& f = w.form;
    QVERIFY(f.aufgabenpanel().bewerten->isVisible() && f.lernsequenz().exgr->isVisible());
    ui::SpinEdit* s = feld == "exgr"   ? f.lernsequenz().exgr
                      : feld == "eygr" ? f.lernsequenz().eygr
                                       : f.lernsequenz().b_wert_nenner;
    if (!bewertet) test::tippe(s, QStringLiteral("35"));
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Return);
    QCOMPARE(!f.aufgabenpanel().bewerten->isVisible(), bewertet);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text().contains(QLatin1String("Punkten")), bewertet);
    if (!bewertet) QCOMPARE(feld == "exgr" ? f.geometrie().einheit_x : f.geometrie().einheit_y, 35);
}

void TestTastaturzeichnen::einheitenwechselBeiOffenemStrich_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("keyboard stroke, unit typed") << "tastatur";
    QTest::newRow("mouse stroke, unit by key") << "maus";
}

// A unit change while a stroke is open ends the stroke: the plot is drawn
// anew with no trace of it, and what is scored after holds no red pixel.
void TestTastaturzeichnen::einheitenwechselBeiOffenemStrich()
{
    QFETCH(QString, weg);
    Fenster w(true, QSize(30, 30));
    TForm1& f = w.form;
    // Red pixels on the screen (the picture with the segment over it) and in
    // the picture alone.
    test::Schirmbild schirm;
    const auto rotIn = [](const QImage& b) {
        int n = 0;
        for (int yy = 0; yy < b.height(); ++yy)
            for (int xx = 0; xx < b.width(); ++xx) n += b.pixelColor(xx, yy) == QColor(255, 0, 0);
        return n;
    };
    const auto rote = [&] { return rotIn(schirm.von(*f.koordinatensystem().Image1)) + rotIn(w.bild()); };
    test::Ansagen ansagen(f.ansage);
    if (weg == "tastatur") {
        w.zumBild();
        w.tasten(QStringLiteral("space r r u"));
        QVERIFY(test::strich(f).maus_unten && rote() > 0);
        f.lernsequenz().exgr->setFocus(Qt::TabFocusReason);
        ansagen.gesagt.clear();
        test::tippe(f.lernsequenz().exgr, QStringLiteral("30"));
        // The keyboard's learner hears that the stroke is gone.
        QCOMPARE(ansagen.gesagt, QStringList{"Anfangspunkt verworfen"});
    } else {
        QTest::mousePress(f.koordinatensystem().Image1, Qt::LeftButton, Qt::NoModifier, QPoint(ox, oy));
        QTest::mouseMove(f.koordinatensystem().Image1, QPoint(ox + 60, oy - 30));
        QVERIFY(test::strich(f).maus_unten && rote() > 0);
        f.lernsequenz().exgr->setFocus(Qt::TabFocusReason);
        ansagen.gesagt.clear();
        QTest::keyClick(f.lernsequenz().exgr, Qt::Key_Up);
        QCOMPARE(ansagen.gesagt, QStringList{});
    }
    QVERIFY(!test::strich(f).maus_unten);
    QCOMPARE(rote(), 0);
    QCOMPARE(andersAlsNeu(w), 0);
    if (weg == "tastatur") {
        w.zumBild();
        w.tasten(QStringLiteral("r esc"));
    } else {
        QTest::mouseMove(f.koordinatensystem().Image1, QPoint(ox + 90, oy - 60));
        QTest::mouseRelease(f.koordinatensystem().Image1, Qt::LeftButton, Qt::NoModifier,
                            QPoint(ox + 90, oy - 60));
    }
    w.klick(f.aufgabenpanel().bewerten);
    QCOMPARE(rote(), 0);
}

QAVO_TEST_MAIN(TestTastaturzeichnen)
#include "test_tastaturzeichnen.moc"
