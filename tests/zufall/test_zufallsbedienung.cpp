// Random use of the whole program: seeded sequences of learner actions over
// every view, with the invariants checked after each action; and the
// harness's own checks, each shown to catch what it is for.
#include "zufallsbedienung.h"

#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/kontrolle.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "fenster.h"
#include "help/info.h"
#include "sichtbar.h"
#include "ui/bildfeld.h"
#include "ui/farbe.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>
#include <limits>

using namespace qavo;
using namespace qavo::test;

namespace {

// A fault planted in the plot's line, as a broken writer would leave it:
// the window hands the line out read-only, so the plant goes round that.
void geradeVerderben(TForm1& f, double m_wert, double b_wert)
{
    const_cast<Koordinatensystem&>(f.koordinatensystem()).geradeSetzen(m_wert, b_wert);
}

Aktion menueAktion(Lauf& l, const QAction* a)
{
    Aktion x;
    x.art = 0;  // the first row chooses a menu entry
    x.ziel = menueZiel(l, a);
    return x;
}

// Space on a button, as a learner presses it while the mouse is busy.
void leertaste(QPushButton* k)
{
    QVERIFY(k->isVisible());
    k->setFocus();
    QTest::keyClick(k, Qt::Key_Space);
}

void zeichnenStellen(TForm1& f)
{
    emit f.bungsaufgaben1->aboutToShow();
    f.atyp1->trigger();
    QCOMPARE(test::gaben(f).aufgabentyp, '1');
}

QString liste(const std::vector<Aktion>& folge)
{
    QString s;
    for (const Aktion& a : folge) s += QStringLiteral("\n  ") + beschreibung(a);
    return s;
}

// An action of the named row, as a shrunk list prints it.
Aktion aktion(const char* name, int ziel = 0, int x = 0, int y = 0, const QString& text = {})
{
    Aktion a;
    const std::vector<Aktionsart>& t = aktionstabelle();
    while (QString::fromUtf8(t.at(static_cast<std::size_t>(a.art)).name) != QString::fromUtf8(name)) ++a.art;
    a.ziel = ziel;
    a.x = x;
    a.y = y;
    a.text = text;
    return a;
}

// The ziel of a "Knopf" or "Tippen" action that reaches k now.
int zielIn(const std::vector<QWidget*>& alle, const QWidget* k)
{
    int i = 0;
    for (const QWidget* x : alle) {
        if (!x->isVisible() || !x->isEnabled()) continue;
        if (x == k) return i;
        ++i;
    }
    return -1;
}

// Where the short runs went, summed over their rows.
Ergebnis& kurzeLaeufe()
{
    static Ergebnis e;
    return e;
}

void addieren(std::vector<std::size_t>& summe, const std::vector<std::size_t>& teil)
{
    summe.resize(std::max(summe.size(), teil.size()));
    for (std::size_t i = 0; i < teil.size(); ++i) summe[i] += teil[i];
}

}  // namespace

class TestZufallsbedienung : public QObject {
    Q_OBJECT

private slots:
    void folgeHaeltInvarianten_data();
    void folgeHaeltInvarianten();
    void kurzeLaeufeErreichenJedenTeil();
    void gleicheSaatGleicherLauf();
    void menueeintragFolgtDemMenue();
    void offenerDialogSperrtDasHauptfenster();
    void invariantenFangen_data();
    void invariantenFangen();
    void ansichtInvariantenFangen_data();
    void ansichtInvariantenFangen();
    void senkrechterStrichBleibtBisZumNeuzeichnen();
    void einheitZeichnetDieGeradeUeberDieAufgabe();
    void verschachtelteSchleifeWirdGemeldet();
    void divisionDurchNullWirdGemeldet();
    void zugOhneGehaltenenKnopfWirdGemeldet_data();
    void zugOhneGehaltenenKnopfWirdGemeldet();
    void schrumpfenFindetDieKuerzesteFolge();
    void protokollPruefen_data();
    void protokollPruefen();

    // Faults the random use found, each on its own.
    void loslassenNachTastenurteilBeendetDenZug();
    void gehaltenerKnopfZeichnetNichtInNeuerAufgabe();
    void loslassenOhneZugDieserAufgabeZeichnetNichts();
    void tasteImZugLaesstKeinenStrich();
    void einheitenfelderDurchDenTest_data();
    void einheitenfelderDurchDenTest();
    void zugAufZweitemGeraetepixel();
    void fernerZeigerBeiVerhaeltnis();
    void fadenkreuzUndTastenstrichAufDemSchirm();
};

// Each screen class three times, each run after a start a learner makes on
// purpose: the learning sequence with the unit-size edits and the slope
// triangle shown (which the random use rarely keeps long), or a whole test
// in one go (offer, start, twelve right answers with their feedback and
// "nächste Aufgabe"), so that the result dialog, the evaluation and the
// printout come early and often.
void TestZufallsbedienung::folgeHaeltInvarianten_data()
{
    QTest::addColumn<quint64>("saat");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QSize>("schirm");
    QTest::addColumn<bool>("ganzerTest");  // else the learning sequence first
    for (const QSize& schirm : alleSchirme()) {
        QTest::addRow("%dx%d saat 1 nach der Lernsequenz", schirm.width(), schirm.height())
            << quint64{1} << 700 << schirm << false;
        QTest::addRow("%dx%d saat 20261215 nach einem ganzen Test", schirm.width(), schirm.height())
            << quint64{20261215} << 700 << schirm << true;
        QTest::addRow("%dx%d saat 20270102 nach einem ganzen Test", schirm.width(), schirm.height())
            << quint64{20270102} << 700 << schirm << true;
    }
}

void TestZufallsbedienung::folgeHaeltInvarianten()
{
    QFETCH(quint64, saat);
    QFETCH(int, anzahl);
    QFETCH(QSize, schirm);
    QFETCH(bool, ganzerTest);
    std::vector<Aktion> folge;
    if (ganzerTest) {
        for (int i = 0; i < 40; ++i) folge.push_back(aktion("Test voran", 7 * i, 1));
    } else {
        Lauf l({schirm});
        for (const QAction* a : {l.form().Lernsequenz1, l.form().Einheiten, l.form().Steigungsdreieck}) {
            folge.push_back(menueAktion(l, a));
            l.schritt(folge.back());
        }
    }
    // Run with QT_SCALE_FACTOR the plot draws at that ratio, and the clean
    // redraw with it.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        Lauf l({schirm});
        QCOMPARE(l.form().Image1->leinwand().verhaeltnis(),
                 qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const std::vector<Aktion> zufall = folgeWuerfeln(saat, static_cast<std::size_t>(anzahl));
    folge.insert(folge.end(), zufall.begin(), zufall.end());
    const Ergebnis e = ausfuehren(folge, {}, {schirm});
    Ergebnis& summe = kurzeLaeufe();
    summe.ausgefuehrt += e.ausgefuehrt;
    addieren(summe.phasen, e.phasen);
    summe.drucke += e.drucke;
    summe.frageOffen += e.frageOffen;
    summe.speicherOffen += e.speicherOffen;
    summe.schriftOffen += e.schriftOffen;
    if (!e.fehler.isEmpty()) {
        const Gekuerzt kurz = schrumpfen(folge, {schirm});
        QFAIL(qPrintable(QStringLiteral("Saat %1, Aktion %2: %3\nkürzeste Folge (Bildschirm %4x%5):%6")
                             .arg(saat)
                             .arg(e.fehlerBei)
                             .arg(e.fehler.join(QStringLiteral("; ")))
                             .arg(kurz.schirm.width())
                             .arg(kurz.schirm.height())
                             .arg(liste(kurz.folge))));
    }
    QCOMPARE(e.ausgefuehrt, folge.size());
    // A good part of the drawn actions must reach the program, or the run
    // proves little.
    QVERIFY2(e.wirksam * 4 > e.ausgefuehrt, qPrintable(QString::number(e.wirksam)));
}

// The short runs meet every phase of the test, the printout and its
// questions many times, not by chance.
void TestZufallsbedienung::kurzeLaeufeErreichenJedenTeil()
{
    const Ergebnis& e = kurzeLaeufe();
    QVERIFY2(e.ausgefuehrt > 0, "runs after the short runs");
    using ablauf::Phase;
    const std::pair<const char*, std::size_t> teile[] = {
        {"Angeboten", e.phasen.at(std::size_t(Phase::Angeboten))},
        {"AufgabeOffen", e.phasen.at(std::size_t(Phase::AufgabeOffen))},
        {"Rueckmeldung", e.phasen.at(std::size_t(Phase::Rueckmeldung))},
        {"Zwischendialog", e.phasen.at(std::size_t(Phase::Zwischendialog))},
        {"Ergebnisdialog", e.phasen.at(std::size_t(Phase::Ergebnisdialog))},
        {"Auswertung", e.phasen.at(std::size_t(Phase::Auswertung))},
        {"Ausdrucke", e.drucke},
        {"Druckfrage offen", e.frageOffen},
        {"Speicherdialog offen", e.speicherOffen},
        {"Schriftdialog offen", e.schriftOffen},
    };
    QString bericht = QStringLiteral("Aktionen: %1; KeinTest %2").arg(e.ausgefuehrt).arg(e.phasen.front());
    for (const auto& [name, n] : teile)
        bericht += QStringLiteral("; %1 %2").arg(QString::fromUtf8(name)).arg(n);
    qInfo("%s", qPrintable(bericht));
    for (const auto& [name, n] : teile) QVERIFY2(n >= 20, qPrintable(bericht));
}

void TestZufallsbedienung::gleicheSaatGleicherLauf()
{
    const std::vector<Aktion> a = folgeWuerfeln(42, 400);
    const std::vector<Aktion> b = folgeWuerfeln(42, 400);
    QCOMPARE(liste(a), liste(b));
    QVERIFY(liste(a) != liste(folgeWuerfeln(43, 400)));

    auto endzustand = [](const std::vector<Aktion>& folge) {
        Lauf l;
        for (const Aktion& x : folge) l.schritt(x);
        return std::make_tuple(l.form().koordinatensystem().m_wert(), l.form().koordinatensystem().b_wert(),
                               test::gaben(l.form()).aufgabentyp, l.form().Image1->leinwand().bild());
    };
    QVERIFY(endzustand(a) == endzustand(b));
}

// A menu entry is chosen only through its open parents, as a learner must.
void TestZufallsbedienung::menueeintragFolgtDemMenue()
{
    Lauf l;
    TForm1& f = l.form();
    QVERIFY(menueAktion(l, f.atyp5).ziel >= 0);
    QVERIFY(l.schritt(menueAktion(l, f.atyp5)).isEmpty());
    QVERIFY(l.ausgefuehrt());
    QCOMPARE(test::gaben(f).aufgabentyp, '5');
    // The task disables the menu bar; its entries are out of reach.
    QCOMPARE(menueAktion(l, f.atyp2).ziel, -1);
    const Aufgabengaben vorher = test::gaben(f);
    for (int ziel = 0; ziel < 40; ++ziel) {
        Aktion x;
        x.ziel = ziel;
        QVERIFY(l.schritt(x).isEmpty());
        QVERIFY(!l.ausgefuehrt());
    }
    // No entry posed a task anew.
    const Aufgabengaben nachher = test::gaben(f);
    QCOMPARE(nachher.aufgabentyp, '5');
    QVERIFY(nachher.zufall_1 == vorher.zufall_1 && nachher.zufall_2 == vorher.zufall_2 &&
            nachher.zufall_3 == vorher.zufall_3 && nachher.zufall_4 == vorher.zufall_4);
}

// Behind a modal dialog only the dialog answers; the timers tick on.
void TestZufallsbedienung::offenerDialogSperrtDasHauptfenster()
{
    Lauf l;
    TForm1& f = l.form();
    QVERIFY(l.schritt(menueAktion(l, f.Info1)).isEmpty());
    QVERIFY(l.offenerDialog());
    const Aktion lernsequenz = menueAktion(l, f.Lernsequenz1);
    QVERIFY(l.schritt(lernsequenz).isEmpty());
    QVERIFY(!l.ausgefuehrt());
    QVERIFY(!f.lernsequenz().Panel1->isVisible());
    Aktion ok;
    ok.art = 9;  // a dialog's button
    QCOMPARE(QString::fromUtf8(aktionstabelle()[9].name), QStringLiteral("Dialogknopf"));
    QVERIFY(l.schritt(ok).isEmpty());
    QVERIFY(l.ausgefuehrt());
    QVERIFY(!l.offenerDialog());
    QVERIFY(l.schritt(lernsequenz).isEmpty());
    QVERIFY(f.lernsequenz().Panel1->isVisible());
}

void TestZufallsbedienung::invariantenFangen_data()
{
    QTest::addColumn<int>("fall");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("m_wert NaN") << 0 << "m_wert";
    QTest::newRow("b_wert unendlich") << 1 << "b_wert";
    QTest::newRow("punkte über 52") << 2 << "punkte";
    QTest::newRow("punkte unter 0") << 3 << "punkte";
    QTest::newRow("rest_aufgaben 13") << 4 << "rest_aufgaben";
    QTest::newRow("Menü gesperrt im neutralen Bild") << 5 << "Menü";
    QTest::newRow("Menü frei bei Aufgabe") << 6 << "Menü";
    QTest::newRow("Menü frei bei Hinweisen") << 7 << "Menü";
    QTest::newRow("Protokoll ohne Block") << 8 << "Protokoll";
}

void TestZufallsbedienung::invariantenFangen()
{
    QFETCH(int, fall);
    QFETCH(QString, meldung);
    Fenster w;
    TForm1& f = w.form;
    QVERIFY(invariantenPruefen(f).isEmpty());
    switch (fall) {
    case 0: geradeVerderben(f, std::numeric_limits<double>::quiet_NaN(), 0.0); break;
    case 1: geradeVerderben(f, 0.0, std::numeric_limits<double>::infinity()); break;
    case 2:
    case 3:
    case 4: {
        // The test's counters are the phase machine's: checked on a copy.
        ablauf::Testablauf t = f.kontrolle().ablauf();
        if (fall == 4)
            t.rest_aufgaben = 13;
        else
            t.buch.punkte = fall == 2 ? 53 : -1;
        const QStringList fehler = testzaehlerPruefen(t);
        QVERIFY2(fehler.join(QLatin1Char(';')).contains(meldung), qPrintable(fehler.join(QLatin1Char(';'))));
        QVERIFY(invariantenPruefen(f).isEmpty());
        return;
    }
    case 5: f.MenueFreigeben(false); break;
    case 6:
        f.atyp4->trigger();
        f.MenueFreigeben(true);
        break;
    case 7:
        f.sieheAnleitungstext1->trigger();
        f.Lernsequenz1->setEnabled(true);
        break;
    case 8:
        f.auswertung().machen();
        f.auswertung().protokoll->zeileHinzufuegen(QStringLiteral(" "));
        f.auswertung().protokoll->zeileHinzufuegen(QStringLiteral("x"));
        break;
    }
    const QStringList fehler = invariantenPruefen(f);
    QVERIFY2(!fehler.isEmpty(), qPrintable(meldung));
    QVERIFY2(fehler.join(QLatin1Char(';')).contains(meldung), qPrintable(fehler.join(QLatin1Char(';'))));
}

// The checks on what the learner sees, each with the fault it is for
// planted in a window, and the pictures that are right though they differ
// from a bare redraw: red markers, the dragged segment.
void TestZufallsbedienung::ansichtInvariantenFangen_data()
{
    QTest::addColumn<int>("fall");
    QTest::addColumn<QString>("meldung");  // empty: nothing is wrong
    QTest::newRow("Lernsequenz unberührt") << 0 << "";
    QTest::newRow("ein Pixel anders") << 1 << "Pixel weichen";
    QTest::newRow("roter Strich ohne Zug") << 2 << "rote Pixel";
    QTest::newRow("Achse im Nicht-Xor-Stift nachgezogen") << 3 << "Pixel weichen";
    QTest::newRow("rote Marken von Typ 2") << 4 << "";
    QTest::newRow("Marke fehlt bei Typ 3") << 5 << "Pixel weichen";
    QTest::newRow("Segment während des Zugs") << 6 << "";
    QTest::newRow("Segment nach dem Zug") << 7 << "rote Pixel";
    QTest::newRow("gezogene Gerade bei Typ 1") << 8 << "";
    QTest::newRow("Bild bei Typ 4") << 9 << "Koordinatensystem sichtbar";
    QTest::newRow("Timer1 ohne Rückmeldung") << 10 << "Timer1";
    QTest::newRow("Timer2 ohne Test") << 11 << "Timer2";
    QTest::newRow("Form2 ohne Zwischendialog") << 12 << "Form2";
    QTest::newRow("Form3 ohne Ergebnis") << 13 << "Form3";
    QTest::newRow("Auswertung ohne Phase") << 14 << "Auswertung";
    QTest::newRow("Knopf unter der Client-Fläche") << 15 << "outside the client area";
    QTest::newRow("Knopf im Dialog außerhalb") << 16 << "outside the client area";
    QTest::newRow("Informationsfenster über der Lernsequenz") << 17 << "";
}

void TestZufallsbedienung::ansichtInvariantenFangen()
{
    QFETCH(int, fall);
    QFETCH(QString, meldung);
    Fenster w;
    TForm1& f = w.form;
    ui::Leinwand& c = f.Image1->leinwand();
    const QColor rot = ui::farbe(farben::rot);
    auto stellen = [&](QAction* a) {
        emit f.bungsaufgaben1->aboutToShow();
        a->trigger();
    };
    f.Lernsequenz1->trigger();
    switch (fall) {
    case 0: test::tippe(f.lernsequenz().Zaehler, QStringLiteral("3")); break;
    case 1: c.setzePixel(3, 3, Qt::black); break;
    case 2:
        zeichnenStellen(f);
        c.stiftFarbe = rot;
        c.bewegeZu(10, 10);
        c.linieZu(60, 40);
        break;
    case 3:
        // Over the line y = 0 on the axis: no red, but not what was drawn.
        c.stiftFarbe = Qt::black;
        c.stiftModus = ui::Leinwand::StiftModus::NichtXor;
        c.bewegeZu(0, f.geometrie().ursprung_y);
        c.linieZu(c.breite(), f.geometrie().ursprung_y);
        c.stiftModus = ui::Leinwand::StiftModus::Kopie;
        break;
    case 4: stellen(f.atyp2); break;
    case 5:
        stellen(f.atyp3);
        f.BildLoeschen();
        f.AchsenZeichnen();
        break;
    case 6:
        zeichnenStellen(f);
        QTest::mousePress(f.Image1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(f.Image1, QPoint(300, 170));
        break;
    case 7:
        zeichnenStellen(f);
        // A segment shown with no drag running: it would stay.
        f.Image1->strichAnfangen(100, 100, qRgb(255, 0, 0));
        f.Image1->strichZiehen(300, 170);
        break;
    case 8:
        zeichnenStellen(f);
        QTest::mousePress(f.Image1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(f.Image1, QPoint(300, 170));
        QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, QPoint(300, 170));
        QTest::mouseClick(f.aufgabenpanel().PruefTaste, Qt::LeftButton);
        break;
    case 9:
        stellen(f.atyp4);
        f.zhgr->show();
        break;
    case 10: f.Timer1->starten(1500); break;
    case 11: f.Timer2->starten(60000); break;
    case 12:
        f.zwischendialogMachen();
        f.Form2->show();
        break;
    case 13:
        f.ergebnisdialogMachen();
        f.Form3->show();
        break;
    case 14:
        f.auswertung().machen();
        f.auswertung().protokoll->show();
        f.auswertung().AWschliessen->show();
        break;
    case 15:
        f.hinweise().hilfe->move(f.hinweise().hilfe->x(), f.centralWidget()->height() - 5);
        f.hinweise().hilfe->show();
        break;
    case 16:
        f.zwischendialogMachen();
        f.Form2->Button2->move(f.Form2->width() - 20, f.Form2->Button2->y());
        f.Form2->show();
        break;
    case 17:
        // A window of its own: its controls are no part of the main window's
        // picture, wherever it stands.
        f.Info1->trigger();
        QVERIFY(f.neutral().InfoBox->isVisible());
        f.neutral().InfoBox->move(f.mapToGlobal(f.lernsequenz().Panel1->geometry().topLeft()));
        break;
    }
    ui::Leinwand soll(1, 1);
    Bildgedaechtnis gedaechtnis;
    QStringList fehler = bildPruefen(f, soll, gedaechtnis) + ablaufPruefen(f, false) + sichtbarFehler(&f);
    if (f.Form2 && f.Form2->isVisible()) fehler += sichtbarFehler(f.Form2);
    const QString alle = fehler.join(QLatin1Char(';'));
    if (meldung.isEmpty())
        QVERIFY2(fehler.isEmpty(), qPrintable(alle));
    else
        QVERIFY2(alle.contains(meldung), qPrintable(alle));
}

// A stroke straight up or down has no slope: the program leaves it in the
// picture until its next redraw, and the check knows it is there.
void TestZufallsbedienung::senkrechterStrichBleibtBisZumNeuzeichnen()
{
    Lauf l({QSize(1280, 1024)});
    TForm1& f = l.form();
    QVERIFY(l.schritt(menueAktion(l, f.atyp1)).isEmpty());
    QCOMPARE(test::gaben(f).aufgabentyp, '1');
    for (const Aktion& a : {aktion("Maus drücken", 0, 300, 300, QStringLiteral("links")),
                            aktion("Maus ziehen", 0, 300, 600), aktion("Maus loslassen", 0, 300, 600)})
        QVERIFY(l.schritt(a).isEmpty());
    QCOMPARE(l.bild.striche.size(), std::size_t{1});
    const QLine strich = l.bild.striche.front().toLine();
    QCOMPARE(f.Image1->leinwand().pixel(strich.x1(), strich.y1() + 10), ui::farbe(farben::rot));
    // Without it the picture is wrong; "neuer Versuch" redraws it away.
    Bildgedaechtnis ohne;
    ui::Leinwand soll(1, 1);
    QVERIFY(!bildPruefen(f, soll, ohne).isEmpty());
    QVERIFY(l.schritt(aktion("Knopf", zielIn(l.knoepfe, f.aufgabenpanel().PruefTaste))).isEmpty());
    QVERIFY(f.aufgabenpanel().n_versuch->isVisible());
    QCOMPARE(l.bild.striche.size(), std::size_t{1});
    QVERIFY(l.schritt(aktion("Knopf", zielIn(l.knoepfe, f.aufgabenpanel().n_versuch))).isEmpty());
    QVERIFY(l.bild.striche.empty());
}

// The unit-size edits stay shown into the test once the learning sequence
// showed them; a change there redraws the line of m_wert and b_wert over the
// task's own picture, as the program's rules say. The check allows it, and
// only after such a change.
void TestZufallsbedienung::einheitZeichnetDieGeradeUeberDieAufgabe()
{
    Lauf l({QSize(1280, 1024)});
    TForm1& f = l.form();
    for (QAction* a : {f.Lernsequenz1, f.Einheiten, f.Lernerfolgskontrolle1})
        QVERIFY(l.schritt(menueAktion(l, a)).isEmpty());
    QVERIFY(l.schritt(aktion("Knopf", zielIn(l.knoepfe, f.einfuehrung().lernerf_kontrolle))).isEmpty());
    QCOMPARE(test::gaben(f).aufgabentyp, '1');
    QVERIFY(f.lernsequenz().exgr->isVisible());
    const QImage achsen = f.Image1->leinwand().bild();
    // Typed over with its own text, the unit passes through others on the
    // way, and its text ends as it began: that redraws too.
    const QString einheit = f.lernsequenz().exgr->text();
    QCOMPARE(einheit.size(), 2);
    QVERIFY(l.schritt(aktion("Tippen", zielIn(l.spinEdits, f.lernsequenz().exgr), 0, 0, einheit)).isEmpty());
    QCOMPARE(f.lernsequenz().exgr->text(), einheit);
    QVERIFY(f.Image1->leinwand().bild() != achsen);
    QVERIFY(l.schritt(aktion("Tippen", zielIn(l.spinEdits, f.lernsequenz().exgr), 0, 0, QStringLiteral("20")))
                .isEmpty());
    QCOMPARE(f.geometrie().einheit_x, 20);
    QVERIFY(f.Image1->leinwand().bild() != achsen);
    QVERIFY(l.bild.einheitGeaendert);
    Bildgedaechtnis ohne;
    ui::Leinwand soll(1, 1);
    QVERIFY(!bildPruefen(f, soll, ohne).isEmpty());
    // A drawn line is the task's own picture again.
    for (const Aktion& a : {aktion("Maus drücken", 0, 300, 300, QStringLiteral("links")),
                            aktion("Maus ziehen", 0, 600, 400), aktion("Maus loslassen", 0, 600, 400)})
        QVERIFY(l.schritt(a).isEmpty());
    QVERIFY(!l.bild.einheitGeaendert);
}

void TestZufallsbedienung::verschachtelteSchleifeWirdGemeldet()
{
    Lauf l;
    QObject::connect(l.form().Lernsequenz1, &QAction::triggered, &l.form(), [] {
        QEventLoop schleife;
        schleife.exec();
    });
    const QStringList fehler = l.schritt(menueAktion(l, l.form().Lernsequenz1));
    QVERIFY2(fehler.join(QLatin1Char(';')).contains(QStringLiteral("Ereignisschleife")),
             qPrintable(fehler.join(QLatin1Char(';'))));
}

void TestZufallsbedienung::divisionDurchNullWirdGemeldet()
{
    Lauf l;
    QObject::connect(l.form().Lernsequenzbeenden1, &QAction::triggered, &l.form(), [&l] {
        volatile double nenner = 0.0;
        // NaN, as an unguarded quotient would leave it.
        geradeVerderben(l.form(), l.form().koordinatensystem().m_wert(), 0.0 * (1.0 / nenner));
    });
    const QStringList fehler = l.schritt(menueAktion(l, l.form().Lernsequenzbeenden1));
    QVERIFY2(fehler.join(QLatin1Char(';')).contains(QStringLiteral("Division durch 0")),
             qPrintable(fehler.join(QLatin1Char(';'))));
}

void TestZufallsbedienung::zugOhneGehaltenenKnopfWirdGemeldet_data()
{
    QTest::addColumn<bool>("mausUnten");
    QTest::addColumn<bool>("nichtXor");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("maus_unten") << true << false << "maus_unten";
    QTest::newRow("Stiftmodus") << false << true << "Stiftmodus";
}

void TestZufallsbedienung::zugOhneGehaltenenKnopfWirdGemeldet()
{
    QFETCH(bool, mausUnten);
    QFETCH(bool, nichtXor);
    QFETCH(QString, meldung);
    Lauf l;
    QObject::connect(l.form().Lernsequenzbeenden1, &QAction::triggered, &l.form(), [&] {
        // A stroke started by the plot's handler, with no button held.
        if (mausUnten) {
            l.form().atyp1->trigger();
            l.form().Image1MouseDown(100, 100);
        }
        if (nichtXor) l.form().Image1->leinwand().stiftModus = ui::Leinwand::StiftModus::NichtXor;
    });
    const QStringList fehler = l.schritt(menueAktion(l, l.form().Lernsequenzbeenden1));
    QCOMPARE(fehler.size(), 1);
    QVERIFY2(fehler.front().contains(meldung), qPrintable(fehler.front()));
}

// A fault planted on one menu entry that shows at its second choice: the
// shrunk list is that entry twice.
void TestZufallsbedienung::schrumpfenFindetDieKuerzesteFolge()
{
    // Every fresh window of a run gets the same fault.
    struct Falle : QObject {
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* f = qobject_cast<TForm1*>(o);
            if (e->type() == QEvent::Show && f && !f->property("falle").toBool()) {
                f->setProperty("falle", true);
                // The first choice arms it, the second breaks the state.
                QObject::connect(f->Lernsequenzbeenden1, &QAction::triggered, f, [f] {
                    if (f->property("scharf").toBool())
                        geradeVerderben(*f, std::numeric_limits<double>::quiet_NaN(),
                                        f->koordinatensystem().b_wert());
                    f->setProperty("scharf", true);
                });
            }
            return false;
        }
    } falle;
    qApp->installEventFilter(&falle);

    Lauf l;
    const Aktion beenden = menueAktion(l, l.form().Lernsequenzbeenden1);
    // The second choice must find the menu bar free: a seed where it does.
    // Menu entries are left out between, so that no other action is the
    // planted entry in disguise.
    std::vector<Aktion> folge;
    for (std::uint64_t saat = 1; saat < 50 && folge.empty(); ++saat) {
        folge = folgeWuerfeln(saat, 200);
        std::erase_if(folge, [&](const Aktion& a) { return a.art == beenden.art; });
        folge.insert(folge.begin(), beenden);
        folge.push_back(beenden);
        if (ausfuehren(folge).fehler.isEmpty()) folge.clear();
    }
    QVERIFY(!folge.empty());
    const std::vector<Aktion> kurz = schrumpfen(folge).folge;
    QCOMPARE(kurz.size(), std::size_t{2});
    QVERIFY(kurz.size() < folge.size());
    Lauf nochmal;
    nochmal.schritt(kurz[0]);
    QVERIFY(nochmal.form().property("scharf").toBool());
    QVERIFY(!nochmal.schritt(kurz[1]).isEmpty());
    qApp->removeEventFilter(&falle);
}

void TestZufallsbedienung::protokollPruefen_data()
{
    const QString leer61(61, QLatin1Char(' '));
    const QString aufgabe = leer61 + QStringLiteral(" ");
    // A block of kind 4 and one of kind 8, as the protocol writes them.
    const QString z2 = aufgabe + QStringLiteral("y = --- x + ---       -------------->      5/5");
    const QString z3acht = aufgabe + QStringLiteral("ja                    -------------->      6/6");
    const QStringList gut{QStringLiteral(" "),
                          aufgabe,
                          z2,
                          aufgabe,
                          QStringLiteral(" "),
                          QStringLiteral(" "),
                          QStringLiteral("1. A (1 | 2)"),
                          QStringLiteral("C (3 | 4)"),
                          z3acht,
                          QStringLiteral(" "),
                          QStringLiteral(" ")};
    const QString fuss = QString(62, QLatin1Char(' ')) + QStringLiteral("Note: gut");

    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<bool>("ok");
    QTest::newRow("leer") << QStringList() << true;
    QTest::newRow("nur Beginn") << QStringList{QStringLiteral(" ")} << true;
    QTest::newRow("zwei Blöcke") << gut << true;
    QTest::newRow("mit Fußzeilen") << (gut + QStringList{fuss, fuss, fuss}) << true;
    QTest::newRow("Beginn fehlt") << gut.mid(1) << false;
    QTest::newRow("Block zu kurz") << gut.mid(0, 10) << false;
    QStringList trenner = gut;
    trenner[4] = QString();
    QTest::newRow("Trennzeile leer") << trenner << false;
    QStringList verschoben = gut;
    verschoben[2] = QStringLiteral(" ") + z2;
    QTest::newRow("Punkte verschoben") << verschoben << false;
    QStringList doppelt = gut;
    doppelt[3] = z2;
    QTest::newRow("Punkte in zwei Zeilen") << doppelt << false;
    QTest::newRow("Fußzeile nicht an 62") << (gut + QStringList{fuss, fuss, fuss.mid(1)}) << false;
}

void TestZufallsbedienung::protokollPruefen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(bool, ok);
    const QString fehler = qavo::test::protokollPruefen(zeilen);
    QVERIFY2(fehler.isEmpty() == ok, qPrintable(fehler));
}

// The mouse button held over the plot while a key gives the verdict: the
// release must end the drag, or every later move draws, and the canvas must
// copy again, or every later drawing inverts what lies under it.
void TestZufallsbedienung::loslassenNachTastenurteilBeendetDenZug()
{
    Fenster w;
    TForm1& f = w.form;
    zeichnenStellen(f);
    QTest::mousePress(f.Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(f.Image1, QPoint(300, 150));
    leertaste(f.aufgabenpanel().PruefTaste);
    QVERIFY(!test::strich(f).zeichnen_an);
    QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, QPoint(300, 150));
    QVERIFY(!test::strich(f).maus_unten);
    QVERIFY(f.Image1->leinwand().stiftModus == ui::Leinwand::StiftModus::Kopie);
    const QImage vorher = f.Image1->leinwand().bild();
    QTest::mouseMove(f.Image1, QPoint(400, 300));
    QVERIFY(f.Image1->leinwand().bild() == vorher);
}

// "neue Aufgabe" by key while the button is still held: the new task has no
// drag until a press in it, so moves draw nothing and the release is no line.
void TestZufallsbedienung::gehaltenerKnopfZeichnetNichtInNeuerAufgabe()
{
    Fenster w;
    TForm1& f = w.form;
    zeichnenStellen(f);
    QTest::mousePress(f.Image1, Qt::LeftButton, {}, QPoint(100, 100));
    leertaste(f.aufgabenpanel().PruefTaste);  // nothing drawn: wrong
    leertaste(f.aufgabenpanel().loesung);
    leertaste(f.aufgabenpanel().weiter);
    QCOMPARE(test::gaben(f).aufgabentyp, '1');
    QVERIFY(test::strich(f).zeichnen_an);
    QVERIFY(!test::strich(f).maus_unten);
    const QImage vorher = f.Image1->leinwand().bild();
    QTest::mouseMove(f.Image1, QPoint(300, 200));
    QVERIFY(f.Image1->leinwand().bild() == vorher);
    QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(test::gaben(f).loes_m_nenner, 0);
    QVERIFY(f.Image1->leinwand().bild() == vorher);
}

// A press while the task was judged starts nothing; "neuer Versuch" by key
// before its release must not turn the last stroke into a new line.
void TestZufallsbedienung::loslassenOhneZugDieserAufgabeZeichnetNichts()
{
    Fenster w;
    TForm1& f = w.form;
    zeichnenStellen(f);
    QTest::mousePress(f.Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(f.Image1, QPoint(300, 110));
    QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, QPoint(300, 110));
    QVERIFY(test::gaben(f).loes_m_nenner != 0);
    QTest::mouseClick(f.aufgabenpanel().PruefTaste, Qt::LeftButton);
    QVERIFY2(f.aufgabenpanel().n_versuch->isVisible(), "the stroke must miss the task's line");

    QTest::mousePress(f.Image1, Qt::LeftButton, {}, QPoint(200, 200));
    leertaste(f.aufgabenpanel().n_versuch);
    QVERIFY(test::strich(f).zeichnen_an);
    QCOMPARE(test::gaben(f).loes_m_nenner, 0);
    const QImage vorher = f.Image1->leinwand().bild();
    QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, QPoint(250, 200));
    QCOMPARE(test::gaben(f).loes_m_nenner, 0);
    QVERIFY(f.Image1->leinwand().bild() == vorher);
}

// The random use found it: in a drawing task of the test, the button held
// over the plot, "Bewerten" by Space, then a move drew the segment after the
// verdict, and it stayed. The list as the shrinker left it.
void TestZufallsbedienung::tasteImZugLaesstKeinenStrich()
{
    Lauf l({QSize(1280, 1024)});
    const Aktion folge[] = {
        aktion("Test voran", 0, 1),
        aktion("Test voran", 293, 2),
        aktion("Maus drücken", 0, 379, 919, QStringLiteral("links")),
        aktion("Leertaste auf Knopf", 344),
        aktion("Maus ziehen", 0, 378, 749),
        aktion("Maus loslassen", 0, 378, 749),
    };
    for (const Aktion& a : folge) {
        const QStringList fehler = l.schritt(a);
        QVERIFY2(fehler.isEmpty(), qPrintable(beschreibung(a) + QStringLiteral(": ") + fehler.join(';')));
        QVERIFY2(l.ausgefuehrt(), qPrintable(beschreibung(a)));
    }
    QCOMPARE(l.form().kontrolle().ablauf().phase, ablauf::Phase::Rueckmeldung);
}

// The random use found it: the unit-size edits, shown in the learning
// sequence, stay shown into the test, where they stand over the plot's
// place; the tasks without a plot put their panels there, and on the medium
// screen the unit-size edit hid part of "Tragen Sie die entsprechenden Werte
// links ein und klicken". A whole test with the edits checked, every view
// checked.
void TestZufallsbedienung::einheitenfelderDurchDenTest_data()
{
    QTest::addColumn<QSize>("schirm");
    for (const QSize& schirm : alleSchirme())
        QTest::addRow("%dx%d", schirm.width(), schirm.height()) << schirm;
}

void TestZufallsbedienung::einheitenfelderDurchDenTest()
{
    QFETCH(QSize, schirm);
    Lauf l({schirm});
    TForm1& f = l.form();
    for (QAction* a : {f.Lernsequenz1, f.Einheiten}) QVERIFY(l.schritt(menueAktion(l, a)).isEmpty());
    QVERIFY(f.lernsequenz().exgr->isVisible() && f.lernsequenz().eygr->isVisible());
    // Away while a sentence stands at the plot's place, back with the plot.
    bool ohneBild = false;
    bool wiederMitBild = false;
    for (int i = 0; i < 40 && f.kontrolle().ablauf().phase != ablauf::Phase::Ergebnisdialog; ++i) {
        const QStringList fehler = l.schritt(aktion("Test voran", 0, 1));
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("Aufgabe %1 (Typ %2): %3")
                                                  .arg(f.kontrolle().ablauf().buch.aufgaben_nr)
                                                  .arg(QChar::fromLatin1(test::gaben(f).aufgabentyp))
                                                  .arg(fehler.join(';'))));
        if (f.aufgabenpanel().Edit1 && f.aufgabenpanel().Edit1->isVisible()) ohneBild = true;
        if (f.zhgr->isVisible() && f.aufgabenpanel().uebPanel->isVisible()) {
            QVERIFY(f.lernsequenz().exgr->isVisible() && f.lernsequenz().eygr->isVisible());
            wiederMitBild = wiederMitBild || ohneBild;
        }
    }
    QVERIFY(wiederMitBild);
    QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::Ergebnisdialog);
    QCOMPARE(f.kontrolle().ablauf().buch.punkte, 52);
}

// The random use found it at ratio 1.5: where the plot's corner lies
// between device pixels, the pointer at a whole logical position is over
// the second device pixel of a logical pixel, and the segment runs from
// there; the check draws it from there too.
void TestZufallsbedienung::zugAufZweitemGeraetepixel()
{
    Lauf l({QSize(800, 600)});
    TForm1& f = l.form();
    QVERIFY(l.schritt(menueAktion(l, f.atyp1)).isEmpty());
    QCOMPARE(test::gaben(f).aufgabentyp, '1');
    const ui::Leinwand& c = f.Image1->leinwand();
    const qreal r = c.verhaeltnis();
    bool zweites = false;
    for (const Aktion& a :
         {aktion("Maus drücken", 1, 101, 101, QStringLiteral("links")), aktion("Maus ziehen", 1, 301, 151),
          aktion("Maus ziehen", 1, 503, 217), aktion("Maus ziehen", 1, 140, 330)}) {
        const QStringList fehler = l.schritt(a);
        QVERIFY2(fehler.isEmpty(), qPrintable(beschreibung(a) + QStringLiteral(": ") + fehler.join(';')));
        QVERIFY(f.Image1->strich());
        const QPointF ende = f.Image1->strich()->p2();
        zweites = zweites ||
                  std::floor(ende.x() * r + 0.5) != static_cast<double>(c.geraet(test::strich(f).maus_x2));
    }
    // At a fractional ratio the case is met (the plot stands at x 23 there).
    if (r != std::floor(r)) QVERIFY(zweites);
}

// The random use found it at ratios above 1: a release far off, beyond
// what a screen of that ratio can report in device pixels.
void TestZufallsbedienung::fernerZeigerBeiVerhaeltnis()
{
    Lauf l({QSize(640, 480)});
    TForm1& f = l.form();
    QVERIFY(l.schritt(menueAktion(l, f.atyp1)).isEmpty());
    for (const Aktion& a :
         {aktion("Maus drücken", 0, 858, 22, QStringLiteral("rechts")),
          aktion("Maus ziehen", 1, -2000000000, 5000), aktion("Maus loslassen", 1, 2000000000, 5000)}) {
        const QStringList fehler = l.schritt(a);
        QVERIFY2(fehler.isEmpty(), qPrintable(beschreibung(a) + QStringLiteral(": ") + fehler.join(';')));
        QVERIFY2(l.ausgefuehrt(), qPrintable(beschreibung(a)));
    }
}

// The keyboard on the plot, which the random use does not reach: the
// screen shows the picture with the cross-hair, and with the keyboard's
// stroke under it, as the check models them.
void TestZufallsbedienung::fadenkreuzUndTastenstrichAufDemSchirm()
{
    Lauf l({QSize(1280, 1024)});
    TForm1& f = l.form();
    QVERIFY(l.schritt(menueAktion(l, f.atyp1)).isEmpty());
    f.lernsequenz().b_wert_nenner->setFocus();
    QTest::keyClick(f.lernsequenz().b_wert_nenner, Qt::Key_Tab);
    QVERIFY(f.Image1->fadenkreuz());
    ui::Leinwand soll(1, 1);
    Bildgedaechtnis gedaechtnis;
    QStringList fehler = bildPruefen(f, soll, gedaechtnis);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(';')));
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up})
        QTest::keyClick(f.Image1, k);
    QVERIFY(test::strich(f).maus_unten);
    QVERIFY(f.Image1->strich());
    fehler = bildPruefen(f, soll, gedaechtnis);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(';')));
}

QTEST_MAIN(TestZufallsbedienung)
#include "test_zufallsbedienung.moc"
