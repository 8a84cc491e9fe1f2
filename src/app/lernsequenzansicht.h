#pragma once

#include "app/schirmklasse.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

class QWidget;

namespace qavo::ui {
class Label;
class Panel;
class SpinEdit;
}  // namespace qavo::ui

namespace qavo {

// The places of the learning sequence's controls, in client-area pixels;
// the panel's children in panel pixels.
struct LernsequenzPlaetze {
    QRect panel;  // under the plot, as wide; half as wide beside a task
    QPoint exgr;  // left of the x-axis' arrow, over the axis
    QPoint eygr;  // left of the y-axis, at the plot's top
    // The equation stands centred in the panel: its places are offsets
    // from the left end of gltext, which is gltextBreite wide.
    int gltextBreite = 286;
    int gltextY = 26;
    std::array<QPoint, 4> felder{{{63, 12}, {63, 48}, {227, 12}, {227, 48}}};
    QSize feld{49, 26};
    // "Lösung :" at the panel's left before the equation, or above it.
    QPoint loestext{8, 32};
    int loestextObenY = 6;
    // The panel's gap under a task's sentence, or under the plot.
    int unterTextAbstand = 20;
    int unterBildAbstand = 10;
};

// The learning sequence with the equation panel: "Y = m · X + b" with the
// four spin edits over its fraction bars and "Lösung :" before it while a
// solution stands in it, and the unit sizes of the axes at the plot's edges.
// The panel and its texts are the window's from the start; the spin edits
// are made by gleichungMachen(), the unit sizes by einheitenMachen(), each
// when first needed.
class Lernsequenzansicht {
public:
    using Plaetze = LernsequenzPlaetze;
    static constexpr JeKlasse<Plaetze> plaetze{{{
        {{19, 266, 578, 85}, {541, 101}, {250, 15}},
        {{19, 386, 746, 85}, {709, 161}, {334, 15}},
        {{19, 546, 908, 85}, {871, 241}, {415, 15}},
    }}};

    Lernsequenzansicht(QWidget* client, Schirmklasse klasse);

    // The four spin edits; called once, by the window, which wires them.
    void gleichungMachen();
    bool gleichungGemacht() const { return Zaehler != nullptr; }
    // In their order on the panel; made before.
    std::array<ui::SpinEdit*, 4> gleichungsfelder() const;
    // The unit sizes with their first values; called once, by the window.
    void einheitenMachen(int einheitX, int einheitY);
    bool einheitenGemacht() const { return exgr != nullptr; }
    void einheitenZeigen(bool an);

    // The equation centred in the panel as wide as it is now, the spin edits
    // over its bars where they are made.
    void anordnen();
    // The panel under the plot, or under a sentence whose bottom edge is unten.
    void unterBild(const QRect& bild);
    void unterText(int unten);
    // The panel as wide as the plot, or half as wide beside a task.
    void breiteSetzen(bool ganz);
    void eingabeSperren(bool gesperrt);

    ui::Panel* Panel1 = nullptr;
    ui::Label* gltext = nullptr;
    ui::Label* loestext = nullptr;
    ui::SpinEdit* Zaehler = nullptr;
    ui::SpinEdit* Nenner = nullptr;
    ui::SpinEdit* b_wert_zaehler = nullptr;
    ui::SpinEdit* b_wert_nenner = nullptr;
    ui::SpinEdit* exgr = nullptr;
    ui::SpinEdit* eygr = nullptr;

private:
    QWidget* client_;
    Plaetze p_;
};

}  // namespace qavo
