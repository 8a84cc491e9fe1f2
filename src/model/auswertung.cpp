/*
 * Grades a test by its points, lays out the lines of its printout and converts a font's cell
 * height for the printer. The three functions are independent and keep no state; the grade depends
 * on the share of testplan::punkte reached.
 */
#include "model/auswertung.h"

#include <array>
#include <cmath>

#include "model/aufgabentypen.h"
#include "model/protokoll.h"

namespace qavo {

namespace {

struct Notenstufe {
    double unter;  // x = punkte / testplan::punkte strictly below this
    std::string_view note;
};

// Limits must stay in ascending order, because NoteBerechnen takes the first row whose limit lies
// above the share.
constexpr std::array<Notenstufe, 14> notenstufen{{
    {0.2, "ungenügend"},
    {0.29, "mangelhaft (minus)"},
    {0.38, "mangelhaft"},
    {0.45, "mangelhaft (plus)"},
    {0.5, "ausreichend (minus)"},
    {0.55, "ausreichend"},
    {0.6, "ausreichend (plus)"},
    {0.65, "befriedigend (minus)"},
    {0.7, "befriedigend"},
    {0.75, "befriedigend (plus)"},
    {0.8, "gut (minus)"},
    {0.85, "gut"},
    {0.9, "gut (plus)"},
    {0.95, "sehr gut (minus)"},
}};

}  // namespace

std::string_view NoteBerechnen(std::int32_t punkte)
{
    const double x = double(punkte) / double(testplan::punkte);
    for (const Notenstufe& s : notenstufen) {
        // A share equal to a limit gets the better grade: 26 of 52 points is exactly 0.5 and gives
        // "ausreichend".
        if (x < s.unter) return s.note;
    }
    // Reached from a share of 0.95 upwards, which means 50 of 52 points.
    return "sehr gut";
}

std::vector<std::string> ausdruckZeilen(std::string_view datum, std::string_view uhrzeit,
                                        const std::vector<std::string>& protokoll)
{
    std::vector<std::string> zeilen;
    // The four extra lines are title, blank, column heading and rule.
    zeilen.reserve(protokoll.size() + 4);
    zeilen.push_back("Lernerfolgskontrolle am " + std::string(datum) + " ( " + std::string(uhrzeit) +
                     " Uhr )");
    zeilen.emplace_back(" ");
    zeilen.emplace_back(ueberschrift);
    zeilen.emplace_back(std::size_t(ueberschriftBreite), '-');
    zeilen.insert(zeilen.end(), protokoll.begin(), protokoll.end());
    return zeilen;
}

// A height of 16 gives 12; 10 gives 7.5, which lround takes up to 8.
std::int32_t druckerPunktgroesse(std::int32_t zellenhoehe)
{
    // 72 points per inch over 96 pixels per inch; the product is exact.
    return static_cast<std::int32_t>(std::lround(double(zellenhoehe) * 72.0 / 96.0));
}

}  // namespace qavo
