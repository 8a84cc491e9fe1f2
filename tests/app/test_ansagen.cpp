// What a learner with keyboard and screen reader meets: what is told when a
// task, a dialog or a view opens, where the keyboard stands then, F10, and
// the window's parts as groups. Keys are pressed as the learner presses them.
#include "ansagen.h"
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "aufgabenfenster.h"
#include "model/ablesen.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace qavo;
using ui::ModalErgebnis;

namespace {

struct Fenster : test::AufgabenFenster {
    test::TestZeitgeber& timer1() { return *env.zeitgeberListe.at(0); }

    // Types a number into the field that has the keyboard, as the learner
    // does, and goes on with Tab.
    void eintippen(int zahl, bool danachTab = true)
    {
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        QTest::keyClicks(fokus, QString::number(zahl));
        if (danachTab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The open task's answer, fully right, by keys alone; a drawing by the
    // mouse, until the plot takes the keyboard.
    void richtigPerTastatur()
    {
        // The open task's own, which stays open while it is answered.
        const Aufgabengaben& gz = test::gaben(form);
        if (gz.aufgabentyp == '8') {
            if (!gz.punkt_auf_gerade) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            return;
        }
        if (gz.aufgabentyp == '1') {
            geradeZeichnen();
            form.lernsequenz().Zaehler->setFocus();
        } else {
            QCOMPARE(QApplication::focusWidget(), form.lernsequenz().Zaehler);
            eintippen(gz.loes_m_zaehler);
            eintippen(gz.loes_m_nenner);
            eintippen(gz.loes_b_zaehler);
            eintippen(gz.loes_b_nenner, false);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Tab until the keyboard is on ziel, as the learner would; false if it
    // never comes.
    bool tabBis(QWidget* ziel)
    {
        for (int i = 0; i < 20 && QApplication::focusWidget() != ziel; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == ziel;
    }
    // A dialog comes to the front, as the window system brings it; closed,
    // the main window is active again.
    void vorn(QWidget* fenster) { QApplication::setActiveWindow(fenster); }
    void dialogZu() { QApplication::setActiveWindow(&form); }
    // The keyboard stands on something the learner can see.
    bool fokusSichtbar() const
    {
        const QWidget* w = QApplication::focusWidget();
        return w && w->isVisible() && w->window() == &form;
    }
};

QString gleichung(const TForm1& f)
{
    auto bruch = [](int z, int n) {
        return n == 1 ? QString::number(z) : QStringLiteral("%1/%2").arg(z).arg(n);
    };
    const int bz = f.lernsequenz().b_wert_zaehler->wert();
    return QStringLiteral("y = %1·x %2 %3")
        .arg(bruch(f.lernsequenz().Zaehler->wert(), f.lernsequenz().Nenner->wert()), bz < 0 ? "-" : "+",
             bruch(std::abs(bz), f.lernsequenz().b_wert_nenner->wert()));
}

}  // namespace

class TestAnsagen : public QObject {
    Q_OBJECT

private slots:
    void aufgabeOeffnet_data();
    void aufgabeOeffnet();
    void altesBildGehoertNichtDazu();
    void alterSatzGehoertNichtDazu();
    void ganzerTestPerTastatur();
    void zurueckImHauptfenster_data();
    void zurueckImHauptfenster();
    void f10_data();
    void f10();
    void fensterteileSindGruppen();
};

void TestAnsagen::aufgabeOeffnet_data()
{
    QTest::addColumn<char>("typ");
    for (char t = '1'; t <= '8'; ++t) QTest::addRow("kind %c", t) << t;
}

// A task opening in practice is told as a sighted learner sees it, without
// its answer, and the keyboard stands where the answer begins: "-3" typed
// at once gives -3.
void TestAnsagen::aufgabeOeffnet()
{
    QFETCH(char, typ);
    Fenster w;
    TForm1& f = w.form;
    test::Ansagen a(f.ansage);
    w.stelle(f.aufgabeAction(typ));
    QCOMPARE(a.gesagt.size(), 1);
    const QString t = a.gesagt.first();
    const plot::Geometrie geo = f.geometrie();
    const Aufgabengaben gz = test::gaben(f);

    if (typ == '1') {
        QVERIFY2(t.startsWith(QLatin1String("Wie sieht die Gerade zu dieser Gleichung aus ? Gleichung: ") +
                              gleichung(f) +
                              QLatin1String(". Im Koordinatensystem: Koordinatenachsen ohne Gerade.")),
                 qPrintable(t));
        QVERIFY2(t.endsWith(QStringLiteral(
                     "Zeichnen Sie die Gerade ein und klicken Sie auf \"überprüfen\". Mit Tab zum "
                     "Koordinatensystem und dort mit Pfeiltasten und Leertaste zeichnen.")),
                 qPrintable(t));
    } else if (typ == '7') {
        const std::string bild = geradeAblesen(
            {gz.loes_m_zaehler, gz.loes_m_nenner, gz.loes_b_zaehler, gz.loes_b_nenner}, geo.anz_x, geo.anz_y);
        QCOMPARE(t, QStringLiteral(
                        "Wie lautet die Gleichung der obigen Geraden ? Im Koordinatensystem: %1. Tragen "
                        "Sie die entsprechenden Werte links ein und klicken Sie auf \"überprüfen\".")
                        .arg(QString::fromStdString(bild)));
        QVERIFY(!t.contains(QLatin1String("y =")));
    } else if (typ == '2' || typ == '3') {
        QVERIFY2(
            t.startsWith(QStringLiteral("Wie lautet die Gleichung der Geraden durch A und B ? Im "
                                        "Koordinatensystem: Koordinatenachsen ohne Gerade, Punkt A (%1 | %2)")
                             .arg(gz.zufall_2)
                             .arg(gz.zufall_1)),
            qPrintable(t));
    } else {
        QVERIFY2(t.startsWith(f.aufgabenpanel().Edit1->text().simplified()), qPrintable(t));
    }

    if (typ == '8') {
        QCOMPARE(QApplication::focusWidget(), f.aufgabenpanel().ja);
        return;
    }
    if (typ == '1') {
        // On the given equation, read-only, nothing of it selected as
        // nothing is to be typed over; Tab leads on to the plot.
        QCOMPARE(QApplication::focusWidget(), f.lernsequenz().Zaehler);
        QCOMPARE(f.lernsequenz().Zaehler->lineEdit()->selectedText(), QString());
        QVERIFY(w.tabBis(f.koordinatensystem().Image1));
        return;
    }
    QCOMPARE(QApplication::focusWidget(), f.lernsequenz().Zaehler);
    QCOMPARE(f.lernsequenz().Zaehler->lineEdit()->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(f.lernsequenz().Zaehler, QStringLiteral("-3"));
    QCOMPARE(f.lernsequenz().Zaehler->wert(), -3);
}

// A task given as a sentence, chosen while the learning sequence's plot still
// stands (an entry reached without opening its menu): that plot is not told
// as part of the task.
void TestAnsagen::altesBildGehoertNichtDazu()
{
    Fenster w;
    TForm1& f = w.form;
    test::Ansagen a(f.ansage);
    f.Lernsequenz1->trigger();
    f.atyp6->trigger();
    QVERIFY(f.koordinatensystem().zhgr->isVisible());
    QVERIFY2(a.gesagt.last().startsWith(f.aufgabenpanel().Edit1->text().simplified()),
             qPrintable(a.gesagt.last()));
}

// A drawing task chosen while the sentence of a task given in words still
// stands behind the plot (both entries reached without opening their menu):
// that sentence is no part of the drawing task.
void TestAnsagen::alterSatzGehoertNichtDazu()
{
    Fenster w;
    TForm1& f = w.form;
    test::Ansagen a(f.ansage);
    f.atyp6->trigger();
    f.atyp1->trigger();
    QCOMPARE(
        a.gesagt.last(),
        QStringLiteral("Wie sieht die Gerade zu dieser Gleichung aus ? Gleichung: %1. Im Koordinatensystem: "
                       "Koordinatenachsen ohne Gerade. Zeichnen Sie die Gerade ein und klicken Sie auf "
                       "\"überprüfen\". Mit Tab zum Koordinatensystem und dort mit Pfeiltasten und "
                       "Leertaste zeichnen.")
            .arg(gleichung(f)));
}

// A whole test by keys: each task told with its number when it opens, the
// keyboard in it; each verdict told; the dialog between tasks and the
// result dialog read with their numbers; after "Beenden" the keyboard in
// the main window and the way to the menu told.
void TestAnsagen::ganzerTestPerTastatur()
{
    Fenster w;
    TForm1& f = w.form;
    test::Ansagen a(f.ansage);
    f.Lernerfolgskontrolle1->trigger();
    QCOMPARE(QApplication::focusWidget(), f.einfuehrung().lernerf_kontrolle);
    QVERIFY2(
        a.gesagt.last().startsWith(QStringLiteral("Hiermit können Sie jetzt Ihren Lernerfolg überprüfen.")),
        qPrintable(a.gesagt.last()));
    QTest::keyClick(f.einfuehrung().lernerf_kontrolle, Qt::Key_Space);

    QStringList zwischen;
    for (int nr = 1; nr <= 12; ++nr) {
        const QString kopf = QStringLiteral("Aufgabe %1 von 12. ").arg(nr);
        QVERIFY2(a.gesagt.last().startsWith(kopf), qPrintable(a.gesagt.last()));
        QVERIFY(w.fokusSichtbar());
        const qsizetype vorher = a.gesagt.size();
        w.richtigPerTastatur();
        QCOMPARE(a.gesagt.size(), vorher + 1);
        QVERIFY2(a.gesagt.last().contains(QLatin1String("Punkten )")), qPrintable(a.gesagt.last()));
        w.timer1().ticken();
        if (nr < 12) {
            QVERIFY(f.Form2 && f.Form2->isVisible());
            w.vorn(f.Form2);
            zwischen << (f.Form2->Label1->isVisible() ? f.Form2->Label1 : f.Form2->Label2)->accessibleName();
            QCOMPARE(QApplication::focusWidget(), f.Form2->Button1);
            QTest::keyClick(f.Form2->Button1, Qt::Key_Space);
            w.dialogZu();
        }
    }
    QCOMPARE(zwischen.first(), QStringLiteral("Es sind noch 11 Aufgaben zu bearbeiten."));
    QCOMPARE(zwischen.at(9), QStringLiteral("Es sind noch 2 Aufgaben zu bearbeiten."));
    QCOMPARE(zwischen.last(), QStringLiteral("Es ist noch 1 Aufgabe zu bearbeiten."));

    QVERIFY(f.Form3 && f.Form3->isVisible());
    w.vorn(f.Form3);
    QCOMPARE(
        f.Form3->Label1->accessibleName() + " " + f.Form3->Label2->accessibleName(),
        QStringLiteral("Sie haben in der zur Verfügung stehenden Zeit 12 Aufgaben bearbeitet und dabei 52 "
                       "von 52 möglichen Punkten erreicht."));
    // The evaluation, read from its first line, and back.
    QCOMPARE(QApplication::focusWidget(), f.Form3->AWzeigen);
    QTest::keyClick(f.Form3->AWzeigen, Qt::Key_Space);
    w.dialogZu();
    QCOMPARE(QApplication::focusWidget(), f.auswertung().protokoll);
    QVERIFY(w.tabBis(f.auswertung().AWschliessen));
    QTest::keyClick(f.auswertung().AWschliessen, Qt::Key_Space);
    QVERIFY(f.Form3 && f.Form3->isVisible());
    w.vorn(f.Form3);
    QVERIFY(w.tabBis(f.Form3->Button1));
    QTest::keyClick(f.Form3->Button1, Qt::Key_Space);
    QVERIFY(!(f.Form3 && f.Form3->isVisible()));
    w.dialogZu();
    QVERIFY(w.fokusSichtbar());
    QCOMPARE(a.gesagt.last(),
             QStringLiteral("Die Lernerfolgskontrolle ist beendet. Das Menü öffnen Sie mit F10."));
}

void TestAnsagen::zurueckImHauptfenster_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("gesagt");
    QTest::newRow("Ende") << "Ende"
                          << "Die Übungsaufgabe ist beendet.";
    QTest::newRow("später durchführen") << "später"
                                        << "Die Lernerfolgskontrolle ist verschoben.";
    QTest::newRow("abbrechen") << "abbrechen"
                               << "Die Lernerfolgskontrolle ist abgebrochen.";
}

// Back in the neutral view, whichever way: the keyboard in the window, not
// on a hidden button, and where the learner is told with the way on.
void TestAnsagen::zurueckImHauptfenster()
{
    QFETCH(QString, weg);
    QFETCH(QString, gesagt);
    Fenster w;
    TForm1& f = w.form;
    test::Ansagen a(f.ansage);
    if (weg == "Ende") {
        w.stelle(f.atyp8);
        QTest::keyClick(f.aufgabenpanel().ja, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), f.aufgabenpanel().weiter);
        QVERIFY(w.tabBis(f.aufgabenpanel().ende));
        QTest::keyClick(f.aufgabenpanel().ende, Qt::Key_Space);
    } else if (weg == "später") {
        f.Lernerfolgskontrolle1->trigger();
        QVERIFY(w.tabBis(f.einfuehrung().lerfk_spaeter));
        QTest::keyClick(f.einfuehrung().lerfk_spaeter, Qt::Key_Space);
    } else {
        f.Lernerfolgskontrolle1->trigger();
        QTest::keyClick(f.einfuehrung().lernerf_kontrolle, Qt::Key_Space);
        w.richtigPerTastatur();
        w.timer1().ticken();
        w.vorn(f.Form2);
        QVERIFY(w.tabBis(f.Form2->Button2));
        QTest::keyClick(f.Form2->Button2, Qt::Key_Space);
        w.dialogZu();
    }
    QVERIFY(w.fokusSichtbar());
    QCOMPARE(a.gesagt.last(), gesagt + QStringLiteral(" Das Menü öffnen Sie mit F10."));
    // Shown, so that a screen reader finds it.
    QVERIFY(f.ansage->isVisible());
    for (QAction* e : f.menuBar()->actions()) QVERIFY(e->isEnabled());
}

void TestAnsagen::f10_data()
{
    QTest::addColumn<QString>("wo");
    QTest::addColumn<QString>("gesagt");  // empty: the menu bar takes the keyboard
    QTest::newRow("neutral view") << "neutral"
                                  << "";
    QTest::newRow("practice task open")
        << "offen"
        << "Das Menü ist gesperrt, solange die Aufgabe offen ist. Zurück geht es "
           "nach der Antwort mit „Ende“.";
    QTest::newRow("practice task answered") << "beantwortet"
                                            << "Das Menü ist gesperrt. Zurück geht es mit „Ende“.";
    QTest::newRow("test offered") << "angeboten"
                                  << "Das Menü ist gesperrt. Zurück geht es mit „später durchführen“.";
    QTest::newRow("test task") << "test"
                               << "Das Menü ist gesperrt, solange die Lernerfolgskontrolle läuft.";
}

// F10 opens the menu bar as on every desktop; while the menu is disabled the
// learner hears why and the way back, instead of nothing.
void TestAnsagen::f10()
{
    QFETCH(QString, wo);
    QFETCH(QString, gesagt);
    Fenster w;
    TForm1& f = w.form;
    test::Ansagen a(f.ansage);
    if (wo == "offen" || wo == "beantwortet") w.stelle(f.atyp8);
    if (wo == "beantwortet") QTest::keyClick(f.aufgabenpanel().ja, Qt::Key_Space);
    if (wo == "angeboten" || wo == "test") f.Lernerfolgskontrolle1->trigger();
    if (wo == "test") QTest::keyClick(f.einfuehrung().lernerf_kontrolle, Qt::Key_Space);
    a.gesagt.clear();
    QWidget* vorher = QApplication::focusWidget();
    QTest::keyClick(vorher ? vorher : &f, Qt::Key_F10);
    if (gesagt.isEmpty()) {
        QVERIFY(f.menuBar()->hasFocus());
        QVERIFY(f.menuBar()->activeAction());
        QCOMPARE(a.gesagt, QStringList{});
        // Escape gives the keyboard back.
        QTest::keyClick(f.menuBar(), Qt::Key_Escape);
        QVERIFY(!f.menuBar()->activeAction());
        QVERIFY(w.fokusSichtbar() && QApplication::focusWidget() != f.menuBar());
        // The arrows walk the bar; Enter chooses what the learner reached.
        QTest::keyClick(&f, Qt::Key_F10);
        QTest::keyClick(f.menuBar(), Qt::Key_Right);
        QTest::keyClick(f.menuBar(), Qt::Key_Left);
        QCOMPARE(f.menuBar()->activeAction(), f.Lernsequenz1);
        QTest::keyClick(f.menuBar(), Qt::Key_Return);
        QVERIFY(f.koordinatensystem().zhgr->isVisible());
        QVERIFY(w.fokusSichtbar() && QApplication::focusWidget() != f.menuBar());
        // An entry that opens nothing new: the keyboard back where it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTest::keyClick(f.menuBar(), Qt::Key_Right);
        QCOMPARE(f.menuBar()->activeAction(), f.Lernsequenzbeenden1);
        QTest::keyClick(f.menuBar(), Qt::Key_Return);
        QVERIFY(w.fokusSichtbar() && QApplication::focusWidget() != f.menuBar());
    } else {
        QCOMPARE(a.gesagt, QStringList{gesagt});
        QCOMPARE(QApplication::focusWidget(), vorher);
    }
}

// The equation, task and plot panels are groups inside the window, so that
// reading the window reaches every line in them and the plot; none is a
// window of its own.
void TestAnsagen::fensterteileSindGruppen()
{
    Fenster w;
    TForm1& f = w.form;
    w.stelle(f.atyp7);
    for (QWidget* p : std::initializer_list<QWidget*>{f.lernsequenz().Panel1, f.aufgabenpanel().uebPanel,
                                                      f.koordinatensystem().zhgr}) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p);
        QCOMPARE(i->role(), QAccessible::Grouping);
    }
    QStringList gefunden;
    std::function<void(QAccessibleInterface*)> lesen = [&](QAccessibleInterface* i) {
        for (int k = 0; k < i->childCount(); ++k) {
            QAccessibleInterface* c = i->child(k);
            if (!c || c->state().invisible) continue;
            QVERIFY2(c->role() != QAccessible::Border && c->role() != QAccessible::Window,
                     qPrintable(c->text(QAccessible::Name)));
            gefunden << c->text(QAccessible::Name);
            lesen(c);
        }
    };
    lesen(QAccessible::queryAccessibleInterface(&f));
    for (const QString& teil :
         {f.aufgabenpanel().aufgabe->text(), f.aufgabenpanel().aufgabe_z2->text(),
          f.lernsequenz().Zaehler->accessibleName(), f.koordinatensystem().Image1->accessibleName(),
          f.aufgabenpanel().PruefTaste->text()})
        QVERIFY2(gefunden.contains(teil), qPrintable(teil));
}

QAVO_TEST_MAIN(TestAnsagen)
#include "test_ansagen.moc"
