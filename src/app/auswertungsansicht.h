#pragma once

#include "app/schirmklasse.h"

#include <QRect>
#include <QStringList>

class QPushButton;
class QWidget;

namespace qavo::ui {
class Memo;
}

namespace qavo {

// The test's evaluation: the protocol as a table under its column heads, as
// high as the plot, and "Schließen" under it. The button is the window's
// from the start; the protocol is made when the test first writes it, by
// machen().
class Auswertungsansicht {
public:
    // In client-area pixels.
    struct Plaetze {
        QRect kopf;       // the column heads; one line high once shown
        QRect protokoll;  // as high as the plot
        QRect schliessen;
    };
    static constexpr JeKlasse<Plaetze> plaetze{{{
        {{19, 10, 578, 30}, {19, 34, 578, 248}, {218, 298, 185, 25}},
        {{19, 10, 746, 30}, {19, 34, 746, 368}, {302, 418, 185, 25}},
        {{19, 10, 908, 30}, {19, 34, 908, 528}, {383, 578, 185, 25}},
    }}};

    Auswertungsansicht(QWidget* client, Schirmklasse klasse);

    // Makes the controls the view makes when it first opens; once.
    void machen();
    bool gemacht() const { return protokoll != nullptr; }
    // The protocol's lines; none before it is made.
    QStringList zeilen() const;
    // The table from its top-left corner, the keyboard in it; made before.
    void oeffnen();
    void schliessen();

    ui::Memo* protokoll = nullptr;
    ui::Memo* ueberschrift = nullptr;
    QPushButton* AWschliessen = nullptr;

private:
    QWidget* client_;
    Plaetze p_;
};

}  // namespace qavo
