#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/bruch.h"

namespace qavo {

class Zufall;
struct Aufgabengaben;
struct Testbuch;

// The maths of the tasks with given points: types '2' to '6' and '8'.
// Points are whole-number coordinates (x | y) in plot units.

struct Punkt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// The correct line of a task.
struct Loesung {
    Gleichung bruch;      // canonical fractions: reduced, denominators > 0
    double m_wert = 0.0;  // slope, quotients taken in floating point
    double b_wert = 0.0;  // intercept
};

// The correct line for type '2' .. '6' or '8' from zufall_1 .. zufall_4 as
// drawn by AufgabeWuerfeln. Type '8' computes the fractions too, but its
// set-up stores only m_wert and b_wert.
Loesung loesungBerechnen(char typ, std::int32_t z1, std::int32_t z2, std::int32_t z3, std::int32_t z4);

// Point C of type '8' for a given x: y is the line's value at x rounded half
// to even, so C is on the line through a and b exactly when aufGerade.
// a.x != b.x.
struct PunktC {
    Punkt c;
    bool aufGerade = false;
};
PunktC punktCBerechnen(Punkt a, Punkt b, std::int32_t c_x);
// x of C in [-20, 20], differing from a.x and b.x.
std::int32_t punktCXWuerfeln(Punkt a, Punkt b, Zufall& r);

// Task sentences of Edit1; numbers with "." as decimal separator.
// Type '4': B = (0 | b_zaehler/b_nenner), its y with one decimal if a half.
std::string aufgabentextTyp4(Punkt a, std::int32_t b_zaehler, std::int32_t b_nenner);
std::string aufgabentextTyp5(Punkt a, Punkt b);
// Type '6': slope m_zaehler/m_nenner, two decimals unless whole.
std::string aufgabentextTyp6(Punkt a, std::int32_t m_zaehler, std::int32_t m_nenner);
std::string aufgabentextTyp8(Punkt a, Punkt b, Punkt c);

// loes_m_zaehler .. loes_b_nenner as one equation, read and written.
Gleichung loesungVon(const Aufgabengaben& gaben);
void loesungSetzen(Aufgabengaben& gaben, const Gleichung& g);

// The line of a stroke drawn over the plot, from its start (x1, y1) to its
// end (x2, y2) in image pixels, with the origin and unit sizes of the plot.
// Empty when the stroke ends in its start column (no slope). Pixel
// differences and unit sizes are multiplied in 64-bit, so positions far
// outside the image overflow nothing.
struct GezeichneteGerade {
    double m_wert = 0.0;
    double b_wert = 0.0;
    // Canonical: the slope exact, the intercept in hundredths (rounded half
    // to even). A slope whose reduced form needs more than 32 bits is scaled
    // down to the nearest fraction that fits.
    Gleichung bruch;
};
std::optional<GezeichneteGerade> strichAuswerten(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                 std::int32_t y2, std::int32_t ursprung_x,
                                                 std::int32_t ursprung_y, std::int32_t einheit_x,
                                                 std::int32_t einheit_y);

// A point marked in the plot: its letter and its place in plot units.
struct Marke {
    char buchstabe = 'A';
    double x = 0.0;
    double y = 0.0;
};

// What a task's set-up shows besides the state it writes.
struct Aufgabenstellung {
    std::string text;           // for Edit1, where the kind hides the plot
    std::vector<Marke> marken;  // A and B, where the kind marks them in the plot
    Punkt c;                    // the point to test, type '8' only
    // The line for the plot to draw (m_wert, b_wert): every type but '1',
    // which keeps the line drawn last.
    bool mitGerade = false;
    double m_wert = 0.0;
    double b_wert = 0.0;
};

// The computing part of a task's set-up, run right after AufgabeWuerfeln for
// gaben.aufgabentyp '1' .. '8' (other codes: nothing). Writes loes_m_zaehler ..
// loes_b_nenner (type '1': all 0, no line drawn yet; type '7': the drawn
// line); punkt_auf_gerade of type '8', whose C is drawn from r. Posed by
// the test (buch given) it counts the book's aufgaben_nr up and writes its
// prot_zeile1 .. prot_zeile3.
Aufgabenstellung aufgabeBerechnen(Aufgabengaben& gaben, Zufall& r, Testbuch* buch);

}  // namespace qavo
