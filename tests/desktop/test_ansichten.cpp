// Every view as a learner sees it, in each screen class, on a desktop with a
// window manager (the client area is what the frame leaves): every control
// inside the client area, every sentence whole, no control over another's
// text. Each row walks one part of the program through the handlers a
// learner triggers and looks at the window after every step.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "help/info.h"
#include "offeneaufgabe.h"
#include "sichtbar.h"
#include "testumgebung.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace qavo;
using ui::ModalErgebnis;

namespace {

QSize outerSize(int schirmBreite)
{
    return schirmBreite <= 799 ? QSize(621, 410) : schirmBreite <= 999 ? QSize(789, 530) : QSize(951, 690);
}

// The window of one screen class, framed by the window manager, information
// box closed; every look collects what a learner would find wrong.
struct Blick {
    explicit Blick(QSize schirm) : env(schirm), form(env)
    {
        form.show();
        QWindow* w = form.windowHandle();
        const QSize aussen = outerSize(schirm.width());
        // At a fractional scale the outer size may round by a pixel.
        auto gerahmt = [&] {
            const QSize d = w->frameGeometry().size() - aussen;
            return !w->frameMargins().isNull() && std::abs(d.width()) <= 1 && std::abs(d.height()) <= 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(w && gerahmt(), 10000);
        QCoreApplication::processEvents();
        schau(form.neutral().InfoBox, "information box");
        env.antworte(ModalErgebnis::Ok);
    }

    void schau(QWidget* fenster, const QString& schritt)
    {
        QCoreApplication::processEvents();
        for (const QString& f : test::sichtbarFehler(fenster)) fehler << schritt + QStringLiteral(": ") + f;
    }
    void schau(const QString& schritt) { schau(&form, schritt); }

    // A scripted draw of value v in lo .. hi.
    void zieh(int v, int lo) { env.zufall_.folge.push_back(v - lo); }
    void stelle(QAction* eintrag)
    {
        form.bungsaufgaben1->popup(QPoint(0, 0));
        form.bungsaufgaben1->hide();
        eintrag->trigger();
    }
    // Enters the task's correct equation, or one with b off by one.
    void richtigEintragen(bool ganz)
    {
        form.lernsequenz().Zaehler->setzeWert(test::gaben(form).loes_m_zaehler);
        form.lernsequenz().Nenner->setzeWert(test::gaben(form).loes_m_nenner);
        form.lernsequenz().b_wert_zaehler->setzeWert(test::gaben(form).loes_b_zaehler +
                                                     (ganz ? 0 : test::gaben(form).loes_b_nenner));
        form.lernsequenz().b_wert_nenner->setzeWert(test::gaben(form).loes_b_nenner);
    }
    // A stroke along the given line, lifted by `hoeher` pixels: 2 pixels
    // leaves the line "etwas ungenau" in every class.
    void strich(int hoeher)
    {
        const double m = double(form.lernsequenz().Zaehler->wert()) / form.lernsequenz().Nenner->wert();
        const double b =
            double(form.lernsequenz().b_wert_zaehler->wert()) / form.lernsequenz().b_wert_nenner->wert();
        const plot::Geometrie geo = form.geometrie();
        auto y = [&](int x) {
            return geo.ursprung_y - int(std::lround((m * x + b) * geo.einheit_y)) - hoeher;
        };
        form.Image1MouseDown(geo.ursprung_x - 2 * geo.einheit_x, y(-2));
        form.Image1MouseMove(geo.ursprung_x + 2 * geo.einheit_x, y(2));
        form.Image1MouseUp();
    }

    test::TestUmgebung env;
    TForm1 form;
    QStringList fehler;
};

// Long task texts: the widest points each kind can draw in the class.
void langeZahlen(Blick& b, char typ)
{
    const int ax = b.form.geometrie().anz_x, ay = b.form.geometrie().anz_y;
    switch (typ) {
    case '4':  // A (-ax | -ay), B (0 | -2.5)
        b.zieh(-ay, -ay), b.zieh(-ax, -ax), b.zieh(-ay, -ay), b.zieh(-2, -2);
        break;
    case '5':  // A (-ax | -ay), B (-ax + 1 | -ay + 1)
        b.zieh(-ay, -ay), b.zieh(-ax, -ax), b.zieh(-ay + 1, -ay), b.zieh(-ax + 1, -ax);
        break;
    case '6':  // A (-ax | ay - 1), m = -11/4
        b.zieh(ay - 1, -ay), b.zieh(-ax, -ax), b.zieh(-11, -12), b.zieh(4, -5);
        break;
    case '8':  // A (ax | -ay), B (-ax | -ay + 1), C (-20 | ...)
        b.zieh(-ay, -ay), b.zieh(ax, -ax), b.zieh(-ay + 1, -ay), b.zieh(-ax, -ax), b.zieh(0, -20);
        break;
    }
}

using Gang = std::function<void(Blick&)>;

// One practice kind: posed, judged wrong, solved, posed again, judged right.
Gang uebung(char typ)
{
    return [typ](Blick& b) {
        TForm1& f = b.form;
        QAction* eintrag = f.aufgabeAction(typ);
        const QString n = QStringLiteral("kind %1 ").arg(QChar::fromLatin1(typ));
        langeZahlen(b, typ);
        b.stelle(eintrag);
        b.schau(n + "posed");
        if (typ == '8') {
            (test::gaben(f).punkt_auf_gerade ? f.aufgabenpanel().nein : f.aufgabenpanel().ja)->click();
            b.schau(n + "answered wrong");
            f.aufgabenpanel().loesungsweg->click();
            b.schau(n + "its way after the wrong answer");
            f.aufgabenpanel().weiter->click();
            b.schau(n + "posed again");
            (test::gaben(f).punkt_auf_gerade ? f.aufgabenpanel().ja : f.aufgabenpanel().nein)->click();
            b.schau(n + "answered right");
            f.aufgabenpanel().loesungsweg->click();
            b.schau(n + "its way after the right answer");
            return;
        }
        if (typ == '1') {
            b.strich(2);
            b.schau(n + "drawn");
        } else {
            b.richtigEintragen(false);
        }
        f.aufgabenpanel().PruefTaste->click();
        b.schau(n + "judged wrong");
        f.aufgabenpanel().loesungsweg->click();
        b.schau(n + "its way after the wrong answer");
        f.aufgabenpanel().loesung->click();
        b.schau(n + "solved with the way open");
        f.aufgabenpanel().weiter->click();
        if (typ == '1')
            b.strich(0);
        else
            b.richtigEintragen(true);
        f.aufgabenpanel().PruefTaste->click();
        b.schau(n + "judged right");
        f.aufgabenpanel().loesungsweg->click();
        b.schau(n + "its way after the right answer");
    };
}

// A whole test: every kind posed and scored partly right (the longest
// verdicts), the dialog between tasks, the result and the evaluation.
void ganzerTest(Blick& b)
{
    TForm1& f = b.form;
    f.Lernerfolgskontrolle1->trigger();
    b.schau("test offered");
    f.einfuehrung().lernerf_kontrolle->click();
    for (int i = 1; i <= 12; ++i) {
        const QString n = QStringLiteral("test task %1 (kind %2) ")
                              .arg(i)
                              .arg(QChar::fromLatin1(test::gaben(f).aufgabentyp));
        b.schau(n + "posed");
        if (test::gaben(f).aufgabentyp == '8') {
            f.aufgabenpanel().ja->click();
        } else {
            if (test::gaben(f).aufgabentyp == '1')
                b.strich(-12);
            else
                b.richtigEintragen(false);
            f.aufgabenpanel().bewerten->click();
        }
        b.schau(n + "scored");
        b.env.zeitgeberListe.at(0)->ticken();
        if (i < 12) {
            b.schau(f.Form2, n + "between-tasks dialog");
            f.Form2->Button1->click();
        }
    }
    b.schau(f.Form3, "result dialog");
    f.Form3->AWzeigen->click();
    b.schau("evaluation");
}

// The visible controls of the client area from the bottom up.
QStringList stapel(TForm1& f)
{
    QStringList namen;
    for (QObject* o : f.centralWidget()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible() && w != f.ansage)
            namen << w->accessibleName() + QLatin1Char(' ') + w->metaObject()->className();
    return namen;
}

// The unit sizes stay shown under the usage notes: opened after the unit
// sizes were made, and opened, closed and opened again around their making,
// the notes look the same and lie over them.
void notizenUeberEinheiten(Blick& b)
{
    TForm1& f = b.form;
    f.Lernsequenz1->trigger(), f.Einheiten->trigger();
    f.sieheAnleitungstext1->trigger(), b.schau("notes after the unit sizes");
    Blick zweiter(b.env.bildschirm());
    TForm1& g = zweiter.form;
    g.sieheAnleitungstext1->trigger(), g.hinweise().hilfe->click();
    g.Lernsequenz1->trigger(), g.Einheiten->trigger();
    g.sieheAnleitungstext1->trigger(), zweiter.schau("notes again after the unit sizes");
    b.fehler << zweiter.fehler;
    const QStringList erst = stapel(f), dann = stapel(g);
    if (erst != dann)
        b.fehler << QStringLiteral("stacking differs with the opening order:\n  %1\n  %2")
                        .arg(erst.join(QLatin1String(", ")), dann.join(QLatin1String(", ")));
    if (erst.indexOf(QRegularExpression(QStringLiteral("^Nutzungshinweise"))) <
        erst.indexOf(QRegularExpression(QStringLiteral("^Einheitengröße der x-Achse"))))
        b.fehler << QStringLiteral("the unit size lies over the usage notes");
}

}  // namespace

class TestAnsichten : public QObject {
    Q_OBJECT

private slots:
    void alles_data();
    void alles();
};

void TestAnsichten::alles_data()
{
    QTest::addColumn<QSize>("schirm");
    QTest::addColumn<Gang>("gang");
    const std::pair<const char*, Gang> gaenge[] = {
        {"neutral, info",
         [](Blick& b) { b.form.Info1->trigger(), b.schau(b.form.neutral().InfoBox, "info"); }},
        {"learning sequence",
         [](Blick& b) {
             TForm1& f = b.form;
             f.Lernsequenz1->trigger();
             b.schau("started");
             f.lernsequenz().Zaehler->setzeWert(-3), f.lernsequenz().Nenner->setzeWert(4),
                 f.lernsequenz().b_wert_zaehler->setzeWert(-7);
             f.lernsequenz().b_wert_nenner->setzeWert(2);
             f.Steigungsdreieck->trigger();
             f.Einheiten->trigger();
             b.schau("triangle and unit sizes");
         }},
        {"usage notes", [](Blick& b) { b.form.sieheAnleitungstext1->trigger(), b.schau("notes"); }},
        {"usage notes over the unit sizes, whichever was made first", notizenUeberEinheiten},
        {"kind 1", uebung('1')},
        {"kind 2", uebung('2')},
        {"kind 3", uebung('3')},
        {"kind 4", uebung('4')},
        {"kind 5", uebung('5')},
        {"kind 6", uebung('6')},
        {"kind 7", uebung('7')},
        {"kind 8", uebung('8')},
        {"test", ganzerTest},
    };
    for (const QSize s : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024)})
        for (const auto& [name, gang] : gaenge)
            QTest::addRow("%dx%d %s", s.width(), s.height(), name) << s << gang;
}

void TestAnsichten::alles()
{
    QFETCH(QSize, schirm);
    QFETCH(Gang, gang);
    Blick b(schirm);
    b.schau("neutral");
    gang(b);
    QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAnsichten)
#include "test_ansichten.moc"
