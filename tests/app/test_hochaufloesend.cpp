// Drawing the line of an equation (kind 1) on a screen that scales by 2, run
// with QT_SCALE_FACTOR=2: the pointer's device pixel maps to the logical
// pixel that holds it, so a stroke gives the fractions the same stroke gives
// at ratio 1, while the red segment follows the pointer's device pixels.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "aufgabenfenster.h"
#include "model/bruch.h"
#include "schirmbild.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"

#include <QMouseEvent>
#include <QtTest>

using namespace qavo;

namespace {

constexpr int ox = 450;
constexpr int oy = 260;

void maus(QWidget* w, QEvent::Type art, QPointF ort)
{
    QMouseEvent e(art, ort, w->mapToGlobal(ort), Qt::LeftButton,
                  art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct Fenster : test::AufgabenFenster {
    Fenster()
    {
        y(1);
        x(2);
        y(1);
        von(1, -2);
        stelle(form.atyp1);
    }
    Gleichung loes() const
    {
        return {test::gaben(form).loes_m_zaehler, test::gaben(form).loes_m_nenner,
                test::gaben(form).loes_b_zaehler, test::gaben(form).loes_b_nenner};
    }
    // What the plot shows: its picture with the dragged segment over it.
    const QImage& bild() const { return schirm.von(*form.koordinatensystem().Image1); }
    test::Schirmbild schirm;
};

}  // namespace

Q_DECLARE_METATYPE(qavo::Gleichung)

class TestHochaufloesend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void strichWieBeiEins_data();
    void strichWieBeiEins();
    void gummibandFolgtDemZeiger();
};

void TestHochaufloesend::initTestCase()
{
    Fenster w;
    QCOMPARE(w.form.koordinatensystem().Image1->devicePixelRatioF(), 2.0);
    QCOMPARE(w.form.koordinatensystem().Image1->leinwand().verhaeltnis(), 2.0);
    QCOMPARE(w.bild().size(), QSize(1802, 1042));
}

void TestHochaufloesend::strichWieBeiEins_data()
{
    QTest::addColumn<QPoint>("von");
    QTest::addColumn<QPoint>("nach");
    QTest::addColumn<QPoint>("versatz");  // device pixels within the logical pixel: 0 or 1
    QTest::addColumn<Gleichung>("bruch");

    for (int v : {0, 1}) {
        const QPoint d(v, 1 - v);
        const QString n = QStringLiteral(" +%1").arg(v);
        QTest::newRow(qPrintable("origin to (2 | 1)" + n))
            << QPoint(ox, oy) << QPoint(ox + 80, oy - 40) << d << Gleichung{1, 2, 0, 100};
        QTest::newRow(qPrintable("right to left" + n))
            << QPoint(ox + 80, oy - 40) << QPoint(ox, oy) << d << Gleichung{1, 2, 0, 100};
        QTest::newRow(qPrintable("on the y-axis 5 px up" + n))
            << QPoint(ox, oy - 5) << QPoint(ox + 120, oy - 5) << d << Gleichung{0, 4800, 3, 25};
        QTest::newRow(qPrintable("slanted" + n))
            << QPoint(ox - 37, oy + 11) << QPoint(ox + 201, oy - 93) << d << Gleichung{};
    }
}

// Events at device pixels give the fractions of the handlers called with the
// logical pixels, as events at ratio 1 call them.
void TestHochaufloesend::strichWieBeiEins()
{
    QFETCH(QPoint, von);
    QFETCH(QPoint, nach);
    QFETCH(QPoint, versatz);
    QFETCH(Gleichung, bruch);

    Fenster w;
    QWidget* bild = w.form.koordinatensystem().Image1;
    auto geraet = [&](QPoint p) { return QPointF(2 * p + versatz) / 2.0; };
    maus(bild, QEvent::MouseButtonPress, geraet(von));
    maus(bild, QEvent::MouseMove, geraet((von + nach) / 2));
    maus(bild, QEvent::MouseMove, geraet(nach));
    maus(bild, QEvent::MouseButtonRelease, geraet(nach));
    QCOMPARE(test::strich(w.form).maus_x1, von.x());
    QCOMPARE(test::strich(w.form).maus_y1, von.y());

    Fenster eins;
    eins.form.Image1MouseDown(von.x(), von.y());
    eins.form.Image1MouseMove((von + nach).x() / 2, (von + nach).y() / 2);
    eins.form.Image1MouseMove(nach.x(), nach.y());
    eins.form.Image1MouseUp();
    QCOMPARE(w.loes(), eins.loes());
    QCOMPARE(w.form.koordinatensystem().m_wert(), eins.form.koordinatensystem().m_wert());
    QCOMPARE(w.form.koordinatensystem().b_wert(), eins.form.koordinatensystem().b_wert());
    if (bruch != Gleichung{}) QCOMPARE(w.loes(), bruch);
    // The drawn line in the plot is the same picture too.
    QCOMPARE(w.bild(), eins.bild());
}

// Over the axes, labels, dots and a green line: the segment starts at the
// pressed device pixel, moves with each device pixel of the pointer, and
// taken back leaves the picture exactly as it was.
void TestHochaufloesend::gummibandFolgtDemZeiger()
{
    Fenster w;
    QWidget* bild = w.form.koordinatensystem().Image1;
    maus(bild, QEvent::MouseButtonPress, QPointF(ox - 400, oy + 200));
    maus(bild, QEvent::MouseMove, QPointF(ox + 400, oy - 200));
    maus(bild, QEvent::MouseButtonRelease, QPointF(ox + 400, oy - 200));
    const QImage vorher = w.bild().copy();

    const QPoint druck(2 * (ox - 43) + 1, 2 * (oy + 17));  // device pixels
    maus(bild, QEvent::MouseButtonPress, QPointF(druck) / 2);
    QCOMPARE(w.bild(), vorher);
    const QList<QPoint> weg{{1500, 100}, {1501, 101}, {20, 1000}, {900, 520}, {901, 521}, {100, 1041}};
    QImage letztes = vorher;
    for (const QPoint& p : weg) {
        maus(bild, QEvent::MouseMove, QPointF(p) / 2);
        QCOMPARE(test::strich(w.form).maus_x2, p.x() / 2);
        QCOMPARE(test::strich(w.form).maus_y2, p.y() / 2);
        QVERIFY(w.bild() != letztes);
        QVERIFY(w.bild().pixel(druck) != vorher.pixel(druck));
        letztes = w.bild().copy();
    }
    maus(bild, QEvent::MouseMove, QPointF(druck) / 2);
    QCOMPARE(w.bild(), vorher);
}

QAVO_TEST_MAIN(TestHochaufloesend)
#include "test_hochaufloesend.moc"
