#pragma once

#include <array>
#include <string_view>

namespace qavo {

// Where a task type's entry sits in the menu "Übungsaufgaben".
enum class MenuePlatz {
    Uebungsaufgaben,        // directly under "Übungsaufgaben"
    MitKoordinatensystem,   // under atyp21, "mit Koordinatensystem"
    OhneKoordinatensystem,  // under atyp21, "ohne Koordinatensystem"
};

struct Aufgabentyp {
    char code;                      // '1' .. '8', the value of aufgabentyp
    std::string_view eintrag;       // menu entry name, "atyp1" .. "atyp8"
    std::string_view beschriftung;  // menu caption; inner blanks belong to it
    MenuePlatz platz;
    bool imTest;  // posed by the learning-success test
};

// The submenu that holds the two-point types, and its two groups.
inline constexpr std::string_view zweiPunkteEintrag = "atyp21";
inline constexpr std::string_view zweiPunkteBeschriftung = "zwei Punkte           -->   Gleichung";
inline constexpr std::string_view mitKoordinatensystemEintrag = "mitDarstellungimKoordinatensystem1";
inline constexpr std::string_view mitKoordinatensystemBeschriftung = "mit Koordinatensystem";
inline constexpr std::string_view ohneKoordinatensystemEintrag = "ohneDarstellungimKoordinatensystem1";
inline constexpr std::string_view ohneKoordinatensystemBeschriftung = "ohne Koordinatensystem";

// In code order. Menu order under "Übungsaufgaben": atyp1, atyp21, atyp6,
// atyp7, atyp8; inside atyp21 the "mit" group (atyp2, atyp3) comes first.
inline constexpr std::array<Aufgabentyp, 8> aufgabentypen{{
    {'1', "atyp1", "Gleichung              -->   Gerade", MenuePlatz::Uebungsaufgaben, true},
    {'2', "atyp2", "einfach", MenuePlatz::MitKoordinatensystem, false},
    {'3', "atyp3", "schwerer", MenuePlatz::MitKoordinatensystem, false},
    {'4', "atyp4", "einfach", MenuePlatz::OhneKoordinatensystem, true},
    {'5', "atyp5", "schwerer", MenuePlatz::OhneKoordinatensystem, true},
    {'6', "atyp6", "Punkt + Steigung   -->   Gleichung", MenuePlatz::Uebungsaufgaben, true},
    {'7', "atyp7", "Gerade                   -->   Gleichung", MenuePlatz::Uebungsaufgaben, true},
    {'8', "atyp8", "Liegt ein Punkt auf der Geraden ?", MenuePlatz::Uebungsaufgaben, true},
}};

// The entry of a code, or nullptr for anything but '1' .. '8'.
constexpr const Aufgabentyp* aufgabentypVon(char code)
{
    for (const Aufgabentyp& t : aufgabentypen) {
        if (t.code == code) return &t;
    }
    return nullptr;
}

}  // namespace qavo
