#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qavo {

// Where a task kind's entry sits in the menu "Übungsaufgaben".
enum class MenuePlatz {
    Uebungsaufgaben,        // directly under "Übungsaufgaben"
    MitKoordinatensystem,   // under atyp21, "mit Koordinatensystem"
    OhneKoordinatensystem,  // under atyp21, "ohne Koordinatensystem"
};

// The families of kinds; each family is one kind of task object.
enum class Familie {
    GeradeZeichnen,   // draw the line of a given equation into the plot
    GleichungFinden,  // type the equation of a line that is given somehow
    PunktPruefen,     // answer "Ja" or "Nein": does a point lie on a line
};

// What a task gives, read from zufall_1 .. zufall_4. It decides how the
// numbers are drawn, the correct answer, the task sentence and the task's
// protocol column.
enum class Gegeben {
    Gleichung,             // m = z1/z2 and b = z3/z4, both canonical
    ZweiPunkteBAufYAchse,  // A = (z2 | z1), B = (0 | z3/z4)
    ZweiPunkte,            // A = (z2 | z1), B = (z4 | z3), drawn as they come
    PunktUndSteigung,      // A = (z2 | z1) reduced like a fraction, m = z3/z4
    Gerade,                // a line shown in the plot, m and b as for Gleichung
    DreiPunkte,            // A and B as for PunktUndSteigung and ZweiPunkte; C drawn later
};

// What the plot shows while a task is open.
enum class Bild {
    Keins,   // the plot is hidden; the givens stand as a sentence in Edit1
    Achsen,  // the bare coordinate system, to draw into
    Punkte,  // A and B marked
    Gerade,  // the task's line
};

struct Aufgabentyp {
    char code;                      // '1' .. '8', the value of aufgabentyp
    std::string_view eintrag;       // menu entry name, "atyp1" .. "atyp8"
    std::string_view beschriftung;  // menu caption; inner blanks belong to it
    MenuePlatz platz;
    Familie familie;
    Gegeben gegeben;
    Bild bild;
    bool imTest;  // posed by the learning-success test
    // Test points of a fully right answer, and of a right slope or a right
    // intercept alone; 0 for the kinds the test does not pose.
    std::int32_t punkteMoeglich;
    std::int32_t punkteSteigung;
    std::int32_t punkteAbschnitt;
    // "überprüfen" counts the typed equation right within 0.01 of each
    // quotient instead of exactly: the line is read off the plot.
    bool abgelesen;
    // A wrong typed equation is told with two blanks on each side, not one.
    bool breitesUrteil;
};

// The submenu that holds the two-point kinds, and its two groups.
inline constexpr std::string_view zweiPunkteEintrag = "atyp21";
inline constexpr std::string_view zweiPunkteBeschriftung = "zwei Punkte           -->   Gleichung";
inline constexpr std::string_view mitKoordinatensystemEintrag = "mitDarstellungimKoordinatensystem1";
inline constexpr std::string_view mitKoordinatensystemBeschriftung = "mit Koordinatensystem";
inline constexpr std::string_view ohneKoordinatensystemEintrag = "ohneDarstellungimKoordinatensystem1";
inline constexpr std::string_view ohneKoordinatensystemBeschriftung = "ohne Koordinatensystem";

// In code order; the index of a row is the index of its kind everywhere.
// Menu order under "Übungsaufgaben": atyp1, atyp21, atyp6, atyp7, atyp8;
// inside atyp21 the "mit" group (atyp2, atyp3) comes first.
inline constexpr std::array<Aufgabentyp, 8> aufgabentypen{{
    {'1', "atyp1", "Gleichung              -->   Gerade", MenuePlatz::Uebungsaufgaben,
     Familie::GeradeZeichnen, Gegeben::Gleichung, Bild::Achsen, true, 3, 2, 1, false, false},
    {'2', "atyp2", "einfach", MenuePlatz::MitKoordinatensystem, Familie::GleichungFinden,
     Gegeben::ZweiPunkteBAufYAchse, Bild::Punkte, false, 0, 0, 0, false, true},
    {'3', "atyp3", "schwerer", MenuePlatz::MitKoordinatensystem, Familie::GleichungFinden,
     Gegeben::ZweiPunkte, Bild::Punkte, false, 0, 0, 0, false, true},
    {'4', "atyp4", "einfach", MenuePlatz::OhneKoordinatensystem, Familie::GleichungFinden,
     Gegeben::ZweiPunkteBAufYAchse, Bild::Keins, true, 3, 2, 1, false, true},
    {'5', "atyp5", "schwerer", MenuePlatz::OhneKoordinatensystem, Familie::GleichungFinden,
     Gegeben::ZweiPunkte, Bild::Keins, true, 5, 3, 3, false, true},
    {'6', "atyp6", "Punkt + Steigung   -->   Gleichung", MenuePlatz::Uebungsaufgaben,
     Familie::GleichungFinden, Gegeben::PunktUndSteigung, Bild::Keins, true, 4, 2, 2, false, false},
    {'7', "atyp7", "Gerade                   -->   Gleichung", MenuePlatz::Uebungsaufgaben,
     Familie::GleichungFinden, Gegeben::Gerade, Bild::Gerade, true, 5, 3, 3, true, false},
    {'8', "atyp8", "Liegt ein Punkt auf der Geraden ?", MenuePlatz::Uebungsaufgaben, Familie::PunktPruefen,
     Gegeben::DreiPunkte, Bild::Keins, true, 6, 0, 0, false, false},
}};

// The row of a code, or nullptr for anything but '1' .. '8'.
constexpr const Aufgabentyp* aufgabentypVon(char code)
{
    for (const Aufgabentyp& t : aufgabentypen) {
        if (t.code == code) return &t;
    }
    return nullptr;
}

// The index of a code's row, for arrays kept in the table's order.
constexpr std::optional<std::size_t> aufgabenIndex(char code)
{
    for (std::size_t i = 0; i < aufgabentypen.size(); ++i) {
        if (aufgabentypen[i].code == code) return i;
    }
    return std::nullopt;
}

// A and B are given and the answer is the line through them.
constexpr bool zweiPunkte(Gegeben g)
{
    return g == Gegeben::ZweiPunkteBAufYAchse || g == Gegeben::ZweiPunkte;
}

// The learning-success test: twelve tasks in pairs of one kind within 30
// minutes. The first and the last pair are fixed; the pairs between them
// come in a random order.
namespace testplan {

inline constexpr std::int32_t jeArt = 2;  // tasks of each kind, one after the other
inline constexpr char erstesPaar = '1';
inline constexpr std::array<char, 4> gemischtePaare{{'4', '5', '6', '7'}};
inline constexpr char letztesPaar = '8';
inline constexpr std::int32_t minuten = 30;
inline constexpr std::int32_t aufgaben = jeArt * static_cast<std::int32_t>(2 + gemischtePaare.size());

// By the table's rows, not through a pointer to one: a sanitizing build
// takes no pointer test for a constant.
constexpr std::int32_t punkteVon(char code)
{
    for (const Aufgabentyp& t : aufgabentypen)
        if (t.code == code) return t.imTest ? t.punkteMoeglich : 0;
    return 0;
}

// Points of a whole test, all answers fully right.
inline constexpr std::int32_t punkte = [] {
    std::int32_t p = punkteVon(erstesPaar) + punkteVon(letztesPaar);
    for (char k : gemischtePaare) p += punkteVon(k);
    return jeArt * p;
}();

// Every kind of the order is a scored test kind, and every test kind is in
// the order exactly once.
constexpr bool stimmigMitDerTabelle()
{
    for (const Aufgabentyp& t : aufgabentypen) {
        int vorkommen = (t.code == erstesPaar) + (t.code == letztesPaar);
        for (char k : gemischtePaare) vorkommen += t.code == k;
        if (vorkommen != (t.imTest ? 1 : 0)) return false;
        if (t.imTest && t.punkteMoeglich <= 0) return false;
    }
    return true;
}
static_assert(stimmigMitDerTabelle(), "the test's order and the kinds' table disagree");

// The German sentences that name these figures are literals: the
// introduction, and the result dialog's "von  52 möglichen Punkten".
static_assert(aufgaben == 12 && minuten == 30 && punkte == 52,
              "the sentences that name 12 tasks, 30 minutes and 52 points must change with the plan");

}  // namespace testplan

}  // namespace qavo
