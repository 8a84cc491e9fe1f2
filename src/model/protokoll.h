#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/bruch.h"

namespace qavo {

struct Testbuch;

// The test protocol: fixed-width columns of UTF-8 text, positions counted in
// characters from 0 (see spaltentext.h).

// Heading of the protocol, 109 characters (111 bytes: two "ö").
inline constexpr std::string_view ueberschrift =
    "Nr. Aufgabe                                                   Ihre Lösung"
    "           richtige Lösung    Punkte";

// Column grid of a task block.
inline constexpr std::int32_t ueberschriftBreite = 109;
inline constexpr std::int32_t aufgabenspalteBreite = 61;   // task text at 0 .. 60
inline constexpr std::int32_t zeichenspalteBreite = 47;    // kind 1 task lines
inline constexpr std::int32_t spalteIhreLoesung = 62;      // learner's "y = --- x + ---"
inline constexpr std::int32_t spalteRichtigeLoesung = 84;  // correct equation or arrow
inline constexpr std::int32_t spaltePunkte = 105;          // "p/P" on line 2

// The three lines of one task: task column first, answer columns appended
// when the answer is scored. Held in prot_zeile1 .. prot_zeile3.
struct ProtokollBlock {
    std::string zeile1;
    std::string zeile2;
    std::string zeile3;
    friend bool operator==(const ProtokollBlock&, const ProtokollBlock&) = default;
};

// Writes a task column into prot_zeile1 .. prot_zeile3.
void protokollSetzen(Testbuch& buch, ProtokollBlock aufgabe);
// Appends answer pieces to prot_zeile1 .. prot_zeile3.
void protokollAnhaengen(Testbuch& buch, const ProtokollBlock& antwort);

// The lines to append to the protocol memo for one scored task:
// prot_zeile1, prot_zeile2, prot_zeile3 and two lines of one blank.
std::array<std::string, 5> ProtokollSchreiben(const Testbuch& buch);

// Task columns; nr is the new aufgaben_nr (already counted up).
// Kind 1: the given equation y = z1/z2·x + z3/z4 as three 47-character lines.
ProtokollBlock aufgabenspalteTyp1(std::int32_t nr, std::int32_t z1, std::int32_t z2, std::int32_t z3,
                                  std::int32_t z4);
// Kind 4: A = (a_x | a_y), B = (0 | b_zaehler/b_nenner), lines padded to 61.
ProtokollBlock aufgabenspalteTyp4(std::int32_t nr, std::int32_t a_x, std::int32_t a_y, std::int32_t b_zaehler,
                                  std::int32_t b_nenner);
// Kind 5: A and B with whole coordinates, lines padded to 61.
ProtokollBlock aufgabenspalteTyp5(std::int32_t nr, std::int32_t a_x, std::int32_t a_y, std::int32_t b_x,
                                  std::int32_t b_y);
// Kind 6: A and the slope m_zaehler/m_nenner, lines padded to 61.
ProtokollBlock aufgabenspalteTyp6(std::int32_t nr, std::int32_t a_x, std::int32_t a_y, std::int32_t m_zaehler,
                                  std::int32_t m_nenner);
// Kind 7: only the task's number; lines padded to 61.
ProtokollBlock aufgabenspalteTyp7(std::int32_t nr);
// Kind 8: A, B on line 1 and C on line 2, not padded; line 3 padded to 61.
ProtokollBlock aufgabenspalteTyp8(std::int32_t nr, std::int32_t a_x, std::int32_t a_y, std::int32_t b_x,
                                  std::int32_t b_y, std::int32_t c_x, std::int32_t c_y);

// Answer pieces of kinds 4 to 7: the entry under "Ihre Lösung", the arrow
// (punkte == moeglich) or the correct equation under "richtige Lösung", and
// "punkte/moeglich" on line 2. Numbers are written as entered.
ProtokollBlock antwortspaltenGleichung(const Gleichung& eingabe, const Gleichung& loesung,
                                       std::int32_t punkte, std::int32_t moeglich);
// Answer pieces of kind 1 (3 points possible): the drawn line's fractions
// under "Ihre Lösung", the arrow or "siehe Aufgabenst.", "punkte/3".
ProtokollBlock antwortspaltenZeichnen(const Gleichung& gezeichnet, std::int32_t punkte);
// Answer piece of kind 8 for line 3, 47 characters: the learner's answer at
// 62, the arrow (right) or the correct answer at 84, "6/6" or "0/6" at 105.
std::string_view antwortstueckJaNein(bool antwortJa, bool richtig);

// The three closing lines of a finished test, each from column 62.
std::array<std::string, 3> protokollFusszeilen(std::int32_t punkte, std::string_view note);

}  // namespace qavo
