#pragma once

#include "fenster.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

namespace qavo::test {

// The window with the steps the task tests share, large class (anz_x = 11,
// anz_y = 6). Each scripted draw is the wanted value minus the lower end of
// its range.
struct AufgabenFenster : Fenster {
    using Fenster::Fenster;
    void y(int v) { env.zufall_.folge.push_back(v + 6); }   // in [-6, 6]
    void x(int v) { env.zufall_.folge.push_back(v + 11); }  // in [-11, 11]
    void von(int v, int unten) { env.zufall_.folge.push_back(v - unten); }

    // Opens "Übungsaufgaben" as the learner does, then picks the entry.
    void stelle(QAction* eintrag)
    {
        form.bungsaufgaben1->popup(QPoint(0, 0));
        form.bungsaufgaben1->hide();
        eintrag->trigger();
    }
    void klick(QPushButton* k)
    {
        QVERIFY2(k->isVisible(), qPrintable(k->text()));
        QTest::mouseClick(k, Qt::LeftButton);
    }
    // The task panel's visible buttons, in a fixed order.
    QStringList knoepfe() const
    {
        QStringList t;
        for (QPushButton* k :
             {form.aufgabenpanel().PruefTaste, form.aufgabenpanel().n_versuch, form.aufgabenpanel().loesung,
              form.aufgabenpanel().weiter, form.aufgabenpanel().ende, form.aufgabenpanel().bewerten,
              form.aufgabenpanel().ja, form.aufgabenpanel().nein})
            if (k->isVisible()) t << k->text();
        return t;
    }
};

}  // namespace qavo::test
