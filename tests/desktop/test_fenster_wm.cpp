// The main window and its boxes on a desktop with a window manager (openbox
// on Xvfb, started by xsitzung.py): outer frames and input after a modal box.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "help/info.h"
#include "testumgebung.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QPushButton>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

using namespace qavo;

namespace {

QString ausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

int zahlNach(const QString& text, const QString& marke)
{
    const QRegularExpression re(QRegularExpression::escape(marke) + QStringLiteral(":\\s*(-?\\d+)"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The outer frame of a native window as the X server and the window manager
// report it; empty while the window manager has not framed it.
QRect aussen(WId id)
{
    const QString nr = QString::number(id);
    const QString rahmen = ausgabe(QStringLiteral("xprop"), {"-id", nr, "_NET_FRAME_EXTENTS"});
    const auto m = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(rahmen);
    if (!m.hasMatch()) return {};
    const QString info = ausgabe(QStringLiteral("xwininfo"), {"-id", nr});
    const int l = m.captured(1).toInt(), r = m.captured(2).toInt(), o = m.captured(3).toInt(),
              u = m.captured(4).toInt();
    return QRect(zahlNach(info, "Absolute upper-left X") - l, zahlNach(info, "Absolute upper-left Y") - o,
                 zahlNach(info, "Width") + l + r, zahlNach(info, "Height") + o + u);
}

QString text(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Waits until the window manager has framed the window, then until its
// outer frame stands centred on the screen, and reports where it stands.
void mittigAufDemSchirm(WId id, QSize s, const char* was)
{
    QTRY_VERIFY_WITH_TIMEOUT(!aussen(id).isEmpty(), 10000);
    const QSize g = aussen(id).size();
    const QRect mitte(QPoint((s.width() - g.width()) / 2, (s.height() - g.height()) / 2), g);
    QTRY_COMPARE_WITH_TIMEOUT(text(aussen(id)), text(mitte), 10000);
    qInfo("screen %dx%d: %s outer %s", s.width(), s.height(), was, qPrintable(text(aussen(id))));
}

// The main window shown and the information box closed with "OK".
void ohneInfoBox(TForm1& f)
{
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.neutral().InfoBox->isVisible(), 10000);
    f.neutral().InfoBox->Button1->click();
    QTRY_VERIFY_WITH_TIMEOUT(!f.neutral().InfoBox->isVisible(), 10000);
}

// Real input through the X server and the window manager; the event loop runs
// while xdotool works.
void xdotool(const QStringList& argumente)
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), argumente);
    QTRY_VERIFY_WITH_TIMEOUT(x.state() == QProcess::NotRunning, 10000);
    QCOMPARE(x.exitCode(), 0);
}

struct Erwartet {
    QRect fenster;
    QSize schirm;
};

// The outer frame by screen class: centred, raised by 10 or 20 pixels.
Erwartet erwartet(QSize s)
{
    const QSize fenster = s.width() <= 799   ? QSize(621, 410)
                          : s.width() <= 999 ? QSize(789, 530)
                                             : QSize(951, 690);
    const int anhebung = s.width() <= 999 ? 10 : 20;
    return {QRect(QPoint((s.width() - fenster.width()) / 2, (s.height() - fenster.height()) / 2 - anhebung),
                  fenster),
            s};
}

}  // namespace

class TestFensterWm : public QObject {
    Q_OBJECT

private slots:
    void aussenmasseNachDemRahmen();
    void aussenmasseBeiSofortigerArbeit();
    void verschobenBleibtVerschoben();
    void ersterKlickNachDerInfoBox();
    void testdialogeMittigNachDemRahmen();
    void meldungenMittigNachDemRahmen_data();
    void meldungenMittigNachDemRahmen();
};

void TestFensterWm::aussenmasseNachDemRahmen()
{
    ui::QtUmgebung env;
    const QSize s = env.bildschirm();
    const QRect soll = erwartet(s).fenster;

    TForm1 f(env);
    f.show();
    QTRY_COMPARE_WITH_TIMEOUT(text(aussen(f.winId())), text(soll), 10000);
    qInfo("screen %dx%d: main window outer %s", s.width(), s.height(), qPrintable(text(aussen(f.winId()))));

    // The box is centred by its outer frame at its first showing too.
    mittigAufDemSchirm(f.neutral().InfoBox->winId(), s, "information box");
}

void TestFensterWm::aussenmasseBeiSofortigerArbeit()
{
    // The information box answered and a task posed the moment the window
    // shows, while the window manager is still framing it: a request it drops
    // then is made again, and the window comes to its outer size all the same.
    const QSize s = ui::QtUmgebung().bildschirm();
    const QRect soll = erwartet(s).fenster;
    for (int start = 0; start < 3; ++start) {
        test::TestUmgebung env(s);
        TForm1 f(env);
        f.show();
        env.antworte(ui::ModalErgebnis::Ok);
        f.bungsaufgaben1Click();
        f.atyp5->trigger();
        // The event loop left to itself while the frame comes: asking the X
        // server for the frame meanwhile would change the timing.
        QTest::qWait(3000);
        QTRY_COMPARE_WITH_TIMEOUT(text(aussen(f.winId())), text(soll), 10000);
    }
}

void TestFensterWm::verschobenBleibtVerschoben()
{
    ui::QtUmgebung env;
    TForm1 f(env);
    f.show();
    const QRect soll = erwartet(env.bildschirm()).fenster;
    QTRY_COMPARE_WITH_TIMEOUT(text(aussen(f.winId())), text(soll), 10000);

    // The user drags the window elsewhere; nothing may move it back.
    const QRect vorher = f.geometry();
    xdotool({"windowmove", QString::number(f.winId()), "3", "4"});
    QTRY_VERIFY_WITH_TIMEOUT(f.geometry() != vorher, 10000);
    const QRect verschoben = f.geometry();
    // A correction would be queued by the very move event just handled.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.geometry(), verschoben);
}

void TestFensterWm::ersterKlickNachDerInfoBox()
{
    ui::QtUmgebung env;
    int verloren = 0;
    int returnVerloren = 0;
    const int versuche = 12;
    for (int i = 0; i < versuche; ++i) {
        TForm1 f(env);
        f.show();
        QTRY_VERIFY_WITH_TIMEOUT(f.neutral().InfoBox->isActiveWindow(), 10000);
        // At once, as the box has the focus: were the box mapped before the
        // main window, openbox would hand the focus to the main window for a
        // moment just now, and the key could be lost.
        xdotool({"key", "Return"});
        if (!QTest::qWaitFor([&] { return !f.neutral().InfoBox->isVisible(); }, 3000)) {
            ++returnVerloren;
            xdotool({"key", "Return"});
        }
        QTRY_VERIFY_WITH_TIMEOUT(!f.neutral().InfoBox->isVisible(), 10000);
        const QRect eintrag = f.menuBar()->actionGeometry(f.Hilfe1->menuAction());
        const QPoint p = f.menuBar()->mapToGlobal(eintrag.center());
        // Tells a click that never arrived from a menu closed again at once.
        int auf = 0, zu = 0;
        QObject::connect(f.Hilfe1, &QMenu::aboutToShow, [&] { ++auf; });
        QObject::connect(f.Hilfe1, &QMenu::aboutToHide, [&] { ++zu; });
        const bool aktivVorher = f.isActiveWindow();
        xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
        if (!QTest::qWaitFor([&] { return f.Hilfe1->isVisible(); }, 3000)) {
            ++verloren;
            qWarning("try %d lost: menu shown %d, hidden %d; window active before the click %d", i, auf, zu,
                     aktivVorher);
        }
        f.Hilfe1->hide();
        QTRY_VERIFY_WITH_TIMEOUT(f.isActiveWindow(), 10000);
    }
    qInfo("first click lost in %d of %d tries, Return lost in %d", verloren, versuche, returnVerloren);
    QCOMPARE(verloren, 0);
    QCOMPARE(returnVerloren, 0);
}

// The test's two dialogs, centred by their outer frames at their first
// showing: the between-tasks dialog keeps its client size, the result
// dialog is 465 x 203 outside.
void TestFensterWm::testdialogeMittigNachDemRahmen()
{
    ui::QtUmgebung env;
    const QSize s = env.bildschirm();
    TForm1 f(env);
    ohneInfoBox(f);

    f.zwischendialogMachen();
    f.ergebnisdialogMachen();
    f.zwischendialogMachen();
    f.ergebnisdialogMachen();
    f.Form2->zeigen(3);
    mittigAufDemSchirm(f.Form2->winId(), s, "between-tasks dialog");
    QCOMPARE(f.Form2->size(), QSize(282, 107));
    f.Form2->Button1->click();

    f.Form3->zeigen(12, 52);
    const QRect mitte3(QPoint((s.width() - 465) / 2, (s.height() - 203) / 2), QSize(465, 203));
    QTRY_COMPARE_WITH_TIMEOUT(text(aussen(f.Form3->winId())), text(mitte3), 10000);
    qInfo("screen %dx%d: result dialog outer %s", s.width(), s.height(),
          qPrintable(text(aussen(f.Form3->winId()))));
    f.Form3->Button1->click();
}

namespace {

// The one dialog shown besides the program's own windows.
QDialog* fremderDialog(const TForm1& f)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d && d->isVisible() && d != f.neutral().InfoBox && d != f.Form2 && d != f.Form3) return d;
    }
    return nullptr;
}

}  // namespace

void TestFensterWm::meldungenMittigNachDemRahmen_data()
{
    QTest::addColumn<int>("fall");
    QTest::newRow("Division durch Null") << 0;
    QTest::newRow("kein Drucker: PDF?") << 1;
    QTest::newRow("Speicherort der PDF") << 2;
    QTest::newRow("Druckerschrift") << 3;
}

// Message boxes and the platform's dialogs, opened through the handlers, are
// centred on the screen by their outer frames at their first showing.
void TestFensterWm::meldungenMittigNachDemRahmen()
{
    QFETCH(int, fall);
    ui::QtUmgebung env;
    const QSize s = env.bildschirm();
    TForm1 f(env);
    ohneInfoBox(f);

    if (fall == 0) {
        f.atyp5->trigger();
        f.lernsequenz().Nenner->setzeWert(0);
        f.aufgabenpanel().PruefTaste->click();
    } else if (fall <= 2) {
        if (env.druckerVorhanden()) QSKIP("a printer is set up on this desktop");
        f.AuswertungDrucken([] {});
        if (fall == 2) {
            QTRY_VERIFY_WITH_TIMEOUT(fremderDialog(f), 10000);
            auto* frage = qobject_cast<QMessageBox*>(fremderDialog(f));
            QVERIFY(frage);
            frage->button(QMessageBox::Yes)->click();
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QFileDialog*>(fremderDialog(f)), 10000);
        }
    } else {
        f.Drucker1Click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(fremderDialog(f), 10000);
    QDialog* d = fremderDialog(f);
    mittigAufDemSchirm(d->winId(), s, d->metaObject()->className());
    d->reject();
}

QTEST_MAIN(TestFensterWm)
#include "test_fenster_wm.moc"
