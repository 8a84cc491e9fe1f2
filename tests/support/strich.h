#pragma once

#include "app/geraden.h"
#include "tasks/zeichenaufgabe.h"

namespace qavo::test {

// The stroke of the open drawing task, as the task holds it; with no
// drawing task open, drawing is off.
inline aufgaben::Strich strich(const TForm1& f)
{
    const auto* a = dynamic_cast<const aufgaben::Zeichenaufgabe*>(f.offeneAufgabe());
    return a ? a->strich() : aufgaben::Strich{};
}

}  // namespace qavo::test
