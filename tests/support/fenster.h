#pragma once

#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/testansicht.h"
#include "model/testbuch.h"
#include "offeneaufgabe.h"
#include "testumgebung.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <cmath>

namespace qavo::test {

// The program as a learner finds it: main window shown, information box
// closed with "OK", window active for keyboard input.
struct Fenster {
    explicit Fenster(QSize schirm = QSize(1280, 1024)) : env(schirm), form(env)
    {
        form.show();
        env.antworte(ui::ModalErgebnis::Ok);
        QApplication::setActiveWindow(&form);
    }
    TestUmgebung env;
    TForm1 form;
    // The book of the tasks that testaufgabe poses.
    Testbuch buch;

    // Poses a task of the kind as the test's driver does, booked in buch.
    void testaufgabe(char typ) { form.testansicht().aufgabeStellen(typ, buch); }

    // Draws the line of the equation in the spin edits with the mouse, from
    // x = -2 to 2, on the large class's plot at its start-up unit.
    void geradeZeichnen()
    {
        const double m = double(form.lernsequenz().Zaehler->wert()) / form.lernsequenz().Nenner->wert();
        const double b =
            double(form.lernsequenz().b_wert_zaehler->wert()) / form.lernsequenz().b_wert_nenner->wert();
        auto punkt = [&](double x) {
            return QPoint(450 + int(x * 40), 260 - int(std::lround((m * x + b) * 40)));
        };
        QTest::mousePress(form.koordinatensystem().Image1, Qt::LeftButton, Qt::NoModifier, punkt(-2));
        QTest::mouseMove(form.koordinatensystem().Image1, punkt(2));
        QTest::mouseRelease(form.koordinatensystem().Image1, Qt::LeftButton, Qt::NoModifier, punkt(2));
    }
};

// Replaces a spin edit's whole text by typing it; an empty text is typed as
// a Backspace over the selection.
inline void tippe(ui::SpinEdit* s, const QString& text)
{
    s->setFocus();
    s->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(s, Qt::Key_Backspace);
    else
        QTest::keyClicks(s, text);
}

}  // namespace qavo::test
