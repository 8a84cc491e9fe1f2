// What a screen reader can read of the window while a task is open: the
// task, never its answer. Every accessible name, description, value and text
// of the window is read as the accessibility tree gives it.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "aufgabenfenster.h"
#include "fenster.h"
#include "model/ablesen.h"
#include "model/bruch.h"
#include "testprogramm.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace qavo;

namespace {

// Every text the tree offers, widget by widget.
QStringList vorlesbar(QObject* wurzel)
{
    QStringList texte;
    std::function<void(QAccessibleInterface*)> lesen = [&](QAccessibleInterface* i) {
        if (!i || i->state().invisible) return;
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            if (!i->text(t).isEmpty()) texte << i->text(t);
        if (QAccessibleTextInterface* ti = i->textInterface()) texte << ti->text(0, ti->characterCount());
        if (QAccessibleValueInterface* vi = i->valueInterface()) texte << vi->currentValue().toString();
        for (int k = 0; k < i->childCount(); ++k) lesen(i->child(k));
    };
    lesen(QAccessible::queryAccessibleInterface(wurzel));
    return texte;
}

QString zahl(double v) { return QString::number(v, 'g', 6); }

// The answer of the open task as the program would write its line.
QString antwort(const TForm1& f)
{
    const double m = double(test::gaben(f).loes_m_zaehler) / test::gaben(f).loes_m_nenner;
    return QStringLiteral("y = %1·x").arg(zahl(m));
}

// Nothing readable tells the answer of the open task.
void nichtsVerraten(TForm1& f, const QString& wo)
{
    const char typ = test::gaben(f).aufgabentyp;
    const QString beschreibung = f.koordinatensystem().Image1->accessibleDescription();
    if (typ == '1') {
        // No line is drawn yet: none may be described.
        QVERIFY2(!beschreibung.contains(QLatin1String("y =")), qPrintable(wo + ": " + beschreibung));
        return;
    }
    if (typ == '8') {
        for (const QString& t : vorlesbar(&f))
            QVERIFY2(!t.contains(QLatin1String("liegt")) || t.contains(QLatin1String("Liegt der Punkt C")),
                     qPrintable(wo + ": " + t));
        return;
    }
    for (const QString& t : vorlesbar(&f)) QVERIFY2(!t.contains(antwort(f)), qPrintable(wo + ": " + t));
    // The reading task's plot is told by what it shows (grid points, or
    // where it crosses the y-axis), never by an equation.
    if (typ == '7')
        QVERIFY2(beschreibung.startsWith(QLatin1String("Gerade durch")),
                 qPrintable(wo + ": " + beschreibung));
}

// The plot's description checked against the open task's answer: every
// point it names lies on the answer's line (to the tenth it is rounded to
// where it says "etwa"), and a line it names by its equation is that line.
void gegenDieAntwort(const TForm1& f, double m, double b, const QString& wo)
{
    const QString d = f.koordinatensystem().Image1->accessibleDescription();
    static const QRegularExpression punkt(
        QStringLiteral("\\((etwa )?(-?[0-9.]+) \\| (etwa )?(-?[0-9.]+)\\)"));
    for (auto it = punkt.globalMatch(d); it.hasNext();) {
        const QRegularExpressionMatch p = it.next();
        const double x = p.captured(2).toDouble(), y = p.captured(4).toDouble();
        const double toleranz = p.captured(3).isEmpty() ? 1e-9 : 0.05 + 1e-9;
        QVERIFY2(std::abs(m * x + b - y) <= toleranz, qPrintable(wo + ": " + d));
    }
    static const QRegularExpression gerade(QStringLiteral("y = (-?[0-9.]+)·x ([+-]) ([0-9.]+)"));
    const QRegularExpressionMatch g = gerade.match(d);
    if (g.hasMatch()) {
        QCOMPARE(g.captured(1).toDouble(), m);
        QCOMPARE((g.captured(2) == QLatin1String("-") ? -1 : 1) * g.captured(3).toDouble(), b);
    }
}

// Answers test task i (0 .. 11) and goes on past the dialog between tasks.
void weiterImTest(test::AufgabenFenster& w, int i)
{
    TForm1& f = w.form;
    w.klick(test::gaben(f).aufgabentyp == '8' ? f.aufgabenpanel().ja : f.aufgabenpanel().bewerten);
    w.env.zeitgeberListe.at(0)->ticken();
    if (i < 11) w.env.antworte(ui::ModalErgebnis::Ok);
}

}  // namespace

class TestVorlesen : public QObject {
    Q_OBJECT

private slots:
    void uebung_data();
    void uebung();
    void ganzerTest();
    void ganzerTestMitEinheitenwechsel();
};

void TestVorlesen::uebung_data()
{
    QTest::addColumn<char>("typ");
    for (char t = '1'; t <= '8'; ++t) QTest::addRow("kind %c", t) << t;
}

// Each practice kind while open, again after a wrong answer, and the reading
// task's plot told by its equation once the solution is shown.
void TestVorlesen::uebung()
{
    QFETCH(char, typ);
    test::AufgabenFenster w;
    TForm1& f = w.form;
    // Reading tasks with fractional slope and intercept: 3/4 x - 1/2.
    if (typ == '7') w.y(3), w.x(4), w.y(-1), w.von(2, -4);
    w.stelle(f.aufgabeAction(typ));
    nichtsVerraten(f, QStringLiteral("posed"));
    if (typ == '8') return;
    const double m = double(test::gaben(f).loes_m_zaehler) / test::gaben(f).loes_m_nenner;
    const double b = double(test::gaben(f).loes_b_zaehler) / test::gaben(f).loes_b_nenner;
    if (typ != '1') {
        gegenDieAntwort(f, m, b, QStringLiteral("posed"));
        f.lernsequenz().Zaehler->setzeWert(99), f.lernsequenz().Nenner->setzeWert(1),
            f.lernsequenz().b_wert_nenner->setzeWert(1);
        w.klick(f.aufgabenpanel().PruefTaste);
        nichtsVerraten(f, QStringLiteral("judged wrong"));
        w.klick(f.aufgabenpanel().loesung);
        gegenDieAntwort(f, m, b, QStringLiteral("solved"));
        if (typ == '7')
            QCOMPARE(f.koordinatensystem().Image1->accessibleDescription(),
                     QStringLiteral("Gerade y = 0.75·x - 0.5"));
        return;
    }
    // The drawing task: bare axes until the solution draws the given line.
    QCOMPARE(f.koordinatensystem().Image1->accessibleDescription(),
             QStringLiteral("Koordinatenachsen ohne Gerade"));
    w.klick(f.aufgabenpanel().PruefTaste);
    w.klick(f.aufgabenpanel().loesung);
    QVERIFY(f.koordinatensystem().Image1->accessibleDescription().startsWith(QLatin1String("Gerade y =")));
    gegenDieAntwort(f, double(f.lernsequenz().Zaehler->wert()) / f.lernsequenz().Nenner->wert(),
                    double(f.lernsequenz().b_wert_zaehler->wert()) / f.lernsequenz().b_wert_nenner->wert(),
                    QStringLiteral("solved"));
}

// All twelve tasks of a test while each is open.
void TestVorlesen::ganzerTest()
{
    test::AufgabenFenster w;
    TForm1& f = w.form;
    f.Lernerfolgskontrolle1->trigger();
    w.klick(f.einfuehrung().lernerf_kontrolle);
    for (int i = 0; i < 12; ++i) {
        nichtsVerraten(f, QStringLiteral("test task %1").arg(i + 1));
        weiterImTest(w, i);
    }
}

// A test begun with the unit sizes shown: a unit change in the reading task
// redraws its line, and the plot is still told as the picture shows it at
// the new unit, never by the answer's equation.
void TestVorlesen::ganzerTestMitEinheitenwechsel()
{
    test::AufgabenFenster w;
    TForm1& f = w.form;
    f.Lernsequenz1->trigger();
    f.Einheiten->trigger();
    f.Lernerfolgskontrolle1->trigger();
    w.klick(f.einfuehrung().lernerf_kontrolle);
    bool abgelesen = false;
    for (int i = 0; i < 12; ++i) {
        if (test::gaben(f).aufgabentyp == '7') {
            const QString wo = QStringLiteral("test task %1").arg(i + 1);
            test::tippe(f.lernsequenz().exgr, QString::number(25 + i));
            test::tippe(f.lernsequenz().eygr, QString::number(35 - i));
            nichtsVerraten(f, wo);
            const Gleichung loes{test::gaben(f).loes_m_zaehler, test::gaben(f).loes_m_nenner,
                                 test::gaben(f).loes_b_zaehler, test::gaben(f).loes_b_nenner};
            QCOMPARE(f.koordinatensystem().Image1->accessibleDescription(),
                     QString::fromStdString(geradeAblesen(loes, f.geometrie().anz_x, f.geometrie().anz_y)));
            abgelesen = true;
        }
        weiterImTest(w, i);
    }
    QVERIFY(abgelesen);
}

QAVO_TEST_MAIN(TestVorlesen)
#include "test_vorlesen.moc"
