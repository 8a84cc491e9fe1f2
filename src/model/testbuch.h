#pragma once

#include <cstdint>
#include <string>

namespace qavo {

// What the test's tasks book while it runs: the number of the task posed
// last, the points reached, and the protocol block of the task open now.
// The test's phase machine holds it; a task posed by the test writes it.
struct Testbuch {
    std::int32_t aufgaben_nr = 0;
    std::int32_t punkte = 0;
    std::string prot_zeile1;
    std::string prot_zeile2;
    std::string prot_zeile3;
};

}  // namespace qavo
