// Practice tasks with given points, posed through the menu and answered with
// the spin edits and buttons; random numbers scripted.
#include "ansagen.h"
#include "app/ansichten.h"
#include "app/geraden.h"
#include "aufgabenfenster.h"
#include "model/aufgabengaben.h"
#include "model/bruch.h"
#include "tasks/aufgabe.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

using namespace qavo;

namespace {

// Backgrounds the cases compare exactly: red for a wrong verdict, lime for a right one, silver for
// the label while the task is unanswered, yellow for the equation panel showing the solution. Red
// is also the colour of the given points in the plot.
const QColor kRot(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kSilber(192, 192, 192);
const QColor kGelb(255, 255, 0);

using test::tippe;

// Scripts the draws per kind of task. The helpers only queue numbers, so one has to run before the
// call that poses the task (stelle, testaufgabe or the click on "neue Aufgabe"), and its lines
// must keep the order in which that kind draws: in these scripts a point's y comes before its x.
struct Fenster : test::AufgabenFenster {
    // The draws of the tasks the cases below share.
    void typ2BeiAnderthalb()  // A = (2 | 1), B = (0 | 1.5)
    {
        // The first pair is A. The 3 and the 2 after it are numerator and denominator of B's
        // height, 3/2 = 1.5; B lies on the y-axis and so needs no x.
        y(1);
        x(2);
        y(3);
        von(2, -2);
    }
    void typ3GleicheHoehe()  // A = (1 | 2), B = (5 | 2)
    {
        y(2);
        x(1);
        y(2);
        x(5);
    }
    void typ6(int z3, int z4)  // A = (2 | -1), m = z3/z4
    {
        // The intercept follows from these: b = -1 - 2·z3/z4. For z3/z4 = -1/2 that is 0, for 1/2
        // it is -2.
        y(-1);
        x(2);
        von(z3, -12);
        von(z4, -5);
    }
    void typ8(QPoint a, QPoint b, int xc)
    {
        // Only C's x is scripted, its y comes from the task. With A = (1 | 0) and B = (3 | 1) the
        // line has slope 1/2: xc = 5 gives C = (5 | 2) on the line, while xc = 2 gives C = (2 | 0)
        // although the line is at 0.5 there.
        y(a.y());
        x(a.x());
        y(b.y());
        x(b.x());
        von(xc, -20);
    }

    // Types the whole equation as m = z/n and b = bz/bn. The values are strings so that a case can
    // also enter an empty field or a lone minus.
    void antwort(const QString& z, const QString& n, const QString& bz, const QString& bn)
    {
        tippe(form.lernsequenz().Zaehler, z);
        tippe(form.lernsequenz().Nenner, n);
        tippe(form.lernsequenz().b_wert_zaehler, bz);
        tippe(form.lernsequenz().b_wert_nenner, bn);
    }
};

// The stored answer in the order m numerator, m denominator, b numerator, b denominator. The cases
// list their expected Gleichung in the same order, with the fractions as stored, not reduced.
Gleichung loes(const TForm1& f)
{
    return {test::gaben(f).loes_m_zaehler, test::gaben(f).loes_m_nenner, test::gaben(f).loes_b_zaehler,
            test::gaben(f).loes_b_nenner};
}

}  // namespace

// Qt Test runs each private slot as a case, except that a slot ending in _data supplies the rows
// for the slot of the same name. Each case builds its own window, so no case depends on one that
// ran before it.
class TestAufgaben : public QObject {
    Q_OBJECT

private slots:
    void menueBereitetAnsichtVor();
    void typ2PunkteImBild();
    void typ3GleicheHoehe();
    void typ4Ansicht();
    void typ8Ansicht();
    void nachEinemSatzUnterDemBild_data();
    void nachEinemSatzUnterDemBild();
    void nachJaNeinHalbBreit();
    void jaNeinUrteilMittig_data();
    void jaNeinUrteilMittig();
    void bewertenNurImTest();
    void neueAufgabeVonDerselbenArt();
    void testmodusBewerten();
    void pruefen_data();
    void pruefen();
    void divisionDurchNull_data();
    void divisionDurchNull();
    void wegDurchDieAufgabe();
    void jaNeinImUebungsmodus();
    void jaNeinImTestmodus_data();
    void jaNeinImTestmodus();
    void urteileWerdenAngesagt();
    void fokusNachDemUrteil();
    void beliebigeBedienungStuerztNicht();
};

// Opening the practice menu is enough to clear the lesson view; no entry is chosen here.
void TestAufgaben::menueBereitetAnsichtVor()
{
    Fenster w;
    TForm1& f = w.form;
    // Puts a lesson with its units on screen first. Without it the checks for hidden widgets below
    // could pass with nothing having been cleared.
    f.Lernsequenz1->trigger();
    f.Einheiten->trigger();
    QVERIFY(f.lernsequenz().exgr->isVisible());
    f.bungsaufgaben1->popup(QPoint(0, 0));
    f.bungsaufgaben1->hide();
    QVERIFY(!f.koordinatensystem().zhgr->isVisible() && !f.lernsequenz().Panel1->isVisible());
    QVERIFY(!f.Einheiten->isChecked() && !f.Einheiten->isEnabled());
    QVERIFY(!f.lernsequenz().exgr->isVisible() && !f.lernsequenz().eygr->isVisible());
    // The panel is already at half width, 454 of the 908 pixels a "Ja"/"Nein" task takes, with the
    // two follow-up buttons placed for that width.
    QCOMPARE(f.aufgabenpanel().uebPanel->width(), 454);
    QCOMPARE(f.aufgabenpanel().weiter->x(), 81);
    QCOMPARE(f.aufgabenpanel().ende->x(), 267);
}

void TestAufgaben::typ2PunkteImBild()
{
    Fenster w;
    TForm1& f = w.form;
    // The slope triangle is switched on beforehand so that posing the task has something to switch
    // off.
    f.Lernsequenz1->trigger();
    f.Steigungsdreieck->trigger();
    w.typ2BeiAnderthalb();
    w.stelle(f.atyp2);

    QCOMPARE(test::gaben(f).aufgabentyp, '2');
    QVERIFY(!test::strich(f).zeichnen_an);
    // The whole menu bar is locked while a task is open; it is enabled again once the task has
    // ended.
    for (QAction* a : f.menuBar()->actions()) QVERIFY(!a->isEnabled());
    QVERIFY(!f.Steigungsdreieck->isChecked() && !f.Steigungsdreieck->isEnabled());
    // A = (2 | 1), B = (0 | 1.5): m = (2·1 - 3)/(2·2) = -1/4, b = 3/2.
    QCOMPARE(loes(f), (Gleichung{-1, 4, 3, 2}));
    // The plot holds slope and intercept of the wanted line although it shows only the two points.
    QCOMPARE(f.koordinatensystem().m_wert(), -0.25);
    QCOMPARE(f.koordinatensystem().b_wert(), 1.5);
    // One unit is 40 pixels and the origin lies at (450, 260). A = (2 | 1) is therefore at 450 +
    // 80 = 530 and 260 - 40 = 220, B = (0 | 1.5) at 450 and 260 - 60 = 200.
    QCOMPARE(f.koordinatensystem().Image1->leinwand().pixel(530, 220), kRot);
    QCOMPARE(f.koordinatensystem().Image1->leinwand().pixel(450, 200), kRot);
    QCOMPARE(f.koordinatensystem().Image1->leinwand().pixel(450, 201),
             QColor(Qt::black));  // y-axis, no line drawn

    QVERIFY(f.koordinatensystem().zhgr->isVisible() && f.lernsequenz().Panel1->isVisible() &&
            f.aufgabenpanel().uebPanel->isVisible());
    // Edit1 may still be null here, as no task given as a sentence has been posed in this window;
    // hence the test before the call.
    QVERIFY(!f.aufgabenpanel().Edit1 || !f.aufgabenpanel().Edit1->isVisible());
    // The equation panel and the task panel stand side by side under the plot, each 454 wide, the
    // second starting at 19 + 454 = 473.
    QCOMPARE(f.lernsequenz().Panel1->geometry(), QRect(19, 546, 454, 85));
    QCOMPARE(f.aufgabenpanel().uebPanel->geometry(), QRect(19 + 454, 546, 454, 85));
    for (ui::SpinEdit* s : f.lernsequenz().gleichungsfelder()) {
        QCOMPARE(s->text(), QStringLiteral("0"));
        QVERIFY(!s->isReadOnly());
    }
    QCOMPARE(f.aufgabenpanel().aufgabe->text(),
             QStringLiteral("Wie lautet die Gleichung der Geraden durch A und B ?"));
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(),
             QStringLiteral("Tragen Sie die entsprechenden Werte links ein und klicken"));
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QStringLiteral("Sie auf  \"überprüfen\"."));
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->pos(), QPoint(8, 32));
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->pos(), QPoint(8, 50));
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kSilber);
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
    // The keyboard is already in the first field, so the learner can type without clicking.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.lernsequenz().Zaehler));

    // Typing into the muted equation panel changes nothing else.
    tippe(f.lernsequenz().Zaehler, QStringLiteral("5"));
    QCOMPARE(f.koordinatensystem().m_wert(), -0.25);
}

void TestAufgaben::typ3GleicheHoehe()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ3GleicheHoehe();
    w.stelle(f.atyp3);
    // Equal heights give m = (2 - 2)/(5 - 1) = 0/4, and the denominator 4 is kept. The intercept
    // is the common height, 2/1.
    QCOMPARE(loes(f), (Gleichung{0, 4, 2, 1}));
    QCOMPARE(f.koordinatensystem().m_wert(), 0.0);
    // With 40 pixels to the unit and the origin at (450, 260), A = (1 | 2) is at (490, 180) and B
    // = (5 | 2) at (650, 180).
    QCOMPARE(f.koordinatensystem().Image1->leinwand().pixel(490, 180), kRot);
    QCOMPARE(f.koordinatensystem().Image1->leinwand().pixel(650, 180), kRot);
}

// A task given as a sentence: the sentence in Edit1, the panels under it.
void TestAufgaben::typ4Ansicht()
{
    Fenster w;
    TForm1& f = w.form;
    w.y(-3);
    w.x(4);
    w.y(3);
    // A negative denominator on purpose: 3/-2 has to appear in the sentence as -1.5.
    w.von(-2, -2);
    w.stelle(f.atyp4);
    QCOMPARE(f.aufgabenpanel().Edit1->text(),
             QStringLiteral(" Gegeben sind die Punkte A ( 4 | -3 ) und B ( 0 | -1.5 ).  "
                            "Wie lautet die Gleichung der Geraden durch A und B ?"));
    QCOMPARE(f.aufgabenpanel().Edit1->toolTip(), f.aufgabenpanel().Edit1->text());
    QVERIFY(f.aufgabenpanel().Edit1->isVisible() && f.aufgabenpanel().aftext->isVisible() &&
            !f.koordinatensystem().zhgr->isVisible());
    // Without a plot both panels move up from 546 to 142, right under the sentence.
    QCOMPARE(f.lernsequenz().Panel1->y(), 142);
    QCOMPARE(f.aufgabenpanel().uebPanel->y(), 142);
    // The question is part of the sentence, so the first line of the panel stays empty and the
    // other two stand 8 pixels higher than with a plot: 24 and 42 instead of 32 and 50.
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), QString());
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->y(), 24);
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->y(), 42);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.lernsequenz().Zaehler));
}

// Kind 8: the sentence, the task panel alone over the full width, "Ja"
// and "Nein", no equation panel.
void TestAufgaben::typ8Ansicht()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ8(QPoint(1, 0), QPoint(3, 1), 5);
    w.stelle(f.atyp8);
    QCOMPARE(f.aufgabenpanel().Edit1->text(),
             QStringLiteral(" Gegeben sind die Punkte A ( 1 | 0 ),  B ( 3 | 1 ) und C ( 5 | 2 ).  "
                            "Liegt der Punkt C auf der Geraden durch A und B ?"));
    QCOMPARE(f.aufgabenpanel().Edit1->toolTip(), f.aufgabenpanel().Edit1->text());
    QCOMPARE(w.knoepfe(), (QStringList{"Ja", "Nein"}));
    QVERIFY(!f.lernsequenz().Panel1->isVisible());
    // The panel takes both halves, 2 · 454 = 908, because the equation panel beside it is hidden.
    QCOMPARE(f.aufgabenpanel().uebPanel->geometry(), QRect(19, 142, 908, 85));
    // This line is empty until the answer is given; the verdict appears in it.
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), QString());
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->y(), 24);
}

// Each row pairs a kind given as a sentence with a kind shown in the plot, as the characters
// aufgabeAction takes.
void TestAufgaben::nachEinemSatzUnterDemBild_data()
{
    QTest::addColumn<char>("satz");
    QTest::addColumn<char>("bild");
    QTest::addRow("4 then 1") << '4' << '1';
    QTest::addRow("8 then 2") << '8' << '2';
    QTest::addRow("6 then 7") << '6' << '7';
}

// A task given in words, then one with a plot, each chosen from the menu:
// the panels stand under the plot, not under the sentence that went.
void TestAufgaben::nachEinemSatzUnterDemBild()
{
    QFETCH(char, satz);
    QFETCH(char, bild);
    Fenster w;
    TForm1& f = w.form;
    w.stelle(f.aufgabeAction(satz));
    // Makes sure the sentence layout was really in place before the second task replaces it.
    QCOMPARE(f.aufgabenpanel().uebPanel->y(), 142);
    w.stelle(f.aufgabeAction(bild));
    // Edit1 needs no null test here, since the sentence task just posed has used it.
    QVERIFY(f.koordinatensystem().zhgr->isVisible() && !f.aufgabenpanel().Edit1->isVisible());
    QCOMPARE(f.lernsequenz().Panel1->geometry(), QRect(19, 546, 454, 85));
    QCOMPARE(f.aufgabenpanel().uebPanel->geometry(), QRect(19 + 454, 546, 454, 85));
}

// After the full-wide panel of a "Ja"/"Nein" task, practice chosen from the
// menu again: the follow-up buttons spread over the half-wide panel, as in
// a window that never showed that task.
void TestAufgaben::nachJaNeinHalbBreit()
{
    Fenster w;
    TForm1& f = w.form;
    // This task widens the panel to 908, and answering it lays out the follow-up buttons for that
    // width. The next task has to undo both.
    w.stelle(f.atyp8);
    w.klick(f.aufgabenpanel().ja);
    w.stelle(f.atyp1);
    w.klick(f.aufgabenpanel().PruefTaste);
    w.klick(f.aufgabenpanel().loesung);
    // The same three numbers as in menueBereitetAnsichtVor, where no task had been shown yet.
    QCOMPARE(f.aufgabenpanel().uebPanel->width(), 454);
    QCOMPARE(f.aufgabenpanel().weiter->x(), 81);
    QCOMPARE(f.aufgabenpanel().ende->x(), 267);
}

void TestAufgaben::jaNeinUrteilMittig_data()
{
    QTest::addColumn<QSize>("schirm");
    QTest::addRow("640x480") << QSize(640, 480);
    QTest::addRow("800x600") << QSize(800, 600);
    QTest::addRow("1280x1024") << QSize(1280, 1024);
}

// The verdict on "Ja" or "Nein" stands centred in the panel and clear of the
// buttons after it, also in the small window, where "Lösungsweg" takes its
// line and it moves up to the panel's top.
void TestAufgaben::jaNeinUrteilMittig()
{
    QFETCH(QSize, schirm);
    // The base window is used directly in order to pass the screen size. No draws are scripted, so
    // "Ja" may be right or wrong; the checks below hold for either text.
    test::AufgabenFenster w(schirm);
    TForm1& f = w.form;
    w.stelle(f.atyp8);
    w.klick(f.aufgabenpanel().ja);
    const ui::Label* urteil = f.aufgabenpanel().aufgabe_z2;
    QVERIFY(!urteil->text().isEmpty());
    QCOMPARE(urteil->x(), (f.aufgabenpanel().uebPanel->width() - urteil->width()) / 2);
    // Hidden buttons keep a geometry of their own and may well lie under the verdict, so only
    // visible ones count.
    for (const QPushButton* k : f.aufgabenpanel().uebPanel->findChildren<QPushButton*>())
        if (k->isVisible()) QVERIFY2(!k->geometry().intersects(urteil->geometry()), qPrintable(k->text()));
}

// "Bewerten" scores only a task the test posed: a practice task's answer
// stays open, nothing is booked.
void TestAufgaben::bewertenNurImTest()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ6(1, 2);
    w.stelle(f.atyp6);
    const QString frage = f.aufgabenpanel().aufgabe_z2->text();
    // Called directly, because a practice task shows no "Bewerten" button to click.
    f.bewertenClick();
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), frage);
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
    QVERIFY(f.auswertung().zeilen().isEmpty());
}

// "neue Aufgabe" poses one more of the open task's kind, and nothing once
// the task has ended.
void TestAufgaben::neueAufgabeVonDerselbenArt()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ6(1, 2);
    w.stelle(f.atyp6);
    // Queued only now, for the second task: the first has already taken its draws.
    w.typ6(2, 1);
    f.weiterClick();
    // A task must be open before its kind can be read through the pointer in the next line.
    QVERIFY(f.offeneAufgabe());
    QCOMPARE(f.offeneAufgabe()->gaben().aufgabentyp, '6');
    QTest::mouseClick(f.aufgabenpanel().ende, Qt::LeftButton);
    QVERIFY(!f.offeneAufgabe());
    // With no open task there is no kind to repeat, so the call must leave things as they are.
    f.weiterClick();
    QVERIFY(!f.offeneAufgabe());
}

// In the test a task asks for "Bewerten", not "überprüfen".
void TestAufgaben::testmodusBewerten()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ6(1, 2);
    w.testaufgabe('6');
    QCOMPARE(w.knoepfe(), QStringList{"Bewerten"});
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QStringLiteral("Sie auf  \"Bewerten\"."));
}

// Each row gives the kind, the four entries in the order of antwort, and the verdict, colour and
// buttons expected after the check. The verdict texts are compared with their padding, which is
// two spaces for a wrong type 2 and one for a wrong type 6.
void TestAufgaben::pruefen_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<QString>("urteil");
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<QStringList>("knoepfe");
    // A right answer leads on to the next task or out, a wrong one to another try or the solution.
    const QStringList richtig{"neue Aufgabe", "Ende"};
    const QStringList falsch{"neuer Versuch", "Lösung zeigen"};
    // Type 2 below: A = (2 | 1), B = (0 | 1.5), so m = -1/4 and b = 3/2.
    QTest::newRow("2: ungekuerzt") << '2' << QStringList{"2", "-8", "6", "4"} << "  Das ist richtig !  "
                                   << kLime << richtig;
    // Fractions count by value: 2/-8 and -1/4 are the same slope, 6/4 and -3/-2 the same intercept
    // 3/2. Signs may stand above or below the line.
    QTest::newRow("2: beide negativ")
        << '2' << QStringList{"-1", "4", "-3", "-2"} << "  Das ist richtig !  " << kLime << richtig;
    QTest::newRow("2: falsch") << '2' << QStringList{"1", "4", "3", "2"} << "  Die Gleichung ist falsch.  "
                               << kRot << falsch;
    // Type 6 below: A = (2 | -1), m = -1/2, so b = 0/2.
    QTest::newRow("6: 1/-2 und 0/7") << '6' << QStringList{"1", "-2", "0", "7"} << "  Das ist richtig !  "
                                     << kLime << richtig;
    // Only the slope is wrong here, 1/2 instead of -1/2; the intercept 0/1 equals 0/2. One wrong
    // part makes the equation wrong.
    QTest::newRow("6: falsch") << '6' << QStringList{"1", "2", "0", "1"} << " Die Gleichung ist falsch. "
                               << kRot << falsch;
    // Comparing with -1/2 crosswise needs 2147483647 · 2 = 4294967294, which does not fit in 32
    // bits. The intercept 0/-2147483648 is a valid zero, so the verdict rests on the slope.
    QTest::newRow("6: grosse Zahlen ohne Ueberlauf")
        << '6' << QStringList{"2147483647", "-2147483648", "0", "-2147483648"}
        << " Die Gleichung ist falsch. " << kRot << falsch;
}

void TestAufgaben::pruefen()
{
    QFETCH(char, typ);
    QFETCH(QStringList, eingabe);
    QFETCH(QString, urteil);
    QFETCH(QColor, farbe);
    QFETCH(QStringList, knoepfe);
    Fenster w;
    TForm1& f = w.form;
    // Every type other than '2' is posed as type 6, so a row for a further kind needs a branch of
    // its own here.
    if (typ == '2') {
        w.typ2BeiAnderthalb();
        w.stelle(f.atyp2);
    } else {
        w.typ6(-1, 2);
        w.stelle(f.atyp6);
    }
    w.antwort(eingabe[0], eingabe[1], eingabe[2], eingabe[3]);
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), urteil);
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), farbe);
    // The verdict is centred in the half-wide panel of 454 pixels, whereas the question stood at
    // the left edge.
    QCOMPARE(f.aufgabenpanel().aufgabe->x(), (454 - f.aufgabenpanel().aufgabe->width()) / 2);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), QString());
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QString());
    QCOMPARE(w.knoepfe(), knoepfe);
    // A judged answer is locked; "neuer Versuch" opens the fields again.
    QVERIFY(f.lernsequenz().Zaehler->isReadOnly() && f.lernsequenz().b_wert_nenner->isReadOnly());
    QVERIFY(w.env.meldungen.empty());
}

// An empty field and a lone minus count as denominator 0 just like a typed 0. The empty list
// stands for typing nothing, which leaves the fields at their starting value.
void TestAufgaben::divisionDurchNull_data()
{
    QTest::addColumn<QStringList>("eingabe");
    QTest::newRow("Nenner 0") << QStringList{"1", "0", "3", "2"};
    QTest::newRow("b-Nenner leer") << QStringList{"1", "4", "3", ""};
    QTest::newRow("Nenner nur Minus") << QStringList{"1", "-", "3", "2"};
    QTest::newRow("alles unberuehrt") << QStringList{};
}

void TestAufgaben::divisionDurchNull()
{
    QFETCH(QStringList, eingabe);
    Fenster w;
    TForm1& f = w.form;
    w.stelle(f.atyp5);
    if (!eingabe.isEmpty()) w.antwort(eingabe[0], eingabe[1], eingabe[2], eingabe[3]);
    w.klick(f.aufgabenpanel().PruefTaste);
    // Exactly one message, though in the untouched row both denominators are zero.
    QCOMPARE(w.env.meldungen.size(), size_t(1));
    QCOMPARE(w.env.meldungen[0].text, QStringLiteral("Division durch Null !"));
    QCOMPARE(w.env.meldungen[0].titel, QStringLiteral("Fehler"));
    // The entry was not judged: button, task text and writable fields are as before the click.
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(),
             QStringLiteral("Tragen Sie die entsprechenden Werte links ein und klicken"));
    QVERIFY(!f.lernsequenz().Nenner->isReadOnly() && !f.lernsequenz().b_wert_nenner->isReadOnly());
    // The task stays open: a corrected entry is judged.
    w.antwort(QString::number(test::gaben(f).loes_m_zaehler), QString::number(test::gaben(f).loes_m_nenner),
              QString::number(test::gaben(f).loes_b_zaehler), QString::number(test::gaben(f).loes_b_nenner));
    // The draws were not scripted, so the right answer was read from the task itself.
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), QStringLiteral("  Das ist richtig !  "));
}

// One pass through all the steps of a task: wrong answer, new try, wrong again, solution, next
// task, right answer, end. Each step starts from the state the previous one left, so the order
// matters.
void TestAufgaben::wegDurchDieAufgabe()
{
    Fenster w;
    TForm1& f = w.form;
    // Type 3 with equal heights: the stored answer's slope is 0/4.
    w.typ3GleicheHoehe();
    w.stelle(f.atyp3);
    w.antwort("7", "3", "1", "1");
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(w.knoepfe(), (QStringList{"neuer Versuch", "Lösung zeigen"}));

    w.klick(f.aufgabenpanel().n_versuch);
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
    // A new try keeps what was typed, so that the learner can correct it instead of starting over.
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("7"));
    QVERIFY(!f.lernsequenz().Zaehler->isReadOnly());
    QCOMPARE(f.aufgabenpanel().aufgabe->text(),
             QStringLiteral("Wie lautet die Gleichung der Geraden durch A und B ?"));
    // The verdict used the same label as the question, so text, colour and position all have to be
    // put back.
    QCOMPARE(f.aufgabenpanel().aufgabe->farbe(), kSilber);
    QCOMPARE(f.aufgabenpanel().aufgabe->x(), 8);
    QCOMPARE(f.aufgabenpanel().aufgabe_z3->text(), QStringLiteral("Sie auf  \"überprüfen\"."));

    // The entries are still 7/3 and 1/1, so this check fails again and offers "Lösung zeigen" once
    // more.
    w.klick(f.aufgabenpanel().PruefTaste);
    w.klick(f.aufgabenpanel().loesung);
    // The solution is written into the fields as stored, with the slope as 0/4 and the intercept
    // as 2/1.
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("0"));
    QCOMPARE(f.lernsequenz().Nenner->text(), QStringLiteral("4"));
    QCOMPARE(f.lernsequenz().b_wert_zaehler->text(), QStringLiteral("2"));
    QCOMPARE(f.lernsequenz().b_wert_nenner->text(), QStringLiteral("1"));
    QCOMPARE(f.lernsequenz().Panel1->farbe(), kGelb);
    QVERIFY(f.lernsequenz().loestext->isVisible());
    // Beside the half-wide equation of the large class "Lösung :" has room
    // before the "Y", on its line.
    QCOMPARE(f.lernsequenz().loestext->y(), 32);
    QVERIFY(f.lernsequenz().loestext->geometry().right() < f.lernsequenz().gltext->x());
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), QString());
    QVERIFY(f.lernsequenz().Zaehler->isReadOnly());
    QCOMPARE(w.knoepfe(), (QStringList{"neue Aufgabe", "Ende"}));

    w.klick(f.aufgabenpanel().weiter);
    QCOMPARE(test::gaben(f).aufgabentyp, '3');
    // Yellow panel, "Lösung :" and the shown values belong to the old task and must be gone, or
    // they would pass for the new one's answer.
    QCOMPARE(f.lernsequenz().Panel1->farbe(), ui::buttonFarbe());
    QVERIFY(!f.lernsequenz().loestext->isVisible());
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("0"));

    // No draws were queued for this second task, so its answer is taken from the stored one.
    w.antwort(QString::number(test::gaben(f).loes_m_zaehler), QString::number(test::gaben(f).loes_m_nenner),
              QString::number(test::gaben(f).loes_b_zaehler), QString::number(test::gaben(f).loes_b_nenner));
    w.klick(f.aufgabenpanel().PruefTaste);
    QCOMPARE(w.knoepfe(), (QStringList{"neue Aufgabe", "Ende"}));
    w.klick(f.aufgabenpanel().ende);
    QVERIFY(!f.aufgabenpanel().uebPanel->isVisible() && !f.lernsequenz().Panel1->isVisible() &&
            !f.koordinatensystem().zhgr->isVisible());
    // Ending the task unlocks the menu bar, the learner's way to anything else.
    for (QAction* a : f.menuBar()->actions()) QVERIFY(a->isEnabled());
    QCOMPARE(f.lernsequenz().Panel1->farbe(), ui::buttonFarbe());
}

void TestAufgaben::jaNeinImUebungsmodus()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ8(QPoint(1, 0), QPoint(3, 1), 2);  // C = (2 | 0), not on the line
    w.stelle(f.atyp8);
    w.klick(f.aufgabenpanel().ja);
    // At x = 2 the line is at 0.5 but C is at 0, so "Ja" is wrong. Unlike a wrong equation, this
    // offers no new try: with two possible answers the verdict already gives the right one away.
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(),
             QStringLiteral("  Die Antwort \"ja\" war falsch. Der Punkt liegt nicht auf der Geraden.  "));
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->farbe(), kRot);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->x(), (908 - f.aufgabenpanel().aufgabe_z2->width()) / 2);
    QCOMPARE(w.knoepfe(), (QStringList{"neue Aufgabe", "Ende"}));
    QVERIFY(f.auswertung().zeilen().isEmpty());

    // Must be queued before the click on "neue Aufgabe", which draws the next task at once.
    w.typ8(QPoint(1, 0), QPoint(3, 1), 5);  // C = (5 | 2), on the line
    w.klick(f.aufgabenpanel().weiter);
    QCOMPARE(w.knoepfe(), (QStringList{"Ja", "Nein"}));
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->farbe(), kSilber);
    w.klick(f.aufgabenpanel().ja);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), QStringLiteral("  Die Antwort \"ja\" war richtig.  "));
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->farbe(), kLime);
}

// The columns are C's x, the button pressed, the points gained, the verdict and the end of the log
// line. That end names the answer given, then the right answer or an arrow if it was right, then
// the points. C is on the line for 5 and off it for 2.
void TestAufgaben::jaNeinImTestmodus_data()
{
    QTest::addColumn<int>("xc");
    QTest::addColumn<bool>("antwortJa");
    QTest::addColumn<int>("plus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stueck");
    QTest::newRow("ja, richtig") << 5 << true << 6 << "  Das war richtig.  ( 6 von 6 Punkten )  "
                                 << " ja                    -------------->      6/6";
    QTest::newRow("nein, falsch") << 5 << false << 0 << "  Das war leider falsch.  ( 0 von 6 Punkten )  "
                                  << " nein                  ja                   0/6";
    QTest::newRow("nein, richtig") << 2 << false << 6 << "  Das war richtig.  ( 6 von 6 Punkten )  "
                                   << " nein                  -------------->      6/6";
}

void TestAufgaben::jaNeinImTestmodus()
{
    QFETCH(int, xc);
    QFETCH(bool, antwortJa);
    QFETCH(int, plus);
    QFETCH(QString, text);
    QFETCH(QString, stueck);
    Fenster w;
    TForm1& f = w.form;
    // Starting at 10 shows that points are added to the score, not written over it: 16 after a
    // right answer, 10 after a wrong one.
    w.buch.punkte = 10;
    w.typ8(QPoint(1, 0), QPoint(3, 1), xc);
    w.testaufgabe('8');
    QCOMPARE(w.knoepfe(), (QStringList{"Ja", "Nein"}));
    w.klick(antwortJa ? f.aufgabenpanel().ja : f.aufgabenpanel().nein);
    QCOMPARE(w.buch.punkte, 10 + plus);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), text);
    // In the test neither "neue Aufgabe" nor "Ende" is offered after the verdict.
    QVERIFY(w.knoepfe().isEmpty());
    const QStringList zeilen = f.auswertung().zeilen();
    QCOMPARE(zeilen.size(), 5);
    QCOMPARE(zeilen[2],
             QStringLiteral("     Liegt der Punkt C auf der Geraden durch A und B ?       ") + stueck);
    QCOMPARE(zeilen[3], QStringLiteral(" "));
    QCOMPARE(zeilen[4], QStringLiteral(" "));
    // The log line kept in the book must be the very line the evaluation shows.
    QCOMPARE(QString::fromStdString(w.buch.prot_zeile3), zeilen[2]);
}

// A screen reader hears each verdict as it appears, the same one twice too,
// and finds none left over once the learner goes on (what it hears then is
// where the learner now is).
void TestAufgaben::urteileWerdenAngesagt()
{
    Fenster w;
    TForm1& f = w.form;
    // Attached before the first task so that it records everything announced from then on.
    test::Ansagen a(f.ansage);
    // Keeps just the verdicts, told by the words "richtig" or "falsch", since other announcements
    // are recorded as well.
    auto urteile = [&a] {
        QStringList u;
        for (const QString& t : a.gesagt)
            if (t.contains(QLatin1String("richtig")) || t.contains(QLatin1String("falsch"))) u << t;
        return u;
    };
    // A verdict is gone if the label is hidden or its accessible name now says something else;
    // either will do.
    auto keinUrteilMehr = [&f] {
        const QString t = f.ansage->accessibleName();
        return !f.ansage->isVisible() ||
               !(t.contains(QLatin1String("richtig")) || t.contains(QLatin1String("falsch")));
    };
    w.typ2BeiAnderthalb();
    w.stelle(f.atyp2);
    w.antwort("1", "4", "3", "2");
    w.klick(f.aufgabenpanel().PruefTaste);
    w.klick(f.aufgabenpanel().n_versuch);
    QVERIFY(keinUrteilMehr());
    // The same wrong entry a second time. The announcement has the same text as before and must
    // still be spoken, hence two equal entries in the list below.
    w.klick(f.aufgabenpanel().PruefTaste);
    w.klick(f.aufgabenpanel().n_versuch);
    w.antwort("-1", "4", "3", "2");
    w.klick(f.aufgabenpanel().PruefTaste);
    // Each names the button that now has the keyboard.
    QCOMPARE(urteile(), (QStringList{"Die Gleichung ist falsch. Weiter mit „neuer Versuch“.",
                                     "Die Gleichung ist falsch. Weiter mit „neuer Versuch“.",
                                     "Das ist richtig ! Weiter mit „neue Aufgabe“."}));
    QVERIFY(f.ansage->isVisible());
    // The same points again, so that -1/4 and 3/2 are right for the next task too.
    w.typ2BeiAnderthalb();
    w.klick(f.aufgabenpanel().weiter);
    QVERIFY(keinUrteilMehr());
    w.antwort("-1", "4", "3", "2");
    w.klick(f.aufgabenpanel().PruefTaste);
    // Three verdicts so far and this one; the list grows over the whole case.
    QCOMPARE(urteile().size(), 4);
    w.klick(f.aufgabenpanel().ende);
    QVERIFY(keinUrteilMehr());

    w.typ8(QPoint(1, 0), QPoint(3, 1), 2);  // C = (2 | 0), not on the line
    w.stelle(f.atyp8);
    w.klick(f.aufgabenpanel().nein);
    QCOMPARE(a.gesagt.last(), QStringLiteral("Die Antwort \"nein\" war richtig. Weiter mit „neue Aufgabe“."));
    w.klick(f.aufgabenpanel().ende);
    QVERIFY(keinUrteilMehr());

    // A zero denominator is told by its message box, not as a verdict.
    w.stelle(f.atyp5);
    w.antwort("1", "0", "3", "2");
    w.klick(f.aufgabenpanel().PruefTaste);
    // The "nein" verdict was the fifth, and the zero denominator has added none.
    QCOMPARE(urteile().size(), 5);
}

// After a verdict the keyboard stands on the button that goes on: Enter in
// the entry, then Enter again, is the next step, and the task text is never
// left selected.
void TestAufgaben::fokusNachDemUrteil()
{
    Fenster w;
    TForm1& f = w.form;
    w.typ2BeiAnderthalb();
    w.stelle(f.atyp2);
    w.antwort("1", "4", "3", "2");
    // Return in the last field does the work of "überprüfen".
    QTest::keyClick(f.lernsequenz().b_wert_nenner, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.aufgabenpanel().n_versuch);
    QVERIFY(!f.aufgabenpanel().Edit1 || !f.aufgabenpanel().Edit1->textCursor().hasSelection());
    QTest::keyClick(f.aufgabenpanel().n_versuch, Qt::Key_Return);
    QCOMPARE(w.knoepfe(), QStringList{"überprüfen"});

    w.antwort("-1", "4", "3", "2");
    QTest::keyClick(f.lernsequenz().b_wert_nenner, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.aufgabenpanel().weiter);

    w.klick(f.aufgabenpanel().ende);
    w.typ8(QPoint(1, 0), QPoint(3, 1), 2);
    w.stelle(f.atyp8);
    // Return acts on the button that has the keyboard, so "Ja" is given it explicitly.
    f.aufgabenpanel().ja->setFocus();
    QTest::keyClick(f.aufgabenpanel().ja, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.aufgabenpanel().weiter);
    w.typ8(QPoint(1, 0), QPoint(3, 1), 5);
    // Key_Enter is the Enter key of the number pad; it has to work like Return.
    QTest::keyClick(f.aufgabenpanel().weiter, Qt::Key_Enter);
    QCOMPARE(w.knoepfe(), (QStringList{"Ja", "Nein"}));
}

void TestAufgaben::beliebigeBedienungStuerztNicht()
{
    // Whatever a learner clicks and types, in any order: no crash, and the
    // menu is enabled whenever no task is shown.
    Fenster w;
    TForm1& f = w.form;
    // A fixed seed gives the same sequence of choices in every run, so a failure can be repeated.
    QRandomGenerator zufall(2026);
    QList<QAction*> eintraege{f.atyp2, f.atyp3, f.atyp4, f.atyp5, f.atyp6, f.atyp8};
    // Includes both ends of the 32-bit range, a number beyond it, and entries that are no number
    // at all.
    const QStringList texte{"", "-", "0", "7", "-3", "2147483647", "-2147483648", "99999999999", "12"};
    for (int schritt = 0; schritt < 400; ++schritt) {
        // No panel means no task is open: check the menu, then pose a new one. This uses up a step
        // of the 400.
        if (!f.aufgabenpanel().uebPanel->isVisible()) {
            for (QAction* a : f.menuBar()->actions()) QVERIFY(a->isEnabled());
            w.stelle(eintraege[zufall.bounded(int(eintraege.size()))]);
            continue;
        }
        QList<QWidget*> moeglich;
        for (QPushButton* k : f.aufgabenpanel().uebPanel->findChildren<QPushButton*>())
            if (k->isVisible() && k != f.aufgabenpanel().bewerten) moeglich << k;
        for (ui::SpinEdit* s : f.lernsequenz().gleichungsfelder())
            if (s->isVisible()) moeglich << s;
        // A task must always leave something to click or type into. The check also keeps the next
        // line from indexing an empty list.
        QVERIFY(!moeglich.isEmpty());
        QWidget* ziel = moeglich[zufall.bounded(int(moeglich.size()))];
        // The list holds spin edits and push buttons only, so whatever is not a spin edit can be
        // cast to a button.
        if (auto* s = qobject_cast<ui::SpinEdit*>(ziel))
            tippe(s, texte[zufall.bounded(int(texte.size()))]);
        else
            QTest::mouseClick(static_cast<QPushButton*>(ziel), Qt::LeftButton);
    }
}

// The class with Q_OBJECT is defined in this .cpp, so the .moc has to be included here as well;
// without it the class's meta-object would be undefined at link time.
QAVO_TEST_MAIN(TestAufgaben)
#include "test_aufgaben.moc"
