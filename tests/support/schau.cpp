// Opens the real main window in a named state and keeps it open, so that a
// screenshot of the screen shows what a learner would see. Not a test.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "offeneaufgabe.h"
#include "testumgebung.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cmath>

#include <cstdio>
#include <functional>
#include <map>

using namespace qavo;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt's own texts in German, as the program has them.
    static ui::QtUmgebung echt;
    const QString szene = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("start");
    const QSize schirm = argc > 3 ? QSize(atoi(argv[2]), atoi(argv[3])) : QSize(1280, 1024);
    test::TestUmgebung env(schirm);
    TForm1 f(env);
    f.show();
    // Draws to come, as offsets "9,15,7,6": the next task poses a known line.
    if (argc > 4)
        for (const QString& t : QString::fromLocal8Bit(argv[4]).split(QLatin1Char(','), Qt::SkipEmptyParts))
            env.zufall_.folge.push_back(t.toInt());
    if (szene == QLatin1String("start")) return app.exec();
    env.antworte(ui::ModalErgebnis::Ok);

    const auto gleichung = [&f](int z, int n, int bz, int bn) {
        f.Lernsequenz1->trigger();
        f.lernsequenz().Zaehler->setzeWert(z);
        f.lernsequenz().Nenner->setzeWert(n);
        f.lernsequenz().b_wert_zaehler->setzeWert(bz);
        f.lernsequenz().b_wert_nenner->setzeWert(bn);
    };
    // Kind 1 open, the keyboard on the plot; then danach.
    const auto zumBild = [&f](std::function<void()> danach) {
        f.bungsaufgaben1Click();
        f.atyp1->trigger();
        QTimer::singleShot(500, &f, [&f, danach] {
            QApplication::setActiveWindow(&f);
            f.lernsequenz().b_wert_nenner->setFocus();
            QTest::keyClick(f.lernsequenz().b_wert_nenner, Qt::Key_Tab);
            danach();
        });
    };
    const std::map<QString, std::function<void()>> szenen = {
        {"neutral", [] {}},
        {"lernsequenz", [&] { f.Lernsequenz1->trigger(); }},
        {"dreieck34",
         [&] {
             gleichung(3, 4, 0, 1);
             f.Steigungsdreieck->trigger();
         }},
        {"dreieck-3-2",
         [&] {
             gleichung(3, -2, 0, 1);
             f.Steigungsdreieck->trigger();
         }},
        {"einheiten12x30",
         [&] {
             gleichung(3, 4, 1, 2);
             f.Einheiten->trigger();
             f.Steigungsdreieck->trigger();
             f.lernsequenz().exgr->setzeWert(11);
             f.lernsequenz().exgr->setzeWert(12);
             f.lernsequenz().eygr->setzeWert(30);
         }},
        {"hinweise", [&] { f.sieheAnleitungstext1->trigger(); }},
        // The notes opened, closed, the unit sizes shown, the notes again.
        {"hinweise-nach-einheiten",
         [&] {
             f.sieheAnleitungstext1->trigger();
             f.hinweise().hilfe->click();
             f.Lernsequenz1->trigger();
             f.Einheiten->trigger();
             f.sieheAnleitungstext1->trigger();
         }},
        {"schriftdialog", [&] { echt.schriftWaehlen(&f, f.DruckerFont, nullptr); }},
        // The test's drawing task with the unit sizes shown: a keyboard
        // stroke held, the unit changed in its field, back on the plot a
        // step and Escape, then "Bewerten".
        {"einheit-strich-test",
         [&] {
             f.Lernsequenz1->trigger();
             f.Einheiten->trigger();
             f.Lernerfolgskontrolle1->trigger();
             f.einfuehrung().lernerf_kontrolle->click();
             QTimer::singleShot(500, &f, [&f] {
                 QApplication::setActiveWindow(&f);
                 f.lernsequenz().b_wert_nenner->setFocus();
                 QTest::keyClick(f.lernsequenz().b_wert_nenner, Qt::Key_Tab);
                 for (Qt::Key k : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up})
                     QTest::keyClick(f.Image1, k);
                 f.lernsequenz().exgr->setFocus(Qt::TabFocusReason);
                 f.lernsequenz().exgr->lineEdit()->selectAll();
                 QTest::keyClicks(f.lernsequenz().exgr, QStringLiteral("30"));
                 f.lernsequenz().b_wert_nenner->setFocus();
                 QTest::keyClick(f.lernsequenz().b_wert_nenner, Qt::Key_Tab);
                 for (Qt::Key k : {Qt::Key_Right, Qt::Key_Escape}) QTest::keyClick(f.Image1, k);
                 f.aufgabenpanel().bewerten->click();
             });
         }},
        // Kind 1 with a line drawn and a new stroke held: the red segment over
        // axes, dots and the line, its ends at the pointer's device pixels.
        {"gummiband",
         [&] {
             f.bungsaufgaben1Click();
             f.atyp1->trigger();
             const qreal r = f.Image1->devicePixelRatioF();
             const QPointF o(f.geometrie().ursprung_x, f.geometrie().ursprung_y);
             auto maus = [&](QEvent::Type art, QPointF p) {
                 QMouseEvent e(art, p, f.Image1->mapToGlobal(p), Qt::LeftButton,
                               art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                               Qt::NoModifier);
                 QApplication::sendEvent(f.Image1, &e);
             };
             maus(QEvent::MouseButtonPress, o + QPointF(-240, 120));
             maus(QEvent::MouseMove, o + QPointF(200, -100));
             maus(QEvent::MouseButtonRelease, o + QPointF(200, -100));
             maus(QEvent::MouseButtonPress, o + QPointF(-300, -150 + 1 / r));
             maus(QEvent::MouseMove, o + QPointF(317 + 1 / r, 201));
         }},
        // Kind 1 drawn by keyboard: Tab to the plot, where the cross-hair
        // stands on the axes at the origin; "tastatur" then holds a stroke
        // whose end is moved by units and by pixels.
        {"tastatur-ursprung", [&] { zumBild([] {}); }},
        {"tastatur",
         [&] {
             zumBild([&f] {
                 for (Qt::Key k : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down,
                                   Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                                   Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
                     QTest::keyClick(f.Image1, k);
                 for (int i = 0; i < 7; ++i) QTest::keyClick(f.Image1, Qt::Key_Right, Qt::ShiftModifier);
             });
         }},
        {"menue",
         [&] {
             const QRect r = f.menuBar()->actionGeometry(f.bungsaufgaben1->menuAction());
             f.bungsaufgaben1->popup(f.menuBar()->mapToGlobal(r.bottomLeft()));
             const QRect u = f.bungsaufgaben1->actionGeometry(f.atyp21->menuAction());
             f.atyp21->popup(f.bungsaufgaben1->mapToGlobal(u.topRight()));
         }},
    };
    // The test: "test" (the offer), "test-aufgabeN" (task N open),
    // "test-bewertetN" (task N scored, partly right), "test-form3",
    // "test-auswertung". Answers are right except the scored one shown.
    if (szene.startsWith(QLatin1String("test"))) {
        auto antworten = [&](bool ganz) {
            if (test::gaben(f).aufgabentyp == '8') {
                (test::gaben(f).punkt_auf_gerade == ganz ? f.aufgabenpanel().ja : f.aufgabenpanel().nein)
                    ->click();
                return;
            }
            if (test::gaben(f).aufgabentyp == '1') {
                const double m = double(f.lernsequenz().Zaehler->wert()) / f.lernsequenz().Nenner->wert();
                const double b =
                    double(f.lernsequenz().b_wert_zaehler->wert()) / f.lernsequenz().b_wert_nenner->wert() +
                    (ganz ? 0 : 0.5);
                const int x1 = f.geometrie().ursprung_x - 80;
                const int y1 = f.geometrie().ursprung_y - int(std::lround((b - 2 * m) * 40));
                f.Image1MouseDown(x1, y1);
                f.Image1MouseMove(f.geometrie().ursprung_x + 80,
                                  f.geometrie().ursprung_y - int(std::lround((b + 2 * m) * 40)));
                f.Image1MouseUp();
            } else {
                f.lernsequenz().Zaehler->setzeWert(test::gaben(f).loes_m_zaehler);
                f.lernsequenz().Nenner->setzeWert(test::gaben(f).loes_m_nenner);
                f.lernsequenz().b_wert_zaehler->setzeWert(test::gaben(f).loes_b_zaehler + (ganz ? 0 : 1));
                f.lernsequenz().b_wert_nenner->setzeWert(test::gaben(f).loes_b_nenner);
            }
            f.aufgabenpanel().bewerten->click();
        };
        auto naechste = [&] {
            env.zeitgeberListe.at(0)->ticken();
            if (f.Form2 && f.Form2->isVisible()) env.antworte(ui::ModalErgebnis::Ok);
        };
        f.Lernerfolgskontrolle1->trigger();
        if (szene == QLatin1String("test")) return app.exec();
        f.einfuehrung().lernerf_kontrolle->click();
        const int n = szene.mid(szene.lastIndexOf(QRegularExpression("[^0-9]")) + 1).toInt();
        if (szene.startsWith(QLatin1String("test-aufgabe")) ||
            szene.startsWith(QLatin1String("test-bewertet"))) {
            for (int i = 1; i < n; ++i) {
                antworten(true);
                naechste();
            }
            if (szene.startsWith(QLatin1String("test-bewertet"))) antworten(false);
            return app.exec();
        }
        if (szene.startsWith(QLatin1String("test-form2-"))) {
            for (int i = 0; i < n; ++i) {
                antworten(true);
                if (i + 1 < n) naechste();
            }
            env.zeitgeberListe.at(0)->ticken();
            return app.exec();
        }
        for (int i = 0; i < 12; ++i) {
            antworten(i % 3 != 1);
            naechste();
        }
        if (szene == QLatin1String("test-auswertung")) env.antworte(ui::ModalErgebnis::Ja);
        if (szene == QLatin1String("test-keindrucker")) {
            // The question the program asks, shown by the real message box.
            env.drucker = false;
            env.fragenAntworten = {false};
            f.Form3->AWdrucken->click();
            echt.frage(&f, env.fragen.back().text, env.fragen.back().titel, nullptr);
        }
        return app.exec();
    }
    // Tasks: "typN-offen", "typN-falsch", "typN-loesung", and the way after
    // the wrong answer or after the solution: "typN-falsch-weg", "typN-loesung-weg".
    if (szene.startsWith(QLatin1String("typ"))) {
        const char typ = szene.at(3).toLatin1();
        QAction* eintrag = typ == '1'   ? f.atyp1
                           : typ == '2' ? f.atyp2
                           : typ == '3' ? f.atyp3
                           : typ == '4' ? f.atyp4
                           : typ == '5' ? f.atyp5
                           : typ == '6' ? f.atyp6
                           : typ == '7' ? f.atyp7
                                        : f.atyp8;
        f.bungsaufgaben1Click();
        eintrag->trigger();
        if (!szene.endsWith(QLatin1String("offen"))) {
            if (typ == '8') {
                (test::gaben(f).punkt_auf_gerade ? f.aufgabenpanel().nein : f.aufgabenpanel().ja)->click();
            } else {
                // Kind 1 is judged without a line drawn; its panel holds the given equation.
                if (typ != '1') {
                    f.lernsequenz().Zaehler->setzeWert(99);
                    f.lernsequenz().Nenner->setzeWert(1);
                    f.lernsequenz().b_wert_nenner->setzeWert(1);
                }
                f.aufgabenpanel().PruefTaste->click();
                if (szene.contains(QLatin1String("loesung"))) f.aufgabenpanel().loesung->click();
            }
            if (szene.endsWith(QLatin1String("-weg"))) f.aufgabenpanel().loesungsweg->click();
        }
        return app.exec();
    }
    const auto it = szenen.find(szene);
    if (it == szenen.end()) {
        std::fprintf(stderr, "unknown scene\n");
        return 2;
    }
    it->second();
    return app.exec();
}
