#pragma once

#include "assessment/ablauf.h"

#include <cstddef>
#include <vector>

namespace qavo {

class Testansicht;
class Zufall;

// Carries the test's flow out on a Testansicht: each event goes through the
// phase machine, and the effects it returns are done here, in order.
// Nothing waits: a dialog's answer, a timer tick or an answered task comes
// back as the next event.
class Kontrolle {
public:
    // ansicht and zufall outlive the driver.
    Kontrolle(Testansicht& ansicht, Zufall& zufall);

    void ereignis(ablauf::Ereignis e);
    const ablauf::Testablauf& ablauf() const { return ablauf_; }

private:
    // Does effects from index ab on; a printout that asks the learner what to
    // do first finishes its questions, then the rest follows.
    void ausfuehren(std::vector<ablauf::Wirkung> w, std::size_t ab);

    Testansicht& ansicht_;
    Zufall& zufall_;
    ablauf::Testablauf ablauf_;
};

}  // namespace qavo
