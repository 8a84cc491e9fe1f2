#pragma once

#include "app/geraden.h"
#include "model/aufgabengaben.h"
#include "tasks/aufgabe.h"
#include "tasks/zeichenaufgabe.h"

namespace qavo::test {

// The stroke of the open drawing task, as the task holds it; with no
// drawing task open, drawing is off.
inline aufgaben::Strich strich(const TForm1& f)
{
    const auto* a = dynamic_cast<const aufgaben::Zeichenaufgabe*>(f.offeneAufgabe());
    return a ? a->strich() : aufgaben::Strich{};
}

// The givens of the open task; none where no task is open.
inline const Aufgabengaben& gaben(const TForm1& f)
{
    static const Aufgabengaben keine{};
    const aufgaben::Aufgabe* a = f.offeneAufgabe();
    return a ? a->gaben() : keine;
}

}  // namespace qavo::test
