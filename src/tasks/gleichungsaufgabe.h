#pragma once

#include "model/aufgabenstellung.h"
#include "tasks/aufgabe.h"

#include <vector>

namespace qavo::aufgaben {

// Finding the equation of a line that the task gives by two points, a point
// and the slope, or a line in the plot (kinds '2' to '7'). The answer is
// typed into the equation panel.
class Gleichungsaufgabe final : public Aufgabe {
public:
    using Aufgabe::Aufgabe;

    void stellen() override;
    void pruefen() override;
    void neuerVersuch() override;
    void loesungZeigen() override;
    void bewerten() override { gleichungBewerten(); }
    // The panel holds the typed answer.
    bool enterPrueft() const override { return true; }
    // A shown line keeps being told by what the picture shows while its
    // equation is the answer.
    void neuZeichnen() override;

protected:
    Frage frage() const override;
    Fokus antwortFokus() const override { return Fokus::Eingabe; }

private:
    // The task's own picture: its line, or A and B marked.
    void bildZeichnen();
    // The line in the plot told as a sighted learner reads it.
    void geradeBeschreiben();

    std::vector<Marke> marken_;  // A and B where the kind marks them
};

}  // namespace qavo::aufgaben
