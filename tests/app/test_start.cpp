// Start-up, layout by screen class, the menu and the view helpers.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/kontrolle.h"
#include "fenster.h"
#include "help/info.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/schriften.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace qavo;

namespace {

// Takes left, top, width and height, not two corners; it keeps the rows of the layout table short.
QRect r(int l, int t, int w, int h) { return QRect(l, t, w, h); }

using test::Fenster;

// The entries of the menu bar itself, without those inside the menus; menueAufbau() lists the
// seven of them.
QList<QAction*> oberste(TForm1& f) { return f.menuBar()->actions(); }

}  // namespace

// Checks the main window as a whole: where its parts stand by screen width, the state it starts
// in, the menu, the modal boxes, the ways the program ends and how views create their controls.
// Most slots start from test::Fenster, which hands over a form already shown together with a test
// environment that records shown dialogs and holds the timers. Slots that need the moment before
// showing, or Qt's real dialogs, build TForm1 themselves. Views make their controls when first
// opened, so a slot opens a view, or calls its machen functions, before it touches them.
class TestStart : public QObject {
    Q_OBJECT

private slots:
    void layoutNachBildschirmklasse_data();
    void layoutNachBildschirmklasse();
    void fensterZentriertUndAngehoben_data();
    void fensterZentriertUndAngehoben();
    void neutraleAnsichtNachDemStart();
    void infoBoxVorDemFensterUndErneutUeberDasMenue();
    void formActivateNurEinmal();
    void nachModalemFensterIstDasHauptfensterAktiv_data();
    void nachModalemFensterIstDasHauptfensterAktiv();
    void infoBoxMitGrubeAlsRand();
    void enterPrueftMitDerSichtbarenTaste();
    void tabFolgeDurchGleichungUndTasten();
    void menueAufbau();
    void ansichtZuruecksetzenIstIdempotent();
    void ansichtZuruecksetzenBeendetDieTestaufgabe();
    void menueFreigebenSchaltetAlleSieben();
    void eingabeSperrenLaesstWerte();
    void programmendeBeendetDieSchleife();
    void schliessenAmRahmenBeendetDieSchleife();
    void schriftnamenLandenAufInstalliertenSchriften_data();
    void schriftnamenLandenAufInstalliertenSchriften();
    void qtTexteDeutsch();
    void stapelGleichWasZuerstOffen();
    void ansichtMachtNichtsZweimal_data();
    void ansichtMachtNichtsZweimal();
};

// One row per screen width, with the values worked out for three layouts: below 800, from 800 to
// 999, and from 1000 on. The widths on both sides of the steps at 800 and 1000 are tested, so a
// shifted comparison shows up.
void TestStart::layoutNachBildschirmklasse_data()
{
    QTest::addColumn<int>("schirm");
    QTest::addColumn<QSize>("fenster");
    QTest::addColumn<int>("einheit");
    QTest::addColumn<QRect>("zhgr");
    QTest::addColumn<QRect>("image");
    // The origin is the middle of the image, rounded down: 571 by 241 gives (285, 120).
    QTest::addColumn<QPoint>("ursprung");
    // Whole units that fit between the origin and the edge, x then y. In the small layout 285 / 24
    // gives 11 and 120 / 24 gives 5; in the large one 450 / 40 gives 11 and 260 / 40 gives 6.
    QTest::addColumn<QPoint>("anz");
    QTest::addColumn<QRect>("panel1");
    // Half the width of the plot frame: 289 of 578, 373 of 746, 454 of 908.
    QTest::addColumn<int>("uebBreite");
    // Not a position: this column and the next three hold the x of two buttons each, the first in
    // x() and the second in y(). The columns exgr, eygr and awSchliessen are real positions again.
    QTest::addColumn<QPoint>("jaNein");
    QTest::addColumn<QPoint>("weiterEnde");
    QTest::addColumn<QPoint>("loesungVersuch");
    QTest::addColumn<QPoint>("kontrolleSpaeter");
    QTest::addColumn<QPoint>("exgr");
    QTest::addColumn<QPoint>("eygr");
    QTest::addColumn<int>("gltextLinks");
    QTest::addColumn<QPoint>("awSchliessen");

    // The sizes hang together, which helps when one of them changes. The window is 43 wider than
    // the plot frame (578 + 43 = 621), the equation panel starts 10 below that frame (8 + 248 + 10
    // = 266), and the window ends 59 below the panel (266 + 85 + 59 = 410). The other two layouts
    // keep the same distances.
    const auto klein = [](const char* name, int s) {
        QTest::newRow(name) << s << QSize(621, 410) << 24 << r(19, 8, 578, 248) << r(4, 4, 571, 241)
                            << QPoint(285, 120) << QPoint(11, 5) << r(19, 266, 578, 85) << 289
                            << QPoint(53, 171) << QPoint(26, 157) << QPoint(21, 155) << QPoint(57, 339)
                            << QPoint(541, 101) << QPoint(250, 15) << 146 << QPoint(218, 298);
    };
    const auto mittel = [](const char* name, int s) {
        QTest::newRow(name) << s << QSize(789, 530) << 30 << r(19, 8, 746, 368) << r(4, 4, 739, 361)
                            << QPoint(369, 180) << QPoint(12, 6) << r(19, 386, 746, 85) << 373
                            << QPoint(81, 227) << QPoint(54, 213) << QPoint(49, 211) << QPoint(113, 451)
                            << QPoint(709, 161) << QPoint(334, 15) << 230 << QPoint(302, 418);
    };
    const auto gross = [](const char* name, int s) {
        QTest::newRow(name) << s << QSize(951, 690) << 40 << r(19, 8, 908, 528) << r(4, 4, 901, 521)
                            << QPoint(450, 260) << QPoint(11, 6) << r(19, 546, 908, 85) << 454
                            << QPoint(108, 281) << QPoint(81, 267) << QPoint(76, 265) << QPoint(167, 559)
                            << QPoint(871, 241) << QPoint(415, 15) << 311 << QPoint(383, 578);
    };
    klein("640 klein", 640);
    klein("799 klein", 799);
    mittel("800 mittel", 800);
    mittel("999 mittel", 999);
    gross("1000 gross", 1000);
    gross("1280 gross", 1280);
}

// Compares one form with its row. The screen height is 1024 in all rows, so the differences come
// from the width alone. The columns are fetched next to their comparison, and zhgr is used again
// further down for the widths of the text fields.
void TestStart::layoutNachBildschirmklasse()
{
    QFETCH(int, schirm);
    Fenster g(QSize(schirm, 1024));
    TForm1& f = g.form;

    QFETCH(QSize, fenster);
    QCOMPARE(f.frameGeometry().size(), fenster);
    QFETCH(int, einheit);
    QCOMPARE(f.geometrie().einheit_x, einheit);
    QCOMPARE(f.geometrie().einheit_y, einheit);
    // The views' fields, made as when each first opens.
    f.lernsequenz().gleichungMachen();
    f.lernsequenz().einheitenMachen(f.geometrie().einheit_x, f.geometrie().einheit_y);
    f.aufgabenpanel().satzMachen();
    f.einfuehrung().machen();
    f.hinweise().machen();
    f.auswertung().machen();
    // The fields for the unit sizes start with the values the plot is using, so opening them does
    // not change the drawing scale.
    QCOMPARE(f.lernsequenz().exgr->wert(), einheit);
    QCOMPARE(f.lernsequenz().eygr->wert(), einheit);
    QFETCH(QRect, zhgr);
    QCOMPARE(f.koordinatensystem().zhgr->geometry(), zhgr);
    QFETCH(QRect, image);
    QCOMPARE(f.koordinatensystem().Image1->geometry(), image);
    // The drawing surface is as large as the widget that shows it; the coordinates from
    // geometrie() can therefore be used on both without scaling.
    QCOMPARE(f.koordinatensystem().Image1->leinwand().breite(), image.width());
    QCOMPARE(f.koordinatensystem().Image1->leinwand().hoehe(), image.height());
    QFETCH(QPoint, ursprung);
    QCOMPARE(QPoint(f.geometrie().ursprung_x, f.geometrie().ursprung_y), ursprung);
    QFETCH(QPoint, anz);
    QCOMPARE(QPoint(f.geometrie().anz_x, f.geometrie().anz_y), anz);
    QFETCH(QRect, panel1);
    QCOMPARE(f.lernsequenz().Panel1->geometry(), panel1);
    QFETCH(int, uebBreite);
    QCOMPARE(f.aufgabenpanel().uebPanel->width(), uebBreite);
    QCOMPARE(f.aufgabenpanel().uebPanel->height(), 85);
    QFETCH(QPoint, jaNein);
    QCOMPARE(QPoint(f.aufgabenpanel().ja->x(), f.aufgabenpanel().nein->x()), jaNein);
    QFETCH(QPoint, weiterEnde);
    QCOMPARE(QPoint(f.aufgabenpanel().weiter->x(), f.aufgabenpanel().ende->x()), weiterEnde);
    QFETCH(QPoint, loesungVersuch);
    QCOMPARE(QPoint(f.aufgabenpanel().loesung->x(), f.aufgabenpanel().n_versuch->x()), loesungVersuch);
    // The check button and the test's scoring button stand where "neuer Versuch" stands; y() is
    // the second x of the pair, not a height. The buttons take turns in one place, so they must
    // not be visible together.
    QCOMPARE(f.aufgabenpanel().PruefTaste->x(), loesungVersuch.y());
    QCOMPARE(f.aufgabenpanel().bewerten->x(), loesungVersuch.y());
    for (QPushButton* k : {f.aufgabenpanel().PruefTaste, f.aufgabenpanel().n_versuch,
                           f.aufgabenpanel().loesung, f.aufgabenpanel().ende, f.aufgabenpanel().bewerten,
                           f.aufgabenpanel().nein, f.aufgabenpanel().ja, f.aufgabenpanel().weiter})
        QCOMPARE(k->y(), 54);
    QFETCH(QPoint, kontrolleSpaeter);
    QCOMPARE(QPoint(f.einfuehrung().lernerf_kontrolle->x(), f.einfuehrung().lerfk_spaeter->x()),
             kontrolleSpaeter);
    QCOMPARE(f.einfuehrung().lernerf_kontrolle->geometry().topLeft().y(), 266);
    QFETCH(QPoint, exgr);
    QCOMPARE(f.lernsequenz().exgr->pos(), exgr);
    QFETCH(QPoint, eygr);
    QCOMPARE(f.lernsequenz().eygr->pos(), eygr);
    QFETCH(int, gltextLinks);
    QCOMPARE(f.lernsequenz().gltext->x(), gltextLinks);
    QCOMPARE(f.lernsequenz().gltext->y(), 26);
    // The four fields hang on the text of the equation: with gltext at 146 the numerators are at
    // 209 and 373. Numerators stand at height 12, denominators at 48, so moving gltext means
    // moving all of them.
    QCOMPARE(f.lernsequenz().Zaehler->pos(), QPoint(gltextLinks + 63, 12));
    QCOMPARE(f.lernsequenz().Nenner->pos(), QPoint(gltextLinks + 63, 48));
    QCOMPARE(f.lernsequenz().b_wert_zaehler->pos(), QPoint(gltextLinks + 227, 12));
    QCOMPARE(f.lernsequenz().b_wert_nenner->pos(), QPoint(gltextLinks + 227, 48));
    QFETCH(QPoint, awSchliessen);
    QCOMPARE(f.auswertung().AWschliessen->pos(), awSchliessen);
    QVERIFY(f.auswertung().AWschliessen->isHidden());

    // From here on the texts of the other views: they start at the plot frame's left edge, 19, and
    // take its width, so they follow the screen class through zhgr.
    QCOMPARE(f.aufgabenpanel().Edit1->geometry(), r(19, 100, zhgr.width(), 22));
    QCOMPARE(f.aufgabenpanel().aftext->pos(), QPoint(19, 76));
    QCOMPARE(f.einfuehrung().Memo1->geometry(), r(19, 50, zhgr.width(), 156));
    QCOMPARE(f.hinweise().Memo2->geometry(), r(19, 50, zhgr.width(), 316));
    QCOMPARE(f.auswertung().protokoll->geometry(), r(19, 34, zhgr.width(), zhgr.height()));
    QCOMPARE(f.auswertung().ueberschrift->pos(), QPoint(19, 10));
    QCOMPARE(f.auswertung().ueberschrift->width(), zhgr.width());
    // Moves the equation panel up under the task sentence, whose field ends at 100 + 22 = 122,
    // leaving a gap of 20. It has to come after the check of Panel1 against its column, which
    // holds the place below the plot.
    f.PanelUnterText();
    QCOMPARE(f.lernsequenz().Panel1->y(), 142);

    // All seven menu entries fit the bar; none hides behind its extension.
    for (QAction* a : oberste(f)) {
        // Inside this loop r is the rectangle of the entry and hides the helper of that name.
        const QRect r = f.menuBar()->actionGeometry(a);
        QVERIFY2(!r.isEmpty() && r.right() < f.menuBar()->width(), qPrintable(a->text()));
    }
}

// The window is centred and then raised, by 20 in the large layout and by 10 in the others. For
// 1280x1024 and a window of 951x690 that is (1280 - 951) / 2 = 164 and (1024 - 690) / 2 - 20 =
// 147; for 800x600 and 789x530 it is 5 and 35 - 10 = 25.
void TestStart::fensterZentriertUndAngehoben_data()
{
    QTest::addColumn<QSize>("schirm");
    QTest::addColumn<QPoint>("ecke");
    QTest::newRow("gross 1280x1024") << QSize(1280, 1024) << QPoint(164, 147);
    QTest::newRow("mittel 800x600") << QSize(800, 600) << QPoint(5, 25);
    // Narrower and lower than the window: negative edges, placed all the same.
    QTest::newRow("zu klein 600x400") << QSize(600, 400) << QPoint(-10, -15);
}

// Compares the corner of the frame, not of the client area: the centring reckons with the window's
// whole size.
void TestStart::fensterZentriertUndAngehoben()
{
    QFETCH(QSize, schirm);
    QFETCH(QPoint, ecke);
    Fenster g(schirm);
    QCOMPARE(g.form.frameGeometry().topLeft(), ecke);
}

// The state every other view starts from. A control may be hidden in two ways here: it exists and
// is invisible, or its view has not been opened and the pointer is still null. The loop accepts
// both, so it holds whichever controls are made late.
void TestStart::neutraleAnsichtNachDemStart()
{
    Fenster g;
    TForm1& f = g.form;
    QVERIFY(f.isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f.koordinatensystem().zhgr,
                                                      f.aufgabenpanel().aftext,
                                                      f.aufgabenpanel().Edit1,
                                                      f.lernsequenz().Panel1,
                                                      f.aufgabenpanel().uebPanel,
                                                      f.lernsequenz().loestext,
                                                      f.aufgabenpanel().ja,
                                                      f.aufgabenpanel().nein,
                                                      f.einfuehrung().Memo1,
                                                      f.hinweise().Memo2,
                                                      f.hinweise().hilfe,
                                                      f.einfuehrung().lernerf_kontrolle,
                                                      f.einfuehrung().lerfk_spaeter,
                                                      f.aufgabenpanel().bewerten,
                                                      f.aufgabenpanel().PruefTaste,
                                                      f.lernsequenz().exgr,
                                                      f.lernsequenz().eygr,
                                                      f.auswertung().protokoll,
                                                      f.auswertung().ueberschrift,
                                                      f.auswertung().AWschliessen})
        QVERIFY2(!w || !w->isVisible(), w ? qPrintable(w->metaObject()->className()) : "");
    for (QAction* a : oberste(f)) QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    // These two settings belong to views that show something to apply them to, so they start
    // disabled; whether they are checked is a separate matter and is tested separately.
    QVERIFY(!f.Einheiten->isEnabled());
    QVERIFY(!f.Steigungsdreieck->isEnabled());
    QVERIFY(f.Beschriftung->isChecked());
    QVERIFY(!f.Einheiten->isChecked());
    QVERIFY(!f.Steigungsdreieck->isChecked());
    QVERIFY(!f.Timer1->aktiv());
    QVERIFY(!f.Timer2->aktiv());
    QCOMPARE(f.Timer1->intervall(), 1500);
    // Timer1 fires once per start, Timer2 goes on until it is stopped.
    QVERIFY(f.Timer1->einmalig());
    QVERIFY(!f.Timer2->einmalig());
    // Both come from the environment, so a test ticks them by hand.
    QCOMPARE(g.env.zeitgeberListe.size(), size_t(2));
    // The order in the list is the order in which the form asks for its timers. Tests reach them
    // by index, so index 0 has to remain Timer1.
    QCOMPARE(g.env.zeitgeberListe[0], f.Timer1.get());
    QCOMPARE(g.env.zeitgeberListe[1], f.Timer2.get());
    QVERIFY(!test::strich(f).zeichnen_an);
    QCOMPARE(f.kontrolle().ablauf().phase, ablauf::Phase::KeinTest);
    // The hidden plot costs no memory until something is drawn on it.
    QVERIFY(!f.koordinatensystem().Image1->leinwand().bildAngelegt());
    // Task kinds are the characters '1' to '8'; the null character means that no task is set.
    QCOMPARE(test::gaben(f).aufgabentyp, '\0');
    QCOMPARE(f.koordinatensystem().m_wert(), 0.0);
    QCOMPARE(f.windowTitle(), QStringLiteral("Qavo - lineare Funktionen"));
    // Same family, different units: the printer font is 10 pixels high, the font offered in the
    // dialog 10 points. QFont answers -1 for the unit it was not set in, so mixing them up fails
    // here.
    QCOMPARE(f.DruckerFont.pixelSize(), 10);
    QCOMPARE(f.FontDialog1Font.family(), QStringLiteral("Courier"));
    QCOMPARE(f.FontDialog1Font.pointSize(), 10);
    QCOMPARE(f.DruckerFont.family(), QStringLiteral("Courier"));
}

// Builds the form by hand because it has to look at it before show(). The environment is declared
// first, so it is destroyed after the form that was given a reference to it.
void TestStart::infoBoxVorDemFensterUndErneutUeberDasMenue()
{
    test::TestUmgebung env;
    TForm1 f(env);
    QVERIFY(!f.neutral().InfoBox->isVisible());
    f.show();
    QCOMPARE(env.gezeigt.size(), size_t(1));
    // The environment recorded the form's own InfoBox, not a dialog made for the occasion; the
    // menu entry further down shows that same object again.
    QCOMPARE(env.gezeigt.front().data(), static_cast<QDialog*>(f.neutral().InfoBox));
    QVERIFY(f.neutral().InfoBox->isVisible());
    QVERIFY(f.neutral().InfoBox->isModal());
    // The neutral view is already behind the box.
    QVERIFY(!f.koordinatensystem().zhgr->isVisible());

    QTest::mouseClick(f.neutral().InfoBox->Button1, Qt::LeftButton);
    QVERIFY(!f.neutral().InfoBox->isVisible());
    // The button closes the box with a result, which is how the modal showing learns that it was
    // confirmed.
    QCOMPARE(f.neutral().InfoBox->result(), int(ui::ModalErgebnis::Ok));

    f.Info1->trigger();
    QCOMPARE(env.gezeigt.size(), size_t(2));
    QVERIFY(f.neutral().InfoBox->isVisible());
    // Closing by the frame ends the modal showing too.
    f.neutral().InfoBox->close();
    QVERIFY(!f.neutral().InfoBox->isVisible());
}

// Start-up work belongs to the first showing. If it ran again, the window would jump from (5, 7)
// back to its centred place and the information box would be recorded a second time.
void TestStart::formActivateNurEinmal()
{
    Fenster g;
    TForm1& f = g.form;
    f.move(5, 7);
    f.hide();
    f.show();
    QCOMPARE(f.frameGeometry().topLeft(), QPoint(5, 7));
    QCOMPARE(g.env.gezeigt.size(), size_t(1));
    QVERIFY(f.aktiviert());
}

// With the program's real dialogs: whatever modal window closes, the main
// window takes the keyboard and the next click again.
void TestStart::nachModalemFensterIstDasHauptfensterAktiv_data()
{
    QTest::addColumn<bool>("meldung");
    QTest::newRow("Informationsbox") << false;
    QTest::newRow("Meldung") << true;
}

void TestStart::nachModalemFensterIstDasHauptfensterAktiv()
{
    QFETCH(bool, meldung);
    // Qt's real dialogs instead of the recording environment: which window is active afterwards
    // can be tested with real modal windows alone.
    ui::QtUmgebung env;
    TForm1 f(env);
    f.show();
    // As a window manager would: the box shown last has the keyboard.
    f.neutral().InfoBox->activateWindow();
    QTRY_VERIFY(f.neutral().InfoBox->isActiveWindow());
    if (meldung) {
        // In this case the start-up box has to go first and the main window has to be active
        // again, so that the message is the one modal window left to close.
        QTest::mouseClick(f.neutral().InfoBox->Button1, Qt::LeftButton);
        QTRY_VERIFY(f.isActiveWindow());
        // The call has to return while the message is still open; the lines after it find the box
        // as the active modal widget and close it with Return.
        env.fehlermeldung(&f, QStringLiteral("Division durch Null !"), QStringLiteral("Fehler"));
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* box = QApplication::activeModalWidget();
        box->activateWindow();
        QTRY_VERIFY(box->isActiveWindow());
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        QTest::keyClick(f.neutral().InfoBox, Qt::Key_Return);
    }
    // Checked without waiting: the box is no longer modal as soon as the key has been handled. The
    // main window's activation may take some turns of the event loop, hence the waiting macro on
    // the next check.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QTRY_VERIFY(f.isActiveWindow());
}

// Lowered outer ring, raised inner ring: dark, light at the top left corner
// and light, dark at the bottom right one.
void TestStart::infoBoxMitGrubeAlsRand()
{
    Fenster g;
    QWidget* panel = g.form.neutral().InfoBox->Panel1;
    const QImage bild = panel->grab().toImage();
    const QPalette p = panel->palette();
    const QRgb dunkel = p.color(QPalette::Dark).rgb(), hell = p.color(QPalette::Light).rgb();
    const int r = bild.width() - 1, u = bild.height() - 1;
    QCOMPARE(bild.pixel(0, 10), dunkel);
    QCOMPARE(bild.pixel(10, 0), dunkel);
    QCOMPARE(bild.pixel(1, 10), hell);
    QCOMPARE(bild.pixel(10, 1), hell);
    QCOMPARE(bild.pixel(r, 10), hell);
    QCOMPARE(bild.pixel(10, u), hell);
    QCOMPARE(bild.pixel(r - 1, 10), dunkel);
    QCOMPARE(bild.pixel(10, u - 1), dunkel);
    QCOMPARE(bild.pixel(2, 10), g.form.neutral().InfoBox->Panel1->farbe().rgb());
}

// Enter in a spin edit of the equation presses the check button the task shows.
void TestStart::enterPrueftMitDerSichtbarenTaste()
{
    Fenster g;
    TForm1& f = g.form;
    f.bungsaufgaben1->popup(QPoint());
    f.bungsaufgaben1->hide();
    f.atyp6->trigger();
    QVERIFY(f.aufgabenpanel().PruefTaste->isVisible());
    for (ui::SpinEdit* s : f.lernsequenz().gleichungsfelder()) test::tippe(s, QStringLiteral("7"));
    QTest::keyClick(f.lernsequenz().Zaehler, Qt::Key_Return);
    QVERIFY(!f.aufgabenpanel().PruefTaste->isVisible());
    QVERIFY(f.aufgabenpanel().aufgabe->text().contains(QStringLiteral("Gleichung")));
    // Without a check button in sight Enter does nothing.
    f.endeClick();
    f.Lernsequenz1->trigger();
    test::tippe(f.lernsequenz().Zaehler, QStringLiteral("2"));
    QTest::keyClick(f.lernsequenz().Zaehler, Qt::Key_Return);
    QCOMPARE(f.lernsequenz().Zaehler->wert(), 2);
}

// Tab runs through the equation from left to right, then the task buttons in
// the order they stand: check buttons, Ja before Nein, then the next steps.
void TestStart::tabFolgeDurchGleichungUndTasten()
{
    Fenster g;
    TForm1& f = g.form;
    // The equation's fields are made when it first opens.
    f.Lernsequenz1->trigger();
    const QList<QWidget*> soll = {
        f.lernsequenz().Zaehler,       f.lernsequenz().Nenner,       f.lernsequenz().b_wert_zaehler,
        f.lernsequenz().b_wert_nenner, f.aufgabenpanel().PruefTaste, f.aufgabenpanel().bewerten,
        f.aufgabenpanel().ja,          f.aufgabenpanel().nein,       f.aufgabenpanel().n_versuch,
        f.aufgabenpanel().loesung,     f.aufgabenpanel().weiter,     f.aufgabenpanel().ende};
    // Each follows the one before with nothing between that takes Tab, but
    // the plot (between the equation and the buttons) and the inner parts of
    // the one before.
    for (qsizetype i = 1; i < soll.size(); ++i) {
        QWidget* vorher = soll[i - 1];
        for (QWidget* w = vorher->nextInFocusChain(); w != soll[i]; w = w->nextInFocusChain()) {
            QVERIFY2(w != vorher, qPrintable(QString::number(i)));
            QVERIFY2(w == f.koordinatensystem().Image1 || vorher->isAncestorOf(w) ||
                         !(w->focusPolicy() & Qt::TabFocus),
                     qPrintable(QStringLiteral("%1 after %2").arg(w->metaObject()->className()).arg(i)));
        }
    }
}

void TestStart::menueAufbau()
{
    Fenster g;
    TForm1& f = g.form;
    QStringList oben;
    for (QAction* a : oberste(f)) oben << a->text();
    QCOMPARE(oben, (QStringList{"Lernsequenz starten", "Lernsequenz beenden", "Übungsaufgaben",
                                "Lernerfolgskontrolle", "Einstellungen", "Hilfe", "Programmende"}));

    const auto texte = [](QMenu* m) {
        QStringList t;
        for (QAction* a : m->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    };
    QCOMPARE(texte(f.bungsaufgaben1),
             (QStringList{"Gleichung              -->   Gerade", "zwei Punkte           -->   Gleichung",
                          "Punkt + Steigung   -->   Gleichung", "Gerade                   -->   Gleichung",
                          "Liegt ein Punkt auf der Geraden ?"}));
    QCOMPARE(texte(f.atyp21), (QStringList{"mit Koordinatensystem", "ohne Koordinatensystem"}));
    QCOMPARE(texte(f.mitDarstellungimKoordinatensystem1), (QStringList{"einfach", "schwerer"}));
    QCOMPARE(texte(f.ohneDarstellungimKoordinatensystem1), (QStringList{"einfach", "schwerer"}));
    QCOMPARE(texte(f.Einstellungen1), (QStringList{"Einheitengröße ", "Achsenbeschriftung",
                                                   "Steigungsdreieck", "Drucker ( Font und Größe )"}));
    QCOMPARE(texte(f.Hilfe1), (QStringList{"Nutzungshinweise", "-", "Inf&o..."}));
    QCOMPARE(f.atyp2->parent(), f.mitDarstellungimKoordinatensystem1);
    QCOMPARE(f.atyp5->parent(), f.ohneDarstellungimKoordinatensystem1);
    // Each task entry and submenu carries its name, and each member is its own entry.
    const QList<QAction*> eintraege{f.atyp1, f.atyp2, f.atyp3, f.atyp4, f.atyp5, f.atyp6, f.atyp7, f.atyp8};
    for (int i = 0; i < eintraege.size(); ++i)
        QCOMPARE(f.findChild<QAction*>(QStringLiteral("atyp%1").arg(i + 1)), eintraege[i]);
    QCOMPARE(f.findChild<QMenu*>(QStringLiteral("atyp21")), f.atyp21);
    QCOMPARE(f.findChild<QMenu*>(QStringLiteral("mitDarstellungimKoordinatensystem1")),
             f.mitDarstellungimKoordinatensystem1);
    QCOMPARE(f.findChild<QMenu*>(QStringLiteral("ohneDarstellungimKoordinatensystem1")),
             f.ohneDarstellungimKoordinatensystem1);
}

void TestStart::ansichtZuruecksetzenIstIdempotent()
{
    Fenster g;
    TForm1& f = g.form;
    // Show what the neutral view hides or leaves, as other views do: the
    // unit sizes as the learning sequence shows them.
    f.Lernsequenz1->trigger();
    f.Einheiten->trigger();
    f.koordinatensystem().zhgr->show();
    f.lernsequenz().Panel1->show();
    f.aufgabenpanel().uebPanel->show();
    f.hinweise().machen();
    f.hinweise().Memo2->show();
    f.Einheiten->setEnabled(true);
    f.Steigungsdreieck->setEnabled(true);
    f.Steigungsdreieck->setChecked(true);

    const auto bild = [&f] {
        QStringList sichtbar;
        for (QWidget* w : f.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) sichtbar << QString::number(reinterpret_cast<quintptr>(w));
        return sichtbar;
    };
    f.AnsichtZuruecksetzen();
    const QStringList einmal = bild();
    f.AnsichtZuruecksetzen();
    QCOMPARE(bild(), einmal);
    QVERIFY(f.lernsequenz().exgr->isVisible());
    QVERIFY(f.lernsequenz().eygr->isVisible());
    QVERIFY(!f.koordinatensystem().zhgr->isVisible() && !f.lernsequenz().Panel1->isVisible() &&
            !f.aufgabenpanel().uebPanel->isVisible() && !f.hinweise().Memo2->isVisible());
    QVERIFY(!f.Einheiten->isEnabled() && !f.Steigungsdreieck->isEnabled());
    QVERIFY(f.Steigungsdreieck->isChecked());
}

// The neutral view ends a test task and leaves the test's book alone:
// "Bewerten" then finds nothing to score.
void TestStart::ansichtZuruecksetzenBeendetDieTestaufgabe()
{
    Fenster g;
    TForm1& f = g.form;
    g.testaufgabe('6');
    QCOMPARE(g.buch.aufgaben_nr, 1);
    f.AnsichtZuruecksetzen();
    const QStringList protokoll = f.auswertung().zeilen();
    f.bewertenClick();
    QCOMPARE(f.auswertung().zeilen(), protokoll);
    QCOMPARE(g.buch.aufgaben_nr, 1);
    QVERIFY(g.buch.prot_zeile1.find("Gegeben") != std::string::npos);
}

void TestStart::menueFreigebenSchaltetAlleSieben()
{
    Fenster g;
    TForm1& f = g.form;
    f.MenueFreigeben(false);
    for (QAction* a : oberste(f)) QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QVERIFY(!f.Programmende1->isEnabled());
    f.MenueFreigeben(true);
    for (QAction* a : oberste(f)) QVERIFY2(a->isEnabled(), qPrintable(a->text()));
}

void TestStart::eingabeSperrenLaesstWerte()
{
    Fenster g;
    TForm1& f = g.form;
    f.Lernsequenz1->trigger();
    f.lernsequenz().Zaehler->setzeWert(3);
    f.lernsequenz().Nenner->setzeWert(-4);
    f.lernsequenz().eingabeSperren(true);
    QVERIFY(f.lernsequenz().Zaehler->isReadOnly() && f.lernsequenz().Nenner->isReadOnly() &&
            f.lernsequenz().b_wert_zaehler->isReadOnly() && f.lernsequenz().b_wert_nenner->isReadOnly());
    QCOMPARE(f.lernsequenz().Zaehler->text(), QStringLiteral("3"));
    QCOMPARE(f.lernsequenz().Nenner->text(), QStringLiteral("-4"));
    QTest::keyClicks(f.lernsequenz().Zaehler, QStringLiteral("7"));
    f.lernsequenz().Zaehler->stepBy(1);
    QCOMPARE(f.lernsequenz().Zaehler->wert(), 3);
    f.lernsequenz().eingabeSperren(false);
    QVERIFY(!f.lernsequenz().Zaehler->isReadOnly());
}

void TestStart::programmendeBeendetDieSchleife()
{
    Fenster g;
    QTimer::singleShot(0, g.form.Programmende1, &QAction::trigger);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(g.form.kontrolle().ablauf().phase, ablauf::Phase::Programmende);
}

void TestStart::schliessenAmRahmenBeendetDieSchleife()
{
    Fenster g;
    QTimer::singleShot(0, &g.form, &QWidget::close);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!g.form.isVisible());
    // As "Programmende": a test waiting for anything stops waiting.
    QCOMPARE(g.form.kontrolle().ablauf().phase, ablauf::Phase::Programmende);
}

void TestStart::schriftnamenLandenAufInstalliertenSchriften_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("familie");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono";
    QTest::newRow("Courier") << "Courier"
                             << "Liberation Mono";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "Comic Neue";
    QTest::newRow("System") << "System"
                            << "Liberation Sans";
}

void TestStart::schriftnamenLandenAufInstalliertenSchriften()
{
    QFETCH(QString, name);
    QFETCH(QString, familie);
    const QFont f = ui::schriftPixel(name, 13);
    QCOMPARE(QFontInfo(f).family(), familie);
    QCOMPARE(QFontInfo(f).pixelSize(), 13);
}

// Qt's own texts speak German whatever the system's language: the context
// menus of a spin edit and of the task sentence, and the printer-font dialog.
void TestStart::qtTexteDeutsch()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::QtUmgebung echt;
    Fenster g;
    TForm1& f = g.form;
    f.bungsaufgaben1->popup(QPoint());
    f.bungsaufgaben1->hide();
    f.atyp6->trigger();
    // A spin edit runs its menu in a loop of its own, a text field pops it up.
    const auto kontextmenue = [](QWidget* w) {
        auto eintraege = std::make_shared<QStringList>();
        const auto lesen = [eintraege] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : m->actions())
                    if (!a->isSeparator()) *eintraege << a->text().section(QLatin1Char('\t'), 0, 0);
                m->close();
            }
        };
        QTimer::singleShot(0, lesen);
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &e);
        lesen();
        return *eintraege;
    };
    QCOMPARE(kontextmenue(f.lernsequenz().Zaehler),
             (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen",
                          "Löschen", "&Alles auswählen", "&Inkrementieren", "&Dekrementieren"}));
    QCOMPARE(kontextmenue(f.aufgabenpanel().Edit1->viewport()),
             (QStringList{"&Kopieren", "Alles auswählen"}));

    bool zu = false;
    echt.schriftWaehlen(&f, QFont(), [&zu](std::optional<QFont>) { zu = true; });
    QFontDialog* dlg = nullptr;
    QTRY_VERIFY((dlg = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFontDialog*>(w); d && d->isVisible()) return d;
        return static_cast<QFontDialog*>(nullptr);
    }()));
    QStringList texte{dlg->windowTitle()};
    for (QLabel* l : dlg->findChildren<QLabel*>()) texte << l->text();
    for (QPushButton* k : dlg->findChildren<QPushButton*>()) texte << k->text();
    for (const char* t : {"Schriftart auswählen", "&Schriftart", "Schrifts&til", "&Größe", "OK", "Abbrechen"})
        QVERIFY2(texte.contains(QString::fromUtf8(t)), t);
    dlg->reject();
    QTRY_VERIFY(zu);
}

// The client area's controls lie in the same order whichever view made its
// controls first: each view's sequence opened forwards and backwards.
void TestStart::stapelGleichWasZuerstOffen()
{
    const std::vector<std::function<void(TForm1&)>> ansichten = {
        [](TForm1& f) { f.sieheAnleitungstext1->trigger(), f.hinweise().hilfe->click(); },
        [](TForm1& f) {
            f.Lernsequenz1->trigger();
            if (!f.Einheiten->isChecked()) f.Einheiten->trigger();
            f.Lernsequenzbeenden1->trigger();
        },
        [](TForm1& f) { f.Lernerfolgskontrolle1->trigger(), f.einfuehrung().lerfk_spaeter->click(); },
        [](TForm1& f) {
            f.bungsaufgaben1->popup(QPoint());
            f.bungsaufgaben1->hide();
            f.atyp4->trigger();
            f.endeClick();
        },
    };
    const auto stapel = [&](bool vorwaerts) {
        Fenster g;
        for (std::size_t i = 0; i < ansichten.size(); ++i)
            ansichten[vorwaerts ? i : ansichten.size() - 1 - i](g.form);
        QStringList namen;
        for (QObject* o : g.form.centralWidget()->children())
            if (auto* w = qobject_cast<QWidget*>(o))
                namen << (w == g.form.ansage ? QString() : w->accessibleName()) +
                             w->metaObject()->className();
        return namen;
    };
    const QStringList vor = stapel(true);
    QVERIFY(vor.contains(QStringLiteral("Nutzungshinweiseqavo::ui::Memo")));
    QVERIFY(vor.contains(QStringLiteral("Einheitengröße der x-Achse in Pixelnqavo::ui::SpinEdit")));
    QCOMPARE(stapel(false), vor);
}

// A view opened again shows the controls it made the first time: nothing is
// made a second time, to lie under or over the first.
void TestStart::ansichtMachtNichtsZweimal_data()
{
    QTest::addColumn<std::function<void(TForm1&)>>("oeffnenUndSchliessen");
    QTest::newRow("Nutzungshinweise") << std::function<void(TForm1&)>([](TForm1& f) {
        f.sieheAnleitungstext1->trigger();
        QTest::mouseClick(f.hinweise().hilfe, Qt::LeftButton);
    });
    QTest::newRow("Lernsequenz mit Einheitengröße") << std::function<void(TForm1&)>([](TForm1& f) {
        f.Lernsequenz1->trigger();
        f.Einheiten->trigger();
        f.Einheiten->trigger();
        f.Lernsequenzbeenden1->trigger();
    });
    QTest::newRow("Aufgabe in Worten mit Lösungsweg") << std::function<void(TForm1&)>([](TForm1& f) {
        f.bungsaufgaben1Click();
        f.atyp4->trigger();
        QTest::mouseClick(f.aufgabenpanel().PruefTaste, Qt::LeftButton);
        QTest::mouseClick(f.aufgabenpanel().loesungsweg, Qt::LeftButton);
        f.endeClick();
    });
    QTest::newRow("Einführung in die Lernerfolgskontrolle") << std::function<void(TForm1&)>([](TForm1& f) {
        f.Lernerfolgskontrolle1->trigger();
        QTest::mouseClick(f.einfuehrung().lerfk_spaeter, Qt::LeftButton);
    });
}

void TestStart::ansichtMachtNichtsZweimal()
{
    QFETCH(std::function<void(TForm1&)>, oeffnenUndSchliessen);
    Fenster g;
    const auto anzahl = [&g] { return g.form.centralWidget()->findChildren<QWidget*>().size(); };
    const qsizetype amStart = anzahl();
    oeffnenUndSchliessen(g.form);
    const qsizetype einmal = anzahl();
    QVERIFY(einmal > amStart);
    oeffnenUndSchliessen(g.form);
    QCOMPARE(anzahl(), einmal);
}

QAVO_TEST_MAIN(TestStart)
#include "test_start.moc"
