#pragma once

#include "model/aufgabenstellung.h"
#include "model/bruch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qavo {

// The worked solution of a practice task: the steps a teacher would write,
// with the task's own numbers as exact fractions, and what they draw into
// the plot.

// An exact rational number: reduced, the denominator positive.
struct Bruchzahl {
    std::int64_t z = 0;
    std::int64_t n = 1;
    friend bool operator==(const Bruchzahl&, const Bruchzahl&) = default;
};

struct Schritt {
    std::string text;
    // The terms the sentence states equal, in its order ("(3 - (-1)) / (2 - 1)",
    // "4/1", "4"); empty where it computes nothing.
    std::vector<std::string> rechnung;
};

// A point the way marks, with its letter.
struct WegPunkt {
    char buchstabe = 'P';
    Bruchzahl x;
    Bruchzahl y;
};

// A slope triangle on the line: its left corner (x1 | y1) lies on it, its
// legs are nenner/teiler units to the right and zaehler/teiler up (down when
// negative), as the plot's slope triangle takes them.
struct WegDreieck {
    Bruchzahl x1;
    Bruchzahl y1;
    std::int32_t zaehler = 0;
    std::int32_t nenner = 1;
    std::int32_t teiler = 1;
};

struct Loesungsweg {
    std::vector<Schritt> schritte;
    Gleichung gleichung;            // the line the way ends with, canonical
    std::optional<bool> aufGerade;  // kind '8': the way's answer
    // The drawing: only where the task has a plot.
    bool zeichnen = false;
    std::vector<WegPunkt> punkte;
    std::optional<WegDreieck> dreieck;
    std::string beschreibung;  // what the drawing shows, in words
};

// The givens of an open task as its set-up left them: the kind, zufall_1 ..
// zufall_4, point C (kind '8') and the unit range the points stay in.
struct Weggaben {
    char typ = '\0';
    std::int32_t z1 = 0;
    std::int32_t z2 = 0;
    std::int32_t z3 = 0;
    std::int32_t z4 = 0;
    Punkt c;
    std::int32_t anz_x = 0;
    std::int32_t anz_y = 0;
};

// The way for kinds '1' .. '8'; an empty way for any other code.
Loesungsweg loesungswegBerechnen(const Weggaben& g);

// A number as the way writes it: reduced, the sign in front, whole numbers
// without "/1" ("-2/5", "3").
std::string bruchText(Bruchzahl q);

}  // namespace qavo
