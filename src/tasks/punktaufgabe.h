#pragma once

#include "model/aufgabenstellung.h"
#include "tasks/aufgabe.h"

namespace qavo::aufgaben {

// Does point C lie on the line through A and B (kind '8')? Answered by
// "Ja" or "Nein", once: in practice with "neue Aufgabe" and "Ende" after
// it, in the test with its points.
class Punktaufgabe final : public Aufgabe {
public:
    using Aufgabe::Aufgabe;

    void stellen() override;
    void antworten(bool ja) override;

protected:
    Weggaben weggaben() const override;
    // No lines: the sentence asks the question.
    Frage frage() const override { return {}; }
    Fokus antwortFokus() const override { return Fokus::Ja; }

private:
    Punkt c_;  // the point to test, drawn by the set-up
};

}  // namespace qavo::aufgaben
