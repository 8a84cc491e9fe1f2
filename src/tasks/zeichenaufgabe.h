#pragma once

#include "tasks/aufgabe.h"

#include <cstdint>
#include <string>

namespace qavo::aufgaben {

// Drawing a line over the plot, in image pixels: whether drawing is on, and
// the stroke from its start (maus_x1, maus_y1) to its end while maus_unten.
struct Strich {
    bool zeichnen_an = false;
    bool maus_unten = false;
    std::int32_t maus_x1 = 0;
    std::int32_t maus_y1 = 0;
    std::int32_t maus_x2 = 0;
    std::int32_t maus_y2 = 0;
};

// Drawing the line of a given equation (kind '1'). The task owns the stroke
// over the plot: while it runs a red segment in not-xor follows its end,
// shown over the picture and never drawn into it, and whatever ends the
// drawing (a verdict, the solution, the test's scoring, leaving the task)
// ends the segment; only the drawn line, and a stroke without a slope as
// it is released, go into the picture. The stroke is the task's own.
//
// The keyboard draws through the same hooks: while the plot has the focus
// and drawing is on, a cross-hair over the plot stands for the pointer. It
// starts at the origin, the arrows move it (a unit, with Shift a pixel),
// Space or Enter presses and releases at its pixel, Escape ends the stroke
// without a line, and each step is told to a screen reader.
class Zeichenaufgabe final : public Aufgabe {
public:
    using Aufgabe::Aufgabe;

    void stellen() override;
    void pruefen() override;
    void neuerVersuch() override;
    void loesungZeigen() override;
    void bewerten() override;
    // The panel holds the given equation, and Enter there hands in the line.
    bool enterPrueft() const override { return true; }
    void verlassen() override;
    // A stroke still running ends first, without a line, so that the
    // redraw leaves no trace of it.
    void neuZeichnen() override;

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

    void bildFokus(bool hat) override;
    bool taste(Taste t, bool fein) override;

    const Strich& strich() const { return strich_; }

protected:
    Frage frage() const override;
    // The keyboard on the given equation, from which Tab leads on to the plot.
    Fokus antwortFokus() const override { return Fokus::Gleichung; }
    bool gleichungGegeben() const override { return true; }
    bool zeichnenAn() const override { return strich_.zeichnen_an; }

private:
    // zeichnen_an, and with it whether the plot takes the focus by Tab; the
    // cross-hair stands while the plot has the focus and drawing is on.
    void zeichnenErlauben(bool an);
    void kreuzZeigen(bool an);
    std::string kreuzText() const;
    // The stroke's end to p, for the mouse and the keyboard alike.
    void strichZiehen(QPoint p);

    Strich strich_;
    QPoint kreuz_;               // the cross-hair's pixel
    bool tastenstrich_ = false;  // the running stroke is the keyboard's
};

}  // namespace qavo::aufgaben
