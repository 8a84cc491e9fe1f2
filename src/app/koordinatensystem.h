#pragma once

#include "plot/plot.h"

#include <cstdint>

namespace qavo {

// The plot's geometry in image pixels and the line it draws. The window
// owns it and writes it where the learner or a task sets them: the start-up,
// the unit-size edits, the equation entry and a drawn line. The image keeps
// its size and the origin its place for the run.
class Koordinatensystem {
public:
    // The start-up for an image of breite × hoehe pixels and a unit size.
    void einrichten(int breite, int hoehe, std::int32_t einheit);
    // A unit-size edit: at least 5 pixels, and the whole units from the
    // origin to the right (bottom) edge anew.
    void einheitXSetzen(std::int32_t wert);
    void einheitYSetzen(std::int32_t wert);
    void geradeSetzen(double m_wert, double b_wert);

    const plot::Geometrie& geometrie() const { return g_; }
    double m_wert() const { return m_wert_; }
    double b_wert() const { return b_wert_; }

private:
    plot::Geometrie g_;
    double m_wert_ = 0.0;
    double b_wert_ = 0.0;
};

}  // namespace qavo
