#pragma once

#include "app/schirmklasse.h"
#include "plot/plot.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

class QWidget;

namespace qavo::ui {
class Bildfeld;
class Panel;
}  // namespace qavo::ui

namespace qavo {

// The plot: its panel and image, its geometry in image pixels and the line
// it draws. The learning sequence and the tasks show it in turn. The window
// writes the geometry and the line where the learner or a task sets them:
// the start-up, the unit-size edits, the equation entry and a drawn line.
// The image keeps its size and the origin its place for the run.
class Koordinatensystem {
public:
    // The panel and its image, made with the client area in their place in
    // the stacking order.
    void machen(QWidget* client);
    // In client-area pixels; the image in panel pixels, inside its border.
    struct Plaetze {
        QRect panel;
        QPoint bild;
        QSize bildGroesse;
    };
    static constexpr JeKlasse<Plaetze> plaetze{{{
        {{19, 8, 578, 248}, {4, 4}, {571, 241}},
        {{19, 8, 746, 368}, {4, 4}, {739, 361}},
        {{19, 8, 908, 528}, {4, 4}, {901, 521}},
    }}};
    // Panel and image in their places for the screen class.
    void anordnen(Schirmklasse klasse);

    // The start-up for the image as placed and a unit size.
    void einrichten(std::int32_t einheit);
    // A unit-size edit: at least 5 pixels, and the whole units from the
    // origin to the right (bottom) edge anew.
    void einheitXSetzen(std::int32_t wert);
    void einheitYSetzen(std::int32_t wert);
    void geradeSetzen(double m_wert, double b_wert);

    const plot::Geometrie& geometrie() const { return g_; }
    double m_wert() const { return m_wert_; }
    double b_wert() const { return b_wert_; }

    ui::Panel* zhgr = nullptr;
    ui::Bildfeld* Image1 = nullptr;

private:
    plot::Geometrie g_;
    double m_wert_ = 0.0;
    double b_wert_ = 0.0;
};

}  // namespace qavo
