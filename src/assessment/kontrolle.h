#pragma once

#include "assessment/ablauf.h"

#include <cstddef>
#include <vector>

namespace qavo {

class TForm1;

// Carries the test's flow out on the main window: each event goes through
// the phase machine, and the effects it returns are done here, in order.
// Nothing waits: a dialog's answer, a timer tick or an answered task comes
// back as the next event.
class Kontrolle {
public:
    explicit Kontrolle(TForm1& fenster);

    void ereignis(ablauf::Ereignis e);
    const ablauf::Testablauf& ablauf() const { return ablauf_; }

private:
    // Does effects from index ab on; a printout that asks the learner what to
    // do first finishes its questions, then the rest follows.
    void ausfuehren(std::vector<ablauf::Wirkung> w, std::size_t ab);

    TForm1& f_;
    ablauf::Testablauf ablauf_;
};

}  // namespace qavo
