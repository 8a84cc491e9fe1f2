// The learning-success test through the menu, the buttons a learner clicks,
// the dialogs' answers and the two timers ticked by hand; then the result
// dialog, the evaluation view and the printout.
#include "ansagen.h"
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/kontrolle.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "fenster.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <cmath>
#include <ctime>

using namespace qavo;
using ui::ModalErgebnis;

namespace {

const QColor kLime(0, 255, 0);
const QColor kRot(255, 0, 0);

struct Fenster : test::Fenster {
    using test::Fenster::Fenster;
    test::TestZeitgeber& timer1() { return *env.zeitgeberListe.at(0); }
    test::TestZeitgeber& timer2() { return *env.zeitgeberListe.at(1); }

    bool menueFrei() const
    {
        for (QAction* a : form.menuBar()->actions())
            if (!a->isEnabled()) return false;
        return true;
    }
    bool menueGesperrt() const
    {
        for (QAction* a : form.menuBar()->actions())
            if (a->isEnabled()) return false;
        return true;
    }
    void klick(QPushButton* k)
    {
        QVERIFY2(k->isVisible(), qPrintable(k->text()));
        QTest::mouseClick(k, Qt::LeftButton);
    }
    void starten()
    {
        form.Lernerfolgskontrolle1->trigger();
        klick(form.einfuehrung().lernerf_kontrolle);
    }
    void tippen(int mz, int mn, int bz, int bn)
    {
        test::tippe(form.lernsequenz().Zaehler, QString::number(mz));
        test::tippe(form.lernsequenz().Nenner, QString::number(mn));
        test::tippe(form.lernsequenz().b_wert_zaehler, QString::number(bz));
        test::tippe(form.lernsequenz().b_wert_nenner, QString::number(bn));
    }
    // Answers the open task fully right.
    void richtigAntworten()
    {
        const TForm1& f = form;
        switch (test::gaben(f).aufgabentyp) {
        case '1': geradeZeichnen(); break;
        case '8':
            klick(test::gaben(f).punkt_auf_gerade ? form.aufgabenpanel().ja : form.aufgabenpanel().nein);
            return;
        default:
            tippen(test::gaben(f).loes_m_zaehler, test::gaben(f).loes_m_nenner, test::gaben(f).loes_b_zaehler,
                   test::gaben(f).loes_b_nenner);
        }
        klick(form.aufgabenpanel().bewerten);
    }
    // After the answer: the feedback time, then "nächste Aufgabe" where the
    // dialog comes.
    void weiter()
    {
        timer1().ticken();
        if (form.Form2 && form.Form2->isVisible()) klick(form.Form2->Button1);
    }
    // Starts a test and answers n tasks right, each followed by its
    // feedback time and "nächste Aufgabe".
    void starteUndBeantworte(int n)
    {
        starten();
        for (int i = 0; i < n; ++i) {
            richtigAntworten();
            weiter();
        }
    }
    QStringList protokoll() const { return form.auswertung().zeilen(); }
};

}  // namespace

class TestLernerfolg : public QObject {
    Q_OBJECT

private slots:
    void angebotUndSpaeter();
    void ganzerTest();
    void teilpunkte_data();
    void teilpunkte();
    void abbrechen();
    void zeitUmBeiOffenerAufgabe();
    void zeitUmBeiOffenemDialog();
    void neuerTestVolleErsteMinute();
    void fensterSchliessenBeendetJedesWarten_data();
    void fensterSchliessenBeendetJedesWarten();
    void ergebnisdialogSchleife();
    void ausdruckTitelOhneZone_data();
    void ausdruckTitelOhneZone();
    void zweiterTestHatNurSeineBloecke();
    void auswertungAufKleinemSchirm();
    void druckerFehltPdfStattdessen();
    void druckfrageStehtBisZurAntwort_data();
    void druckfrageStehtBisZurAntwort();
    void pdfLiestSichWieDerBildschirm();
};

void TestLernerfolg::angebotUndSpaeter()
{
    Fenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    f.Lernerfolgskontrolle1->trigger();
    QVERIFY(!f.koordinatensystem().zhgr->isVisible() && !f.lernsequenz().Panel1->isVisible());
    QVERIFY(w.menueGesperrt());
    const QStringList zeilen = f.einfuehrung().Memo1->zeilen();
    QCOMPARE(zeilen.size(), 8);
    QCOMPARE(zeilen.first(), QStringLiteral(" "));
    QCOMPARE(zeilen.at(1), QStringLiteral("  Hiermit können Sie jetzt Ihren Lernerfolg überprüfen."));
    QCOMPARE(zeilen.at(4),
             QStringLiteral(
                 "  Klicken Sie jeweils nach dem Eintragen der Lösungswerte auf die \"Bewerten\"-Taste."));
    QCOMPARE(zeilen.last(), QStringLiteral("  "));
    QVERIFY(f.einfuehrung().Memo1->isVisible() && f.einfuehrung().lernerf_kontrolle->isVisible() &&
            f.einfuehrung().lerfk_spaeter->isVisible());
    QCOMPARE(f.einfuehrung().lernerf_kontrolle->text(), QStringLiteral("Lernerfolgskontrolle starten"));
    QCOMPARE(f.einfuehrung().lerfk_spaeter->text(), QStringLiteral("später durchführen"));

    w.klick(f.einfuehrung().lerfk_spaeter);
    QVERIFY(!f.einfuehrung().Memo1->isVisible() && !f.einfuehrung().lernerf_kontrolle->isVisible() &&
            !f.einfuehrung().lerfk_spaeter->isVisible());
    QVERIFY(w.menueFrei());
    QVERIFY(!w.timer2().aktiv());
}

// Twelve right answers: the order of kinds, the dialog between the tasks in
// both sentences, the protocol on its grid, 52 points and the result dialog.
void TestLernerfolg::ganzerTest()
{
    Fenster w;
    TForm1& f = w.form;
    w.starten();
    QVERIFY(w.timer2().aktiv());
    QCOMPARE(w.timer2().intervall(), 60000);
    QCOMPARE(f.kontrolle().ablauf().rest_minuten, 30);

    QString arten;
    for (int nr = 1; nr <= 12; ++nr) {
        QCOMPARE(f.kontrolle().ablauf().buch.aufgaben_nr, nr);
        // A test task: scored by "Bewerten" or "Ja"/"Nein".
        QVERIFY(f.aufgabenpanel().bewerten->isVisible() || f.aufgabenpanel().ja->isVisible());
        QVERIFY(w.menueGesperrt());
        arten += QChar(test::gaben(f).aufgabentyp);
        if (test::gaben(f).aufgabentyp != '8') {
            QCOMPARE(f.aufgabenpanel().bewerten->text(), QStringLiteral("Bewerten"));
            QVERIFY(f.aufgabenpanel().bewerten->isVisible() && !f.aufgabenpanel().PruefTaste->isVisible());
        }
        w.richtigAntworten();
        QCOMPARE(f.aufgabenpanel().aufgabe_z2->farbe(), kLime);
        QVERIFY(f.aufgabenpanel().aufgabe_z2->text().startsWith(
            test::gaben(f).aufgabentyp == '8' ? "  Das war richtig." : "  Das ist richtig !"));
        QCOMPARE(f.kontrolle().ablauf().rest_aufgaben, 12 - nr);
        QVERIFY(!f.aufgabenpanel().bewerten->isVisible());
        QVERIFY(w.timer1().aktiv());
        QCOMPARE(w.timer1().intervall(), 1500);

        w.timer1().ticken();
        if (nr < 12) {
            QVERIFY(f.Form2 && f.Form2->isVisible());
            QCOMPARE(f.Form2->Aufgabenzahl->text(), QString::number(12 - nr));
            QCOMPARE(f.Form2->Label1->isVisible(), nr < 11);
            QCOMPARE(f.Form2->Label2->isVisible(), nr == 11);
            QVERIFY(!f.aufgabenpanel().uebPanel->isVisible());
            // The window system's close command counts as "nächste Aufgabe".
            if (nr == 5)
                f.Form2->reject();
            else
                w.env.antworte(ModalErgebnis::Ok);
        } else {
            QVERIFY(!(f.Form2 && f.Form2->isVisible()));
        }
    }
    QCOMPARE(arten.left(2), QStringLiteral("11"));
    QCOMPARE(arten.right(2), QStringLiteral("88"));
    QString paare = arten.mid(2, 8);
    for (int i = 0; i < 8; i += 2) QCOMPARE(paare.at(i), paare.at(i + 1));
    QString sortiert;
    for (int i = 0; i < 8; i += 2) sortiert += paare.at(i);
    std::sort(sortiert.begin(), sortiert.end());
    QCOMPARE(sortiert, QStringLiteral("4567"));

    // The result part: 52 points, "sehr gut", the dialog with 12 and 52.
    QCOMPARE(f.kontrolle().ablauf().buch.punkte, 52);
    QVERIFY(f.Form3 && f.Form3->isVisible());
    // One dialog of each, shown again for every task: none made anew.
    QCOMPARE(f.findChildren<TForm2*>().size(), 1);
    QCOMPARE(f.findChildren<TForm3*>().size(), 1);
    QCOMPARE(f.Form3->aufg_bearb->text(), QStringLiteral("12"));
    QCOMPARE(f.Form3->punktzahl->text(), QStringLiteral("52"));
    const QStringList p = w.protokoll();
    QCOMPARE(p.size(), 64);
    QCOMPARE(p.first(), QStringLiteral(" "));
    for (int nr = 1; nr <= 12; ++nr) {
        const int a = 1 + (nr - 1) * 5;  // the block's first line
        const QString z1 = p.at(a), z2 = p.at(a + 1), z3 = p.at(a + 2);
        const QString nummer = QStringLiteral("%1.").arg(nr, 2);
        // Kinds 1 and 7 carry the number on their middle line.
        const bool mitte = arten.at(nr - 1) == '1' || arten.at(nr - 1) == '7';
        QVERIFY2((mitte ? z2 : z1).startsWith(nummer), qPrintable(z1 + "|" + z2));
        QCOMPARE(p.at(a + 3), QStringLiteral(" "));
        QCOMPARE(p.at(a + 4), QStringLiteral(" "));
        if (arten.at(nr - 1) == '8') {
            QCOMPARE(z3.mid(84, 15), QStringLiteral("-------------->"));
            QCOMPARE(z3.mid(105), QStringLiteral("6/6"));
            continue;
        }
        QCOMPARE(z2.mid(62, 15), QStringLiteral("y = --- x + ---"));
        QCOMPARE(z2.mid(84, 15), QStringLiteral("-------------->"));
        QVERIFY2(z2.mid(105).endsWith(QStringLiteral("/3")) || z2.mid(105).endsWith(QStringLiteral("/4")) ||
                     z2.mid(105).endsWith(QStringLiteral("/5")),
                 qPrintable(z2));
        QCOMPARE(z2.mid(105, 1), z2.mid(107, 1));  // full points
        // The learner's numbers end under and over the bars' last columns.
        QVERIFY(z1.at(68) != ' ' && z1.at(76) != ' ' && z3.at(68) != ' ' && z3.at(76) != ' ');
        QCOMPARE(z1.size(), 77);
    }
    QCOMPARE(p.at(61), QString(62, ' ') + QString(47, '-'));
    QCOMPARE(p.at(62), QString(62, ' ') + "erreichte Punktzahl:  52/52");
    QCOMPARE(p.at(63), QString(62, ' ') + "entspricht der Note:  sehr gut");
    QCOMPARE(QString::fromStdString(f.kontrolle().ablauf().note), QStringLiteral("sehr gut"));
    QVERIFY(!f.auswertung().protokoll->isVisible());
}

// Partial credit of each kind, entered through the panel and "Bewerten".
void TestLernerfolg::teilpunkte_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<QString>("antwort");  // m, b: "r" right, "f" wrong, "0" zero denominator
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("text");

    QTest::newRow("4 slope only") << '4' << "rf" << 2
                                  << "  Das ist teilweise richtig.  ( 2 von 3 Punkten )  ";
    QTest::newRow("4 intercept only")
        << '4' << "fr" << 1 << "  Das ist teilweise richtig.  ( 1 von 3 Punkten )  ";
    QTest::newRow("4 neither") << '4' << "ff" << 0 << "  Das ist leider falsch.  ( 0 von 3 Punkten )  ";
    QTest::newRow("5 slope only") << '5' << "rf" << 3
                                  << "  Das ist teilweise richtig.  ( 3 von 5 Punkten )  ";
    QTest::newRow("5 intercept only")
        << '5' << "fr" << 3 << "  Das ist teilweise richtig.  ( 3 von 5 Punkten )  ";
    QTest::newRow("6 one right") << '6' << "fr" << 2 << "  Das ist teilweise richtig.  ( 2 von 4 Punkten )  ";
    QTest::newRow("6 both") << '6' << "rr" << 4 << "  Das ist richtig !  ( 4 von 4 Punkten )  ";
    QTest::newRow("7 one right") << '7' << "rf" << 3 << "  Das ist teilweise richtig.  ( 3 von 5 Punkten )  ";
    QTest::newRow("5 zero denominator, slope right")
        << '5' << "r0" << 0 << "  Das ist leider falsch.  ( 0 von 5 Punkten )  ";
    QTest::newRow("7 zero denominator")
        << '7' << "0r" << 0 << "  Das ist leider falsch.  ( 0 von 5 Punkten )  ";
    QTest::newRow("1 nothing drawn") << '1' << "" << 0 << "  Das ist leider falsch.  ( 0 von 3 Punkten )  ";
}

void TestLernerfolg::teilpunkte()
{
    QFETCH(char, typ);
    QFETCH(QString, antwort);
    QFETCH(int, punkte);
    QFETCH(QString, text);

    Fenster w;
    TForm1& f = w.form;
    if (typ == '1') {
        // A line from the learning sequence that would match: y = 0.
        f.Lernsequenz1->trigger();
        w.env.zufall_.folge = {6, 12, 6, 3};  // y = 0/1 x + 0/1
    }
    // Posed as the test's driver poses it.
    w.testaufgabe(typ);
    if (typ != '1') {
        const TForm1& g = f;
        auto teil = [](QChar c, int z, int n) {
            return c == 'r' ? QPair(z, n) : c == 'f' ? QPair(z + n, n) : QPair(z, 0);
        };
        const auto m = teil(antwort.at(0), test::gaben(g).loes_m_zaehler, test::gaben(g).loes_m_nenner);
        const auto b = teil(antwort.at(1), test::gaben(g).loes_b_zaehler, test::gaben(g).loes_b_nenner);
        w.tippen(m.first, m.second, b.first, b.second);
    }
    const qsizetype zeilenVorher = w.protokoll().size();
    test::Ansagen gehoert(f.ansage);
    w.klick(f.aufgabenpanel().bewerten);
    QCOMPARE(w.buch.punkte, punkte);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->text(), text);
    QCOMPARE(gehoert.gesagt, QStringList{text.trimmed()});
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->farbe(), punkte > 0 ? kLime : kRot);
    QCOMPARE(f.aufgabenpanel().aufgabe_z2->x(),
             (f.aufgabenpanel().uebPanel->width() - f.aufgabenpanel().aufgabe_z2->width()) / 2);
    QCOMPARE(f.aufgabenpanel().aufgabe->text(), QString());
    QVERIFY(!test::strich(f).zeichnen_an);
    QVERIFY(f.lernsequenz().Zaehler->isReadOnly());
    const QStringList p = w.protokoll();
    QCOMPARE(p.size(), zeilenVorher + 5);
    const QString z2 = p.at(p.size() - 4);
    QCOMPARE(z2.mid(105), QStringLiteral("%1/%2").arg(punkte).arg(text.mid(text.indexOf("von ") + 4, 1)));
    if (typ == '1') {
        QCOMPARE(z2.mid(84, 17), QStringLiteral("siehe Aufgabenst."));
        QCOMPARE(p.at(p.size() - 5).mid(62).simplified(), QStringLiteral("0 0"));
        QCOMPARE(p.at(p.size() - 3).mid(62).simplified(), QStringLiteral("0 0"));
    } else {
        // The arrow only for full points, else the correct equation.
        const bool voll = text.startsWith(QStringLiteral("  Das ist richtig"));
        QCOMPARE(z2.mid(84, 15),
                 voll ? QStringLiteral("-------------->") : QStringLiteral("y = --- x + ---"));
    }
}

void TestLernerfolg::abbrechen()
{
    Fenster w;
    TForm1& f = w.form;
    w.starten();
    for (int i = 0; i < 3; ++i) {
        w.richtigAntworten();
        w.timer1().ticken();
        if (i < 2) w.env.antworte(ModalErgebnis::Ok);
    }
    QVERIFY(f.Form2 && f.Form2->isVisible());
    w.klick(f.Form2->Button2);
    QVERIFY(!(f.Form2 && f.Form2->isVisible()));
    QVERIFY(f.kontrolle().ablauf().abbruch);
    QCOMPARE(f.kontrolle().ablauf().buch.aufgaben_nr, 3);
    QVERIFY(!f.aufgabenpanel().uebPanel->isVisible() && !f.koordinatensystem().zhgr->isVisible());
    QVERIFY(w.menueFrei());
    QVERIFY(!(f.Form3 && f.Form3->isVisible()));
    QCOMPARE(w.protokoll().size(), 1 + 3 * 5);  // no footer
    QVERIFY(!w.timer1().aktiv());
}

// The open task is still scored, its dialog still shown once; then the
// result part, with the tasks answered.
void TestLernerfolg::zeitUmBeiOffenerAufgabe()
{
    Fenster w;
    TForm1& f = w.form;
    w.starteUndBeantworte(6);
    QCOMPARE(f.kontrolle().ablauf().buch.aufgaben_nr, 7);
    for (int i = 0; i < 30; ++i) w.timer2().ticken();
    QVERIFY(f.kontrolle().ablauf().zeit_um);
    QVERIFY(!w.timer2().aktiv());
    QVERIFY(f.aufgabenpanel().bewerten->isVisible() || f.aufgabenpanel().ja->isVisible());
    w.richtigAntworten();
    QCOMPARE(f.kontrolle().ablauf().rest_aufgaben, 5);
    w.timer1().ticken();
    QVERIFY(f.Form2 && f.Form2->isVisible());
    QCOMPARE(f.Form2->Aufgabenzahl->text(), QStringLiteral("5"));
    w.env.antworte(ModalErgebnis::Ok);
    QCOMPARE(f.kontrolle().ablauf().buch.aufgaben_nr, 7);
    QVERIFY(f.Form3 && f.Form3->isVisible());
    QCOMPARE(f.Form3->aufg_bearb->text(), QStringLiteral("7"));
    QCOMPARE(f.Form3->punktzahl->text(), QString::number(f.kontrolle().ablauf().buch.punkte));
    const QStringList p = w.protokoll();
    QCOMPARE(p.size(), 1 + 7 * 5 + 3);
    QCOMPARE(p.at(p.size() - 2),
             QString(62, ' ') +
                 QStringLiteral("erreichte Punktzahl:  %1/52").arg(f.kontrolle().ablauf().buch.punkte));
    QVERIFY(p.last().startsWith(QString(62, ' ') + "entspricht der Note:  "));
}

void TestLernerfolg::zeitUmBeiOffenemDialog()
{
    Fenster w;
    TForm1& f = w.form;
    w.starten();
    for (int i = 0; i < 3; ++i) {
        w.richtigAntworten();
        if (i < 2) w.weiter();
    }
    w.timer1().ticken();
    QVERIFY(f.Form2 && f.Form2->isVisible());
    for (int i = 0; i < 30; ++i) w.timer2().ticken();  // the clock runs while the dialog is open
    w.env.antworte(ModalErgebnis::Ok);
    QCOMPARE(f.kontrolle().ablauf().buch.aufgaben_nr, 3);
    QVERIFY(f.Form3 && f.Form3->isVisible());
    QCOMPARE(f.Form3->aufg_bearb->text(), QStringLiteral("3"));
}

// An earlier test's clock still runs; the next test starts it anew.
void TestLernerfolg::neuerTestVolleErsteMinute()
{
    Fenster w;
    TForm1& f = w.form;
    w.starten();
    w.richtigAntworten();
    w.timer1().ticken();
    w.env.antworte(ModalErgebnis::Abbruch);
    QVERIFY(w.timer2().aktiv());
    w.timer2().ticken();
    QCOMPARE(f.kontrolle().ablauf().rest_minuten, 29);
    const int starts = w.timer2().starts;

    w.starten();
    QCOMPARE(w.timer2().starts, starts + 1);
    QCOMPARE(f.kontrolle().ablauf().rest_minuten, 30);
    QVERIFY(!f.kontrolle().ablauf().zeit_um && !f.kontrolle().ablauf().abbruch);
}

void TestLernerfolg::fensterSchliessenBeendetJedesWarten_data()
{
    QTest::addColumn<QString>("warten");
    for (const char* w : {"aufgabe", "rueckmeldung", "form2", "form3", "auswertung"}) QTest::newRow(w) << w;
}

void TestLernerfolg::fensterSchliessenBeendetJedesWarten()
{
    QFETCH(QString, warten);
    Fenster w;
    TForm1& f = w.form;
    w.starten();
    const bool bisZumEnde = warten == "form3" || warten == "auswertung";
    for (int i = 0; i < (bisZumEnde ? 12 : 1); ++i) {
        w.richtigAntworten();
        if (bisZumEnde || warten != "rueckmeldung") w.weiter();
    }
    if (warten == "aufgabe") QVERIFY(f.aufgabenpanel().bewerten->isVisible());
    if (warten == "form2") {
        // Back before the dialog: answer, then the feedback time ends.
        w.richtigAntworten();
        w.timer1().ticken();
        QVERIFY(f.Form2 && f.Form2->isVisible());
    }
    if (warten == "auswertung") {
        w.env.antworte(ModalErgebnis::Ja);
        QVERIFY(f.auswertung().AWschliessen->isVisible());
    }
    const int nr = f.kontrolle().ablauf().buch.aufgaben_nr;
    f.close();
    QVERIFY(!w.timer1().aktiv() && !w.timer2().aktiv());
    QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::Programmende);
    // Whatever arrives late changes nothing: no task, no dialog again.
    if (f.Form2 && f.Form2->isVisible()) w.env.antworte(ModalErgebnis::Ok);
    if (f.Form3 && f.Form3->isVisible()) w.env.antworte(ModalErgebnis::Ok);
    f.AWschliessenClick();
    f.Timer1Timer();
    QCOMPARE(f.kontrolle().ablauf().buch.aufgaben_nr, nr);
    QVERIFY(!(f.Form2 && f.Form2->isVisible()) && !(f.Form3 && f.Form3->isVisible()));
}

// Every button of the result dialog and its close button lead where they
// should; the font chosen there is used by the next printout.
void TestLernerfolg::ergebnisdialogSchleife()
{
    Fenster w;
    TForm1& f = w.form;
    w.starteUndBeantworte(12);
    QVERIFY(f.Form3 && f.Form3->isVisible());
    QCOMPARE(f.Form3->windowTitle(), QStringLiteral("Ergebnis der Lernerfolgskontrolle"));
    QVERIFY(w.menueGesperrt());

    // Auswertung zeigen: heading, protocol and "Schließen"; menu disabled.
    w.klick(f.Form3->AWzeigen);
    QVERIFY(!(f.Form3 && f.Form3->isVisible()));
    QVERIFY(f.auswertung().ueberschrift->isVisible() && f.auswertung().protokoll->isVisible() &&
            f.auswertung().AWschliessen->isVisible());
    // The heading is one line of its own font high and ends on the
    // protocol's frame, above its first line.
    QCOMPARE(f.auswertung().ueberschrift->contentsRect().height(),
             f.auswertung().ueberschrift->fontMetrics().lineSpacing() +
                 2 * int(f.auswertung().ueberschrift->document()->documentMargin()));
    QVERIFY(f.auswertung().ueberschrift->geometry().bottom() <= f.auswertung().protokoll->y());
    QVERIFY(w.menueGesperrt());
    QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::Auswertung);
    w.klick(f.auswertung().AWschliessen);
    QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::Ergebnisdialog);
    QVERIFY(!f.auswertung().protokoll->isVisible() && !f.auswertung().AWschliessen->isVisible());
    QVERIFY(f.Form3 && f.Form3->isVisible());
    QVERIFY(w.menueFrei());

    // Drucken: the title, a blank, the heading, 109 minus signs, the protocol.
    w.klick(f.Form3->AWdrucken);
    QCOMPARE(w.env.gedruckt.size(), size_t(1));
    const QStringList d = w.env.gedruckt[0].zeilen;
    QCOMPARE(d.size(), w.protokoll().size() + 4);
    QCOMPARE(d.at(0), QStringLiteral("Lernerfolgskontrolle am %1 ( 10:30:00 Uhr )")
                          .arg(QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat)));
    QCOMPARE(d.at(1), QStringLiteral(" "));
    QCOMPARE(d.at(2), f.auswertung().ueberschrift->toPlainText());
    QCOMPARE(d.at(3), QString(109, '-'));
    QCOMPARE(d.mid(4), w.protokoll());
    QCOMPARE(w.env.gedruckt[0].schrift.family(), QStringLiteral("Courier"));
    QCOMPARE(w.env.gedruckt[0].schrift.pixelSize(), 10);
    QVERIFY(f.Form3 && f.Form3->isVisible());

    // The frame's close button brings the dialog back.
    f.Form3->reject();
    QVERIFY(f.Form3 && f.Form3->isVisible());

    // Drucker - Font + Größe: the dialog stays; a cancel changes nothing.
    w.env.schriftAntworten.push_back(std::nullopt);
    w.klick(f.Form3->DrFG);
    QVERIFY(f.Form3 && f.Form3->isVisible());
    QCOMPARE(f.DruckerFont.family(), QStringLiteral("Courier"));
    QFont neu(QStringLiteral("Liberation Mono"), 14);
    w.env.schriftAntworten.push_back(neu);
    w.klick(f.Form3->DrFG);
    QVERIFY(f.Form3 && f.Form3->isVisible());
    QCOMPARE(w.env.schriftStarts.back().family(), QStringLiteral("Courier"));
    w.klick(f.Form3->AWdrucken);
    QCOMPARE(w.env.gedruckt.size(), size_t(2));
    QCOMPARE(w.env.gedruckt[1].schrift.family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(w.env.gedruckt[1].schrift.pixelSize(), 14);

    // The menu's entry opens the same dialog, starting at the last choice.
    w.env.schriftAntworten.push_back(std::nullopt);
    w.klick(f.Form3->Button1);
    QVERIFY(!(f.Form3 && f.Form3->isVisible()));
    QVERIFY(w.menueFrei());
    f.Drucker1->trigger();
    QCOMPARE(w.env.schriftStarts.back().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::KeinTest);
}

void TestLernerfolg::ausdruckTitelOhneZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<qint64>("augenblick");  // seconds since 1970, UTC
    QTest::addColumn<QString>("titel");
    // 2026-12-15 05:45:34 UTC on the clocks of two zones; a Berlin night
    // that is still the day before in UTC; a summer moment, which Berlin
    // writes at +2 and New York on the day before.
    QTest::newRow("UTC, German") << QByteArray("UTC") << QStringLiteral("de_DE") << qint64(1797313534)
                                 << QStringLiteral("Lernerfolgskontrolle am 15.12.26 ( 05:45:34 Uhr )");
    QTest::newRow("Berlin, German") << QByteArray("Europe/Berlin") << QStringLiteral("de_DE")
                                    << qint64(1797313534)
                                    << QStringLiteral("Lernerfolgskontrolle am 15.12.26 ( 06:45:34 Uhr )");
    QTest::newRow("Berlin after midnight")
        << QByteArray("Europe/Berlin") << QStringLiteral("de_DE") << qint64(1797377405)
        << QStringLiteral("Lernerfolgskontrolle am 16.12.26 ( 00:30:05 Uhr )");
    QTest::newRow("Berlin, summer time")
        << QByteArray("Europe/Berlin") << QStringLiteral("de_DE") << qint64(1782875229)
        << QStringLiteral("Lernerfolgskontrolle am 01.07.26 ( 05:07:09 Uhr )");
    QTest::newRow("New York, US English")
        << QByteArray("America/New_York") << QStringLiteral("en_US") << qint64(1782875229)
        << QStringLiteral("Lernerfolgskontrolle am 6/30/26 ( 23:07:09 Uhr )");
}

// The printout's title: the date as the locale writes it short, the clock
// as hours, minutes and seconds of the system's zone, and no zone's name or
// AM/PM, under a fixed clock. The expected titles are written out.
void TestLernerfolg::ausdruckTitelOhneZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, sprache);
    QFETCH(qint64, augenblick);
    QFETCH(QString, titel);
    const bool hatteZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray vorher = qgetenv("TZ");
    const QLocale vorherSprache;
    const auto zurueck = qScopeGuard([&] {
        if (hatteZone)
            qputenv("TZ", vorher);
        else
            qunsetenv("TZ");
        tzset();
        QLocale::setDefault(vorherSprache);
    });
    qputenv("TZ", zone);
    tzset();
    QLocale::setDefault(QLocale(sprache));

    Fenster w;
    w.env.zeit = QDateTime::fromSecsSinceEpoch(augenblick);
    w.starteUndBeantworte(12);
    w.klick(w.form.Form3->AWdrucken);
    QCOMPARE(w.env.gedruckt.size(), size_t(1));
    QCOMPARE(w.env.gedruckt[0].zeilen.at(0), titel);
}

// A test offered again starts with an empty protocol: its evaluation and
// its printout hold its own twelve blocks and footer only.
void TestLernerfolg::zweiterTestHatNurSeineBloecke()
{
    Fenster w;
    TForm1& f = w.form;
    w.starteUndBeantworte(12);
    w.klick(f.Form3->Button1);
    w.starteUndBeantworte(12);
    QCOMPARE(w.protokoll().size(), 64);
    QCOMPARE(w.protokoll().count(QString(62, ' ') + "erreichte Punktzahl:  52/52"), 1);
    w.klick(f.Form3->AWdrucken);
    QCOMPARE(w.env.gedruckt.size(), size_t(1));
    QCOMPARE(w.env.gedruckt[0].zeilen.mid(4), w.protokoll());
}

// On the small screen the protocol keeps its columns: it opens at its first
// line and column, scrolls sideways, and the heading's columns stand over
// its own at every scroll position.
void TestLernerfolg::auswertungAufKleinemSchirm()
{
    Fenster w(QSize(640, 480));
    TForm1& f = w.form;
    w.starteUndBeantworte(12);
    f.auswertung().protokoll->moveCursor(QTextCursor::End);
    w.klick(f.Form3->AWzeigen);
    QCOMPARE(f.auswertung().protokoll->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    QCOMPARE(f.auswertung().protokoll->horizontalScrollBar()->value(), 0);
    QVERIFY(f.auswertung().protokoll->horizontalScrollBar()->maximum() > 0);
    // "Ihre Lösung" at column 62, over the learner's fractions of a block.
    auto spalte = [&](QPlainTextEdit* e, int block, int zeichen) {
        QTextCursor c(e->document()->findBlockByNumber(block));
        c.setPosition(c.position() + zeichen);
        return e->viewport()->mapTo(&f, e->cursorRect(c).topLeft()).x();
    };
    QScrollBar* leiste = f.auswertung().protokoll->horizontalScrollBar();
    for (int wert : {0, leiste->maximum() / 2, leiste->maximum()}) {
        leiste->setValue(wert);
        QCOMPARE(f.auswertung().ueberschrift->horizontalScrollBar()->value(), wert);
        QCOMPARE(spalte(f.auswertung().ueberschrift, 0, 62), spalte(f.auswertung().protokoll, 2, 62));
        QCOMPARE(spalte(f.auswertung().ueberschrift, 0, 105), spalte(f.auswertung().protokoll, 2, 105));
    }
}

// No printer, or a printout that fails: the same lines go into a PDF file;
// a file that cannot be written is asked for again; the result dialog and
// the menu stay usable.
void TestLernerfolg::druckerFehltPdfStattdessen()
{
    Fenster w;
    TForm1& f = w.form;
    w.starteUndBeantworte(12);
    w.env.drucker = false;
    w.env.fragenAntworten = {true, true};
    w.env.speicherAntworten = {QStringLiteral("/gesperrt/a.pdf"), QStringLiteral("/tmp/b.pdf")};
    w.env.unbeschreibbar = QStringLiteral("/gesperrt/");
    w.klick(f.Form3->AWdrucken);
    QCOMPARE(w.env.fragen.size(), size_t(2));
    QVERIFY(w.env.fragen[0].text.startsWith(QStringLiteral("Es ist kein Drucker eingerichtet.")));
    QVERIFY(w.env.fragen[1].text.startsWith(
        QStringLiteral("Die Datei „a.pdf“ konnte nicht geschrieben werden.")));
    QCOMPARE(w.env.speicherVorschlaege.at(0),
             QDir::home().filePath(QStringLiteral("Lernerfolgskontrolle_2026-12-15.pdf")));
    QCOMPARE(w.env.gedruckt.size(), size_t(1));
    QCOMPARE(w.env.gedruckt[0].pfad, QStringLiteral("/tmp/b.pdf"));
    QCOMPARE(w.env.gedruckt[0].zeilen.size(), w.protokoll().size() + 4);
    QVERIFY(f.Form3 && f.Form3->isVisible());
    QVERIFY(w.menueFrei());

    // A printer that fails; the learner declines the file.
    w.env.drucker = true;
    w.env.druckFehler = true;
    w.env.fragenAntworten = {false};
    w.klick(f.Form3->AWdrucken);
    QVERIFY(
        w.env.fragen.back().text.startsWith(QStringLiteral("Die Auswertung konnte nicht gedruckt werden.")));
    QVERIFY(f.Form3 && f.Form3->isVisible());
    w.klick(f.Form3->Button1);
    QVERIFY(w.menueFrei());
}

// The printout's question answered later, as a real message box answers:
// while it stands the result dialog is away and nothing is printed, the
// minute clock runs on to its end; the answer then carries on where the
// printout stopped, and the result dialog comes back. Closing the window
// while it stands ends the test for good.
void TestLernerfolg::druckfrageStehtBisZurAntwort_data()
{
    QTest::addColumn<QString>("antwort");
    for (const char* a : {"als PDF", "nein", "Fenster schließen"}) QTest::newRow(a) << a;
}

void TestLernerfolg::druckfrageStehtBisZurAntwort()
{
    using Art = test::TestUmgebung::Dialogart;
    QFETCH(QString, antwort);
    Fenster w;
    TForm1& f = w.form;
    w.starteUndBeantworte(12);
    w.env.drucker = false;
    w.env.spaeter = true;
    w.klick(f.Form3->AWdrucken);
    QCOMPARE(w.env.offen.size(), size_t(1));
    QVERIFY(w.env.offen[0].art == Art::Frage);
    QVERIFY(w.env.offen[0].text.startsWith(QStringLiteral("Es ist kein Drucker eingerichtet.")));
    QVERIFY(!(f.Form3 && f.Form3->isVisible()));
    QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::Ergebnisdialog);
    for (int minute = 0; minute < 30; ++minute) w.timer2().ticken();
    QVERIFY(f.kontrolle().ablauf().zeit_um && !w.timer2().aktiv());
    QVERIFY(!(f.Form3 && f.Form3->isVisible()));
    QVERIFY(w.env.gedruckt.empty());

    if (antwort == "Fenster schließen") {
        f.close();
        QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::Programmende);
        QVERIFY(!(f.Form3 && f.Form3->isVisible()) && !w.timer1().aktiv());
        return;
    }
    w.env.fragenAntworten = {antwort == "als PDF"};
    w.env.speicherAntworten = {QStringLiteral("/tmp/spaet.pdf")};
    QVERIFY(w.env.zustellen());
    if (antwort == "als PDF") {
        QVERIFY(w.env.offenArt(Art::Speicher));
        QVERIFY(!(f.Form3 && f.Form3->isVisible()));
        QVERIFY(w.env.zustellen());
        QCOMPARE(w.env.gedruckt.size(), size_t(1));
        QCOMPARE(w.env.gedruckt[0].pfad, QStringLiteral("/tmp/spaet.pdf"));
        QCOMPARE(w.env.gedruckt[0].zeilen.size(), w.protokoll().size() + 4);
    } else {
        QVERIFY(w.env.gedruckt.empty());
    }
    QVERIFY(w.env.offen.empty());
    QVERIFY(f.Form3 && f.Form3->isVisible());
    QVERIFY(w.menueFrei());
    w.klick(f.Form3->Button1);
    QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::KeinTest);
}

// The printout of a whole test, written by the real PDF writer and read
// back as text: title, heading, every protocol line and the footer, columns
// where the screen has them, umlauts intact.
void TestLernerfolg::pdfLiestSichWieDerBildschirm()
{
    Fenster w;
    TForm1& f = w.form;
    w.starteUndBeantworte(12);
    w.klick(f.Form3->AWdrucken);
    QCOMPARE(w.env.gedruckt.size(), size_t(1));
    const test::TestUmgebung::Druck& druck = w.env.gedruckt[0];

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pdf = qEnvironmentVariableIsSet("QAVO_PDF")
                            ? qEnvironmentVariable("QAVO_PDF")
                            : ordner.filePath(QStringLiteral("auswertung.pdf"));
    ui::QtUmgebung echt;
    QVERIFY(echt.alsPdf(druck.zeilen, druck.schrift, pdf));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.waitForFinished(30000), "pdftotext (poppler-utils) did not run");
    QCOMPARE(text.exitCode(), 0);
    QStringList gelesen = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString& z : gelesen) {
        z.remove(QLatin1Char('\f'));
        while (z.endsWith(QLatin1Char(' '))) z.chop(1);
    }
    gelesen.removeAll(QString());

    // The text reader re-spaces runs inside a line; the columns stay.
    auto finde = [&](const QString& teil) {
        for (const QString& z : gelesen)
            if (z.simplified().contains(teil.simplified())) return z;
        return QString();
    };
    const QString titel = druck.zeilen.at(0);
    QCOMPARE(finde(QStringLiteral("Lernerfolgskontrolle am")).simplified(), titel.simplified());
    const QString kopf = finde(QStringLiteral("Ihre Lösung"));
    QCOMPARE(kopf, f.auswertung().ueberschrift->toPlainText());
    // Every non-blank printed line is there, in order, as on the screen.
    qsizetype ab = 0;
    for (const QString& zeile : w.protokoll()) {
        if (zeile.trimmed().isEmpty()) continue;
        const QString gesucht = zeile.trimmed();
        qsizetype i = ab;
        while (i < gelesen.size() && gelesen.at(i).trimmed().simplified() != gesucht.simplified()) ++i;
        QVERIFY2(i < gelesen.size(), qPrintable(zeile));
        ab = i + 1;
    }
    // The columns: the footer starts where "Ihre Lösung" stands in the heading.
    const QString punkte = finde(QStringLiteral("erreichte Punktzahl:  52/52"));
    QCOMPARE(punkte.indexOf(QStringLiteral("erreichte")) - kopf.indexOf(QStringLiteral("Nr.")),
             kopf.indexOf(QStringLiteral("Ihre Lösung")) - kopf.indexOf(QStringLiteral("Nr.")));
    QVERIFY(!finde(QStringLiteral("entspricht der Note:  sehr gut")).isEmpty());
}

QAVO_TEST_MAIN(TestLernerfolg)
#include "test_lernerfolg.moc"
