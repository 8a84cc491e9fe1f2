#pragma once

#include "app/schirmklasse.h"

#include <QRect>

class QPushButton;
class QWidget;

namespace qavo::ui {
class Memo;
}

namespace qavo {

// The usage notes over the plot's place, "Fenster schließen" under them.
// The button is the window's from the start; the notes are made when they
// first open, by machen().
class Hinweisansicht {
public:
    // In client-area pixels.
    struct Plaetze {
        QRect notizen;  // at their full height; lower where the client area is low
        QRect knopf;    // "Fenster schließen"; its top follows the notes
    };
    static constexpr JeKlasse<Plaetze> plaetze{{{
        {{19, 50, 578, 316}, {198, 392, 225, 25}},
        {{19, 50, 746, 316}, {282, 392, 225, 25}},
        {{19, 50, 908, 316}, {363, 392, 225, 25}},
    }}};

    Hinweisansicht(QWidget* client, Schirmklasse klasse);

    // Makes the controls the view makes when it first opens; once.
    void machen();
    bool gemacht() const { return Memo2 != nullptr; }
    // The notes from their first line, and the button under them; made before.
    void oeffnen();
    void schliessen();
    // Shown (the notes made and not hidden).
    bool offen() const;
    // The notes and the button placed in a client area so high: the button
    // stays on the screen, the notes give up room and scroll.
    void anordnen(int clientHoehe);

    ui::Memo* Memo2 = nullptr;
    QPushButton* hilfe = nullptr;

private:
    QWidget* client_;
    Plaetze p_;
};

}  // namespace qavo
