#pragma once

#include "tasks/aufgabe.h"

namespace qavo::aufgaben {

// Drawing the line of a given equation (kind '1'). The task owns the stroke
// over the plot: while it runs a red segment in not-xor follows its end, and
// whatever ends the drawing (a verdict, the solution, the test's scoring,
// leaving the task) takes the segment away again, so no later hook draws and
// the plot is what the task shows. The stroke's state is the program's own:
// maus_unten and maus_x1 .. maus_y2.
class Zeichenaufgabe final : public Aufgabe {
public:
    using Aufgabe::Aufgabe;

    void stellen() override;
    void pruefen() override;
    void neuerVersuch() override;
    void loesungZeigen() override;
    void bewerten() override;
    void verlassen() override;

    // Starts a stroke at p while drawing is on; a stroke still running is
    // ended first, without a line.
    void druecken(QPoint p) override;
    // Moves the stroke's end to p; positions outside the image count.
    void ziehen(QPoint p) override;
    // Ends the stroke: a segment with a slope becomes the drawn line, shown
    // whole in green; one without a slope is left as it stands.
    void loslassen() override;
    // Ends the stroke without a line and restores the picture under it.
    void abbrechen() override;

private:
    // Draws on the rubber band in red and not-xor (drawn twice, a segment
    // leaves the picture as it was); the canvas copies again afterwards.
    template <typename F>
    void gummiband(F zeichnen);
};

}  // namespace qavo::aufgaben
