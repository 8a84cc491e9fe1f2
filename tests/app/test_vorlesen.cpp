// What a screen reader can read of the window while a task is open: the
// task, never its answer. Every accessible name, description, value and text
// of the window is read as the accessibility tree gives it.
#include "app/geraden.h"
#include "aufgabenfenster.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QtTest>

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
    const double m = double(f.z.loes_m_zaehler) / f.z.loes_m_nenner;
    return QStringLiteral("y = %1·x").arg(zahl(m));
}

// Nothing readable tells the answer of the open task.
void nichtsVerraten(TForm1& f, const QString& wo)
{
    const char typ = f.z.aufgabentyp;
    const QString beschreibung = f.Image1->accessibleDescription();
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

}  // namespace

class TestVorlesen : public QObject {
    Q_OBJECT

private slots:
    void uebung_data();
    void uebung();
    void ganzerTest();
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
    if (typ != '1') {
        f.Zaehler->setzeWert(99), f.Nenner->setzeWert(1), f.b_wert_nenner->setzeWert(1);
        w.klick(f.PruefTaste);
        nichtsVerraten(f, QStringLiteral("judged wrong"));
        w.klick(f.loesung);
        if (typ == '7')
            QCOMPARE(f.Image1->accessibleDescription(), QStringLiteral("Gerade y = 0.75·x - 0.5"));
    }
}

// All twelve tasks of a test while each is open.
void TestVorlesen::ganzerTest()
{
    test::AufgabenFenster w;
    TForm1& f = w.form;
    f.Lernerfolgskontrolle1->trigger();
    w.klick(f.lernerf_kontrolle);
    for (int i = 0; i < 12; ++i) {
        nichtsVerraten(f, QStringLiteral("test task %1").arg(i + 1));
        if (f.z.aufgabentyp == '8')
            w.klick(f.ja);
        else
            w.klick(f.bewerten);
        w.env.zeitgeberListe.at(0)->ticken();
        if (i < 11) w.env.antworte(ui::ModalErgebnis::Ok);
    }
}

QTEST_MAIN(TestVorlesen)
#include "test_vorlesen.moc"
