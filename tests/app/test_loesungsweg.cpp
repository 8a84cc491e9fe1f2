// The worked solution "Lösungsweg" of the practice tasks, through the real
// window: where its button stands and when, the steps it shows, what it draws
// (compared with the plot's own routines) and what a screen reader hears.
#include "ansagen.h"
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/unit2.h"
#include "aufgabenfenster.h"
#include "model/loesungsweg.h"
#include "plot/plot.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/leinwand.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "wegbild.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace qavo;

namespace {

struct Fenster : test::AufgabenFenster {
    using AufgabenFenster::AufgabenFenster;

    // The task's own answer typed in, or a wrong one, and "überprüfen"; kind
    // '1' is drawn right or left undrawn, kind '8' answered.
    void antworten(bool richtig)
    {
        if (test::gaben(form).aufgabentyp == '8') {
            klick(test::gaben(form).punkt_auf_gerade == richtig ? form.aufgabenpanel().ja
                                                                : form.aufgabenpanel().nein);
            return;
        }
        if (test::gaben(form).aufgabentyp == '1') {
            // The given line drawn from x = -1 to 1, whatever the screen class.
            const plot::Geometrie g = form.geometrie();
            const double m = double(form.lernsequenz().Zaehler->wert()) / form.lernsequenz().Nenner->wert();
            const double b =
                double(form.lernsequenz().b_wert_zaehler->wert()) / form.lernsequenz().b_wert_nenner->wert();
            auto punkt = [&](double x) { return QPoint(int(g.px(x)), int(g.py(m * x + b))); };
            if (richtig) {
                QTest::mousePress(form.koordinatensystem().Image1, Qt::LeftButton, Qt::NoModifier, punkt(-1));
                QTest::mouseMove(form.koordinatensystem().Image1, punkt(1));
                QTest::mouseRelease(form.koordinatensystem().Image1, Qt::LeftButton, Qt::NoModifier,
                                    punkt(1));
            }
        } else {
            form.lernsequenz().Zaehler->setzeWert(richtig ? test::gaben(form).loes_m_zaehler : 99);
            form.lernsequenz().Nenner->setzeWert(richtig ? test::gaben(form).loes_m_nenner : 1);
            form.lernsequenz().b_wert_zaehler->setzeWert(test::gaben(form).loes_b_zaehler);
            form.lernsequenz().b_wert_nenner->setzeWert(test::gaben(form).loes_b_nenner);
        }
        klick(form.aufgabenpanel().PruefTaste);
    }
    Loesungsweg weg() const
    {
        const plot::Geometrie geo = form.geometrie();
        const Aufgabengaben gz = test::gaben(form);
        Punkt c;
        if (gz.aufgabentyp == '8') {
            // C as the task sentence gives it: "... und C ( x | y ).  Liegt ..."
            const QString s = form.aufgabenpanel().Edit1->text();
            const QStringList t = s.mid(s.indexOf(QStringLiteral("C ( ")) + 4).split(QLatin1Char(' '));
            c = {t.at(0).toInt(), t.at(2).toInt()};
        }
        return loesungswegBerechnen(
            {gz.aufgabentyp, gz.zufall_1, gz.zufall_2, gz.zufall_3, gz.zufall_4, c, geo.anz_x, geo.anz_y});
    }
    QString schritte() const
    {
        QStringList s;
        for (const Schritt& x : weg().schritte) s << QString::fromStdString(x.text);
        return s.join(QLatin1Char('\n'));
    }
    bool wegSichtbar() const
    {
        return form.aufgabenpanel().wegtext && form.aufgabenpanel().wegtext->isVisible();
    }
    // The rectangle of w in the client area's coordinates.
    QRect imFenster(const QWidget* w) const
    {
        return QRect(w->mapTo(form.centralWidget(), QPoint(0, 0)), w->size());
    }
};

// The plot as the plot's own routines draw the way: the line, the slope
// triangle at the way's place, the points.
QImage wegBild(const TForm1& f, const Loesungsweg& w)
{
    const ui::Leinwand& bild = f.koordinatensystem().Image1->leinwand();
    ui::Leinwand c(bild.breite(), bild.hoehe(), bild.verhaeltnis());
    test::wegZeichnen(c, f.geometrie(), w, true);
    return c.bild();
}

// The steps as shown, read as plain text.
QString gezeigt(const QLabel* l)
{
    return QString(l->text()).replace(QChar(0x00A0), QLatin1Char(' ')).remove(QChar(0x2060));
}

QAction* eintrag(const TForm1& f, char typ) { return f.aufgabeAction(typ); }

}  // namespace

class TestLoesungsweg : public QObject {
    Q_OBJECT

private slots:
    void knopf_data();
    void knopf();
    void schritteUndAnsage_data();
    void schritteUndAnsage();
    void zeichnung_data();
    void zeichnung();
    void ansageWieGesprochen();
    void loesungZeigenNachDemWeg();
    void neuerVersuchNimmtIhnWeg_data();
    void neuerVersuchNimmtIhnWeg();
    void neueAufgabeUndEndeNehmenIhnWeg();
    void imTestKeinWeg();
    void verdecktNichts_data();
    void verdecktNichts();
};

// Where "Lösung zeigen" is offered and after a right answer, never while the
// task is open; it stands inside the task panel, over no other button and
// no verdict.
void TestLoesungsweg::knopf_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<QString>("schritt");  // "offen", "falsch", "richtig", "loesung"
    QTest::addColumn<QStringList>("knoepfe");
    for (const Aufgabentyp& t : aufgabentypen) {
        const QByteArray n(1, t.code);
        if (t.code == '8') {
            QTest::newRow(n + " offen") << t.code << "offen" << QStringList{"Ja", "Nein"};
            QTest::newRow(n + " falsch")
                << t.code << "falsch" << QStringList{"neue Aufgabe", "Ende", "Lösungsweg"};
            QTest::newRow(n + " richtig")
                << t.code << "richtig" << QStringList{"neue Aufgabe", "Ende", "Lösungsweg"};
            continue;
        }
        QTest::newRow(n + " offen") << t.code << "offen" << QStringList{"überprüfen"};
        QTest::newRow(n + " falsch") << t.code << "falsch"
                                     << QStringList{"neuer Versuch", "Lösung zeigen", "Lösungsweg"};
        QTest::newRow(n + " richtig")
            << t.code << "richtig" << QStringList{"neue Aufgabe", "Ende", "Lösungsweg"};
        QTest::newRow(n + " loesung")
            << t.code << "loesung" << QStringList{"neue Aufgabe", "Ende", "Lösungsweg"};
    }
}

void TestLoesungsweg::knopf()
{
    QFETCH(char, typ);
    QFETCH(QString, schritt);
    QFETCH(QStringList, knoepfe);
    for (QSize schirm : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024)}) {
        Fenster f(schirm);
        f.stelle(eintrag(f.form, typ));
        if (schritt != QLatin1String("offen")) f.antworten(schritt == QLatin1String("richtig"));
        if (schritt == QLatin1String("loesung")) f.klick(f.form.aufgabenpanel().loesung);
        QStringList sichtbar = f.knoepfe();
        if (f.form.aufgabenpanel().loesungsweg->isVisible())
            sichtbar << f.form.aufgabenpanel().loesungsweg->text();
        QCOMPARE(sichtbar, knoepfe);
        if (!f.form.aufgabenpanel().loesungsweg->isVisible()) continue;
        QPushButton* weg = f.form.aufgabenpanel().loesungsweg;
        QVERIFY(f.form.aufgabenpanel().uebPanel->contentsRect().contains(weg->geometry()));
        for (QWidget* w : f.form.aufgabenpanel().uebPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != weg && w->isVisible() &&
                !(qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->text().isEmpty()))
                QVERIFY2(!w->geometry().intersects(weg->geometry()), qPrintable(w->objectName()));
        // In the row of the follow-up buttons where the panel has room for
        // it beside them (the wide panel of kind '8' on the larger screens).
        const bool breit = typ == '8' && schirm.width() >= 800;
        QCOMPARE(
            weg->y() == f.form.aufgabenpanel().ende->y() || weg->y() == f.form.aufgabenpanel().n_versuch->y(),
            breit);
        // Pressed, it shows the way and leaves every button as it was.
        f.klick(weg);
        QVERIFY(f.wegSichtbar());
        QCOMPARE(f.knoepfe() << weg->text(), knoepfe);
    }
}

void TestLoesungsweg::schritteUndAnsage_data()
{
    QTest::addColumn<char>("typ");
    for (const Aufgabentyp& t : aufgabentypen) QTest::newRow(QByteArray(1, t.code)) << t.code;
}

// The steps the window shows and tells are the model's, of the open task;
// the plot's description names what the way drew.
void TestLoesungsweg::schritteUndAnsage()
{
    QFETCH(char, typ);
    Fenster f;
    f.stelle(eintrag(f.form, typ));
    f.antworten(false);
    test::Ansagen a(f.form.ansage);
    f.klick(f.form.aufgabenpanel().loesungsweg);
    const Loesungsweg w = f.weg();
    QVERIFY(!w.schritte.empty());
    // Shown with a computation unbreakable: its blanks and minus signs joined.
    QCOMPARE(gezeigt(f.form.aufgabenpanel().wegtext), f.schritte());
    // Told once, every step in it.
    QCOMPARE(a.gesagt.size(), 1);
    QVERIFY(a.gesagt.front().startsWith(QStringLiteral("Lösungsweg: ")));
    QCOMPARE(a.gesagt.front().count(QStringLiteral(". ")) + 1, qsizetype(w.schritte.size()));
    QVERIFY(a.gesagt.front().endsWith(QLatin1Char('.')));
    if (w.zeichnen)
        QCOMPARE(f.form.koordinatensystem().Image1->accessibleDescription(),
                 QString::fromStdString(w.beschreibung));
    // The way of a task given as a sentence leaves the hidden plot alone.
    QCOMPARE(f.form.koordinatensystem().zhgr->isVisible(), w.zeichnen);
}

// What the way draws, pixel for pixel as the plot's routines draw it, for
// fixed tasks of the kinds with a plot.
void TestLoesungsweg::zeichnung_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<QList<int>>("zuege");  // y, x, y, then the kind's fourth draw as it is queued
    QTest::addColumn<QString>("erster");
    QTest::newRow("1: y = -2/5·x + 2")
        << '1' << QList<int>{-2, 5, 2, 1 + 2}
        << "Der y-Achsenabschnitt ist b = 2: Die Gerade schneidet die y-Achse im "
           "Punkt S (0 | 2).";
    QTest::newRow("3: A (1 | -1), B (2 | 3)")
        << '3' << QList<int>{-1, 1, 3, 2 + 11} << "Abgelesen: A (1 | -1) und B (2 | 3).";
    QTest::newRow("2: A (1 | -1), B (0 | 3/2)")
        << '2' << QList<int>{-1, 1, 3, 2 + 2} << "Abgelesen: A (1 | -1) und B (0 | 3/2).";
    QTest::newRow("7: y = 3/7·x + 1") << '7' << QList<int>{3, 7, 1, 1 + 4}
                                      << "Die Gerade geht durch die Gitterpunkte P (0 | 1) und Q (7 | 4).";
}

void TestLoesungsweg::zeichnung()
{
    QFETCH(char, typ);
    QFETCH(QList<int>, zuege);
    QFETCH(QString, erster);
    Fenster f;
    f.y(zuege[0]);
    f.x(zuege[1]);
    f.y(zuege[2]);
    f.env.zufall_.folge.push_back(zuege[3]);
    f.stelle(eintrag(f.form, typ));
    f.antworten(false);
    f.klick(f.form.aufgabenpanel().loesungsweg);
    QCOMPARE(gezeigt(f.form.aufgabenpanel().wegtext).section(QLatin1Char('\n'), 0, 0), erster);
    const Loesungsweg w = f.weg();
    QVERIFY(w.dreieck);
    QCOMPARE(f.form.koordinatensystem().Image1->leinwand().bild(), wegBild(f.form, w));
    // A few pixels named: the triangle's left corner blue (kind '1': where its
    // horizontal leg starts, at S), each marker's centre red.
    const plot::Geometrie g = f.form.geometrie();
    const double x1 = double(w.dreieck->x1.z) / double(w.dreieck->x1.n);
    const double y1 = double(w.dreieck->y1.z) / double(w.dreieck->y1.n);
    QCOMPARE(f.form.koordinatensystem().Image1->leinwand().pixel(int(g.px(x1)) + 2, int(g.py(y1))),
             QColor(0, 0, 255));
    for (const WegPunkt& p : w.punkte)
        QCOMPARE(f.form.koordinatensystem().Image1->leinwand().pixel(
                     int(g.px(double(p.x.z) / double(p.x.n))), int(g.py(double(p.y.z) / double(p.y.n)))),
                 QColor(255, 0, 0));
}

// The way as a screen reader hears it, for a fixed task: each step a
// sentence, products and coordinates in words.
void TestLoesungsweg::ansageWieGesprochen()
{
    Fenster f;
    f.y(0);  // A (1 | 0)
    f.x(1);
    f.y(1);  // B (3 | 1)
    f.x(3);
    f.von(2, -20);  // x of C
    f.stelle(f.form.atyp8);
    f.klick(f.form.aufgabenpanel().ja);
    test::Ansagen a(f.form.ansage);
    f.klick(f.form.aufgabenpanel().loesungsweg);
    QCOMPARE(a.gesagt,
             QStringList{QStringLiteral(
                 "Lösungsweg: Gegeben: A (1 | 0), B (3 | 1) und C (2 | 0). Steigung: m = (1 - 0) / (3 - 1) = "
                 "1/2. y-Achsenabschnitt: b = y von A - m mal x von A = 0 - 1/2 mal 1 = -1/2. Gleichung: y = "
                 "1/2 mal x - 1/2. C einsetzen: 1/2 mal 2 - 1/2 = 1/2. Das ist nicht 0, die y-Koordinate von "
                 "C: C liegt nicht auf der Geraden.")});
}

// "Lösung zeigen" redraws the plot of kind '1': an open way is drawn again.
void TestLoesungsweg::loesungZeigenNachDemWeg()
{
    Fenster f;
    f.y(-2);
    f.x(5);
    f.y(2);
    f.von(1, -2);
    f.stelle(f.form.atyp1);
    f.antworten(false);
    f.klick(f.form.aufgabenpanel().loesungsweg);
    f.klick(f.form.aufgabenpanel().loesung);
    QVERIFY(f.wegSichtbar());
    QCOMPARE(f.form.koordinatensystem().Image1->leinwand().bild(), wegBild(f.form, f.weg()));
}

void TestLoesungsweg::neuerVersuchNimmtIhnWeg_data()
{
    QTest::addColumn<char>("typ");
    for (char t : {'1', '2', '3', '5', '7'}) QTest::newRow(QByteArray(1, t)) << t;
}

// "neuer Versuch" leaves the way and its drawing: the plot is the task's own
// picture again, as the set-up drew it.
void TestLoesungsweg::neuerVersuchNimmtIhnWeg()
{
    QFETCH(char, typ);
    Fenster f;
    f.stelle(eintrag(f.form, typ));
    const QImage gestellt = f.form.koordinatensystem().Image1->leinwand().bild();
    const QString beschreibung = f.form.koordinatensystem().Image1->accessibleDescription();
    f.antworten(false);
    f.klick(f.form.aufgabenpanel().loesungsweg);
    QVERIFY(f.wegSichtbar());
    f.klick(f.form.aufgabenpanel().n_versuch);
    QVERIFY(!f.wegSichtbar());
    QVERIFY(!f.form.aufgabenpanel().loesungsweg->isVisible());
    if (f.form.koordinatensystem().zhgr->isVisible()) {
        QCOMPARE(f.form.koordinatensystem().Image1->leinwand().bild(), gestellt);
        QCOMPARE(f.form.koordinatensystem().Image1->accessibleDescription(), beschreibung);
    }
}

void TestLoesungsweg::neueAufgabeUndEndeNehmenIhnWeg()
{
    for (char typ : {'3', '6', '8'}) {
        Fenster f;
        f.stelle(eintrag(f.form, typ));
        f.antworten(true);
        f.klick(f.form.aufgabenpanel().loesungsweg);
        QVERIFY(f.wegSichtbar());
        f.klick(f.form.aufgabenpanel().weiter);
        QVERIFY(!f.wegSichtbar());
        QVERIFY(!f.form.aufgabenpanel().loesungsweg->isVisible());
        f.antworten(true);
        f.klick(f.form.aufgabenpanel().loesungsweg);
        f.klick(f.form.aufgabenpanel().ende);
        QVERIFY(!f.wegSichtbar());
        // And through the menu to another kind.
        f.stelle(eintrag(f.form, typ));
        f.antworten(false);
        f.klick(f.form.aufgabenpanel().loesungsweg);
        if (typ != '8') f.klick(f.form.aufgabenpanel().loesung);
        QVERIFY(f.wegSichtbar());
        f.klick(f.form.aufgabenpanel().ende);
        QVERIFY(!f.wegSichtbar());
        f.stelle(eintrag(f.form, typ == '8' ? '1' : '8'));
        QVERIFY(!f.wegSichtbar());
        QVERIFY(!f.form.aufgabenpanel().loesungsweg->isVisible());
    }
}

// The test shows no solutions: no "Lösungsweg" after any scored answer.
void TestLoesungsweg::imTestKeinWeg()
{
    Fenster f;
    f.form.Lernerfolgskontrolle1->trigger();
    f.klick(f.form.einfuehrung().lernerf_kontrolle);
    for (int i = 0; i < 12; ++i) {
        if (test::gaben(f.form).aufgabentyp == '8') {
            f.klick(f.form.aufgabenpanel().ja);
        } else {
            f.klick(f.form.aufgabenpanel().bewerten);
        }
        QVERIFY(!f.form.aufgabenpanel().loesungsweg->isVisible());
        QVERIFY(!f.wegSichtbar());
        f.env.zeitgeberListe.at(0)->ticken();
        if (f.form.Form2 && f.form.Form2->isVisible()) f.env.antworte(ui::ModalErgebnis::Ok);
    }
}

void TestLoesungsweg::verdecktNichts_data()
{
    QTest::addColumn<char>("typ");
    QTest::addColumn<QSize>("schirm");
    for (const Aufgabentyp& t : aufgabentypen)
        for (QSize s : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024)})
            QTest::addRow("%c %dx%d", t.code, s.width(), s.height()) << t.code << s;
}

// The steps cover neither the task sentence, the equation panel nor the task
// panel, and stand whole inside the client area; over the plot they leave
// the way's points free, which the plot has room for in these tasks.
void TestLoesungsweg::verdecktNichts()
{
    QFETCH(char, typ);
    QFETCH(QSize, schirm);
    for (int n = 0; n < 20; ++n) {
        Fenster f(schirm);
        f.stelle(eintrag(f.form, typ));
        f.antworten(false);
        f.klick(f.form.aufgabenpanel().loesungsweg);
        const QRect weg = f.imFenster(f.form.aufgabenpanel().wegtext);
        QVERIFY(f.form.centralWidget()->rect().contains(weg));
        QVERIFY(weg.height() >= f.form.aufgabenpanel().wegtext->heightForWidth(weg.width()));
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.form.lernsequenz().Panel1, f.form.aufgabenpanel().uebPanel,
                                             f.form.aufgabenpanel().Edit1, f.form.aufgabenpanel().aftext})
            if (w && w->isVisible()) QVERIFY2(!f.imFenster(w).intersects(weg), qPrintable(w->objectName()));
        if (!f.form.koordinatensystem().zhgr->isVisible()) continue;
        QVERIFY(f.imFenster(f.form.koordinatensystem().Image1).contains(weg));
        const plot::Geometrie g = f.form.geometrie();
        for (const WegPunkt& p : f.weg().punkte) {
            const QPoint mitte(int(g.px(double(p.x.z) / double(p.x.n))),
                               int(g.py(double(p.y.z) / double(p.y.n))));
            QVERIFY2(!weg.contains(f.form.koordinatensystem().Image1->mapTo(f.form.centralWidget(), mitte)),
                     qPrintable(f.form.aufgabenpanel().wegtext->text()));
        }
    }
}

QAVO_TEST_MAIN(TestLoesungsweg)
#include "test_loesungsweg.moc"
