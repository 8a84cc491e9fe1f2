#pragma once

#include "app/geraden.h"
#include "testumgebung.h"
#include "ui/spinedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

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
