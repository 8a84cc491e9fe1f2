// The plot widget on screens that scale: it keeps its canvas at the window's
// device pixel ratio, puts each image pixel on one device pixel, and maps the
// pointer's device pixel back to the logical pixel that holds it. Run with
// QT_SCALE_FACTOR set, and on two offscreen screens of different ratios.
#include "testprogramm.h"
#include "ui/bildfeld.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

using qavo::ui::Bildfeld;
using qavo::ui::Leinwand;

namespace {

const QColor kRot(255, 0, 0);
const QColor kBlau(0, 0, 255);

// Something of each kind: fill, axis line, slanted line, text.
void zeichne(Leinwand& c)
{
    c.pinselFarbe = QColor(200, 220, 240);
    c.rechteckFuellen(3, 4, 40, 30);
    c.bewegeZu(0, 50);
    c.linieZu(120, 50);
    c.stiftFarbe = kRot;
    c.bewegeZu(5, 70);
    c.linieZu(117, 3);
    c.pinselFarbe = Qt::white;
    c.fontFarbe = kBlau;
    c.textAus(60, 20, QStringLiteral("-12"));
}

void mausEreignis(QWidget* w, QEvent::Type art, QPointF ort)
{
    QMouseEvent e(art, ort, w->mapToGlobal(ort), Qt::LeftButton,
                  art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class TestBildfeld : public QObject {
    Q_OBJECT

private slots:
    void kopiertEinsZuEins();
    void mausAufGeraetepixeln();
    void zugangInGeraetepixeln();
    void fernerZeigerBegrenzt();
    void strichAufDemSchirm();
    void bildschirmwechsel();
    void vorDemZeigenGezeichnet();
};

// The window grabbed at device resolution shows the canvas image pixel for
// pixel where the widget stands, also when its corner falls between device
// pixels.
void TestBildfeld::kopiertEinsZuEins()
{
    QWidget fenster;
    fenster.resize(200, 120);
    auto* feld = new Bildfeld(121, 77, &fenster);
    feld->move(23, 17);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const qreal r = fenster.devicePixelRatioF();
    QCOMPARE(feld->leinwand().verhaeltnis(), r);
    zeichne(feld->leinwand());
    const QImage bild = feld->leinwand().bild();
    QCOMPARE(bild.size(), QSize(int(std::floor(121 * r + 0.5)), int(std::floor(77 * r + 0.5))));

    const QImage schirm = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(schirm.devicePixelRatio(), r);
    const QPoint ecke(int(std::floor(23 * r + 0.5)), int(std::floor(17 * r + 0.5)));
    // Where the widget's edges fall between device pixels, its last device
    // column or row may lie beyond what Qt lets it paint.
    const int breite = std::min(bild.width(), int(std::floor((23 + 121) * r + 0.5)) - ecke.x());
    const int hoehe = std::min(bild.height(), int(std::floor((17 + 77) * r + 0.5)) - ecke.y());
    QVERIFY(breite >= bild.width() - 1 && hoehe >= bild.height() - 1);
    for (int j = 0; j < hoehe; ++j)
        for (int i = 0; i < breite; ++i)
            if (schirm.pixel(ecke.x() + i, ecke.y() + j) != bild.pixel(i, j))
                QFAIL(qPrintable(QStringLiteral("device pixel %1/%2").arg(i).arg(j)));
}

// Each device pixel under the pointer reports the logical pixel that holds
// it; the dragged segment starts and follows at the pointer's own device
// pixels, and taken back leaves the picture as it was.
void TestBildfeld::mausAufGeraetepixeln()
{
    QWidget fenster;
    fenster.resize(200, 120);
    auto* feld = new Bildfeld(121, 77, &fenster);
    feld->move(24, 16);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const qreal r = feld->devicePixelRatioF();
    Leinwand& c = feld->leinwand();
    zeichne(c);
    const QImage vorher = c.bild().copy();

    QPoint gemeldet;
    bool gedrueckt = false;
    connect(feld, &Bildfeld::mausRunter, this, [&](Qt::MouseButton, int x, int y) {
        gemeldet = QPoint(x, y);
        gedrueckt = true;
        feld->strichAnfangen(x, y, kRot.rgb());
    });
    connect(feld, &Bildfeld::mausBewegt, this, [&](int x, int y) {
        gemeldet = QPoint(x, y);
        if (gedrueckt) feld->strichZiehen(x, y);
    });
    const auto schirm = [&] { return feld->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto geraetePixel = [&](QPointF fein) {
        return QPoint(int(std::floor(fein.x() * r + 0.5)), int(std::floor(fein.y() * r + 0.5)));
    };
    // The widget's corner is on a device pixel here: device pixel i is at i / r.
    QCOMPARE(std::floor(24 * r), 24 * r);
    for (int i = 0; i < 60; ++i) {
        mausEreignis(feld, QEvent::MouseMove, QPointF(i / r, (i + 7) / r));
        QCOMPARE(gemeldet, QPoint(int(c.logisch(i)), int(c.logisch(i + 7))));
        QVERIFY(std::floor(gemeldet.x() * r + 0.5) <= i && i < std::floor((gemeldet.x() + 1) * r + 0.5));
    }

    const QPoint druck(41, 35);  // device pixels
    mausEreignis(feld, QEvent::MouseButtonPress, QPointF(druck) / r);
    mausEreignis(feld, QEvent::MouseMove, QPointF(200, 60) / r);
    QVERIFY(feld->strich());
    QCOMPARE(geraetePixel(feld->strich()->p1()), druck);
    QCOMPARE(geraetePixel(feld->strich()->p2()), QPoint(200, 60));
    // Shown over the picture, starting on the pressed device pixel; the
    // canvas never holds it.
    const QImage eins = schirm();
    QVERIFY(eins.pixel(druck) != vorher.pixel(druck));
    QCOMPARE(c.bild(), vorher);
    mausEreignis(feld, QEvent::MouseMove, QPointF(201, 61) / r);
    if (r > 1) {
        // The same logical pixel, another device pixel: the segment moved.
        QCOMPARE(gemeldet, QPoint(int(c.logisch(201)), int(c.logisch(61))));
        QCOMPARE(geraetePixel(feld->strich()->p2()), QPoint(201, 61));
        QVERIFY(schirm() != eins);
    }
    mausEreignis(feld, QEvent::MouseMove, QPointF(druck) / r);
    QCOMPARE(schirm().copy(vorher.rect()), vorher);
    QCOMPARE(c.bild(), vorher);

    // A corner between device pixels: the image starts on the device pixel
    // nearest to it, and the pointer counts from there.
    feld->move(23, 17);
    const qreal ox = 23 * r, oy = 17 * r;
    const qreal gx = std::floor(ox + 0.5), gy = std::floor(oy + 0.5);
    for (int i = 0; i < 40; ++i) {
        mausEreignis(feld, QEvent::MouseMove, QPointF((gx + i) / r - 23, (gy + i + 3) / r - 17));
        QCOMPARE(gemeldet, QPoint(int(c.logisch(i)), int(c.logisch(i + 3))));
    }
}

// An event far beyond any screen reports about the nearest position in int, on
// the far side the pointer is, and no invalid conversion on the way. The
// handler is called as it is, since Qt's own delivery converts such a
// position itself.
void TestBildfeld::fernerZeigerBegrenzt()
{
    struct Feld : Bildfeld {
        using Bildfeld::Bildfeld;
        using Bildfeld::mouseMoveEvent;
    };
    QWidget fenster;
    auto* feld = new Feld(121, 77, &fenster);
    feld->move(23, 17);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QPoint gemeldet;
    connect(feld, &Bildfeld::mausBewegt, this, [&](int x, int y) { gemeldet = QPoint(x, y); });
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        QPointF ort;
        QPoint soll;
    } faelle[] = {
        {{3e9, -5e11}, {kMax, -kMax}},
        {{-1e300, 1e300}, {-kMax, kMax}},
    };
    for (const auto& fall : faelle) {
        std::feclearexcept(FE_ALL_EXCEPT);
        QMouseEvent e(QEvent::MouseMove, fall.ort, QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        feld->mouseMoveEvent(&e);
        QVERIFY(!std::fetestexcept(FE_INVALID));
        // The corner's offset moves it by a device pixel at most.
        QVERIFY2(std::llabs(std::int64_t{gemeldet.x()} - fall.soll.x()) <= 1 &&
                     std::llabs(std::int64_t{gemeldet.y()} - fall.soll.y()) <= 1,
                 qPrintable(QStringLiteral("%1/%2").arg(gemeldet.x()).arg(gemeldet.y())));
    }
}

// What the window really shows after each move, repainted only where the
// segment was and is: the picture with the last segment over it, nothing
// left of the ones before, and the picture again once it ends.
void TestBildfeld::strichAufDemSchirm()
{
    QWidget fenster;
    fenster.resize(200, 120);
    auto* feld = new Bildfeld(121, 77, &fenster);
    feld->move(23, 17);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const qreal r = feld->devicePixelRatioF();
    zeichne(feld->leinwand());
    feld->update();
    const QPoint ecke(int(std::floor(23 * r + 0.5)), int(std::floor(17 * r + 0.5)));
    // The window's backing store, as the screen shows it, where the image
    // stands; a device pixel short where its edges fall between pixels.
    const auto schirm = [&] {
        QCoreApplication::sendPostedEvents();
        QPaintDevice* geraet = fenster.backingStore()->paintDevice();
        if (geraet->devType() != QInternal::Image) return QImage();
        const QImage ganz = static_cast<QImage*>(geraet)->convertToFormat(QImage::Format_RGB32);
        const QSize b = feld->leinwand().bild().size();
        return ganz.copy(QRect(ecke, b - QSize(1, 1)));
    };
    const auto soll = [&](std::optional<QLineF> s) {
        Leinwand c(121, 77, r);
        zeichne(c);
        if (s) {
            c.stiftFarbe = kRot;
            c.stiftModus = Leinwand::StiftModus::NichtXor;
            c.bewegeZu(s->p1());
            c.linieZu(s->p2());
        }
        return c.bild().copy(QRect(QPoint(0, 0), c.bild().size() - QSize(1, 1)));
    };
    QCOMPARE(schirm(), soll(std::nullopt));
    feld->strichAnfangen(60, 40, kRot.rgb());
    for (const QPoint& p : {QPoint(110, 5), QPoint(3, 70), QPoint(61, 75), QPoint(100, 41), QPoint(-400, 900),
                            QPoint(118, 38)}) {
        feld->strichZiehen(p.x(), p.y());
        QVERIFY(feld->strich());
        QVERIFY2(schirm() == soll(feld->strich()), qPrintable(QStringLiteral("%1/%2").arg(p.x()).arg(p.y())));
    }
    feld->strichWegnehmen();
    QVERIFY(!feld->strich());
    QCOMPARE(schirm(), soll(std::nullopt));
}

// Assistive tools get the plot's extents in device pixels, where it stands
// on the screen, with its name, role and description as before.
void TestBildfeld::zugangInGeraetepixeln()
{
    QWidget fenster;
    fenster.resize(200, 120);
    auto* feld = new Bildfeld(121, 77, &fenster);
    feld->move(24, 16);
    feld->setAccessibleName(QStringLiteral("Koordinatensystem"));
    feld->setAccessibleDescription(QStringLiteral("leer"));
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const qreal r = feld->devicePixelRatioF();
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::Client);
    QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Koordinatensystem"));
    QCOMPARE(zugang->text(QAccessible::Description), QStringLiteral("leer"));
    const QPointF logisch = feld->mapToGlobal(QPoint(0, 0));
    const QPointF ursprung = feld->screen()->geometry().topLeft();
    const QPointF ecke = ursprung + (logisch - ursprung) * r;
    const QPointF ende = ecke + QPointF(121, 77) * r;  // the corners rounded, where they fall between pixels
    QCOMPARE(zugang->rect(), QRect(ecke.toPoint(), ende.toPoint() - QPoint(1, 1)));
    if (r == 2) QCOMPARE(zugang->rect().size(), QSize(242, 154));
    feld->hide();
    QCOMPARE(zugang->rect(), QRect());
}

// Moved onto a screen of another ratio, the widget takes its canvas there:
// from ratio 1 scaled, until drawn anew; from 2 drawn anew, the same
// picture as one drawn on that screen from the start.
void TestBildfeld::bildschirmwechsel()
{
    const QList<QScreen*> schirme = QGuiApplication::screens();
    QCOMPARE(schirme.size(), 2);
    QCOMPARE(schirme[0]->devicePixelRatio(), 1.0);
    QCOMPARE(schirme[1]->devicePixelRatio(), 2.0);

    QWidget fenster;
    fenster.resize(200, 120);
    auto* feld = new Bildfeld(121, 77, &fenster);
    fenster.move(schirme[0]->geometry().topLeft() + QPoint(50, 50));
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(fenster.windowHandle()->screen(), schirme[0]);
    zeichne(feld->leinwand());
    QCOMPARE(feld->leinwand().verhaeltnis(), 1.0);

    const QImage eins = feld->leinwand().bild().copy();

    fenster.move(schirme[1]->geometry().topLeft() + QPoint(50, 50));
    QTRY_COMPARE(fenster.windowHandle()->screen(), schirme[1]);
    QTRY_COMPARE(feld->leinwand().verhaeltnis(), 2.0);
    // Nothing was recorded at 1: the picture shows scaled until it is drawn
    // anew there.
    QImage skaliert = eins.scaled(242, 154);
    skaliert.setDevicePixelRatio(2.0);
    QCOMPARE(feld->leinwand().bild(), skaliert);
    feld->leinwand().pinselFarbe = Qt::white;
    feld->leinwand().stiftFarbe = Qt::black;
    feld->leinwand().rechteckFuellen(0, 0, 121, 77);
    zeichne(feld->leinwand());
    Leinwand dort(121, 77, 2.0);
    zeichne(dort);
    QCOMPARE(feld->leinwand().bild(), dort.bild());

    fenster.move(schirme[0]->geometry().topLeft() + QPoint(60, 60));
    QTRY_COMPARE(feld->leinwand().verhaeltnis(), 1.0);
    Leinwand hier(121, 77);
    hier.rechteckFuellen(0, 0, 121, 77);
    zeichne(hier);
    QCOMPARE(feld->leinwand().bild(), hier.bild());
}

// Drawn before it is first shown, while its ratio is a guess, the widget
// draws its canvas anew on the screen it then shows on.
void TestBildfeld::vorDemZeigenGezeichnet()
{
    const QList<QScreen*> schirme = QGuiApplication::screens();
    QCOMPARE(schirme.size(), 2);
    QWidget fenster;
    fenster.resize(200, 120);
    auto* feld = new Bildfeld(121, 77, &fenster);
    QCOMPARE(feld->leinwand().verhaeltnis(), 1.0);
    zeichne(feld->leinwand());
    fenster.move(schirme[1]->geometry().topLeft() + QPoint(50, 50));
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTRY_COMPARE(feld->leinwand().verhaeltnis(), 2.0);
    Leinwand dort(121, 77, 2.0);
    zeichne(dort);
    QCOMPARE(feld->leinwand().bild(), dort.bild());
}

QAVO_TEST_MAIN(TestBildfeld)
#include "test_bildfeld.moc"
