#include "model/wuerfeln.h"

#include <algorithm>

#include "model/aufgabengaben.h"
#include "model/aufgabentypen.h"
#include "model/bruch.h"
#include "model/zufall.h"

namespace qavo {

namespace {

// Positive denominator first, then reduced; a zero numerator keeps its
// denominator.
void normierenUndKuerzen(std::int32_t& zaehler, std::int32_t& nenner)
{
    VorzeichenNormieren(zaehler, nenner);
    if (zaehler != 0) Kuerzen(zaehler, nenner);
}

}  // namespace

std::int32_t zufallZwischen(Zufall& r, std::int32_t lo, std::int32_t hi) { return lo + r.zahl(hi - lo + 1); }

void AufgabeWuerfeln(Aufgabengaben& gaben, std::int32_t anz_x, std::int32_t anz_y, Zufall& r, bool klausur)
{
    const Aufgabentyp* typ = aufgabentypVon(gaben.aufgabentyp);
    if (!typ) return;
    const Gegeben g = typ->gegeben;

    const std::int32_t ay = std::max(anz_y, 0);
    // Ranges that must exclude 0 or an earlier value need at least one unit.
    const std::int32_t ax = std::max(anz_x, 1);
    const std::int32_t ay8 = std::max(anz_y, 1);

    gaben.zufall_1 = zufallZwischen(r, -ay, ay);
    do {
        gaben.zufall_2 = zufallZwischen(r, -ax, ax);
    } while (gaben.zufall_2 == 0);

    // Two given points keep A as drawn; everything else reads the first
    // pair as a fraction.
    if (!zweiPunkte(g)) normierenUndKuerzen(gaben.zufall_1, gaben.zufall_2);

    if (g == Gegeben::PunktUndSteigung) {
        gaben.zufall_3 = zufallZwischen(r, -12, 12);
    } else if (g == Gegeben::DreiPunkte) {
        do {
            gaben.zufall_3 = zufallZwischen(r, -ay8, ay8);
        } while (gaben.zufall_3 == gaben.zufall_1);
    } else {
        gaben.zufall_3 = zufallZwischen(r, -ay, ay);
    }

    const auto ohneDreien = [](std::int32_t v) { return v != -3 && v != 0 && v != 3; };
    switch (g) {
    case Gegeben::Gleichung:
    case Gegeben::ZweiPunkteBAufYAchse: do { gaben.zufall_4 = zufallZwischen(r, -2, 2);
        } while (gaben.zufall_4 == 0);
        break;
    case Gegeben::ZweiPunkte:
    case Gegeben::DreiPunkte: do { gaben.zufall_4 = zufallZwischen(r, -ax, ax);
        } while (gaben.zufall_4 == gaben.zufall_2 || gaben.zufall_4 == 0);
        break;
    case Gegeben::PunktUndSteigung: do { gaben.zufall_4 = zufallZwischen(r, -5, 5);
        } while (!ohneDreien(gaben.zufall_4));
        break;
    case Gegeben::Gerade:
        // The test leaves out thirds, which the grid cannot show exactly.
        do {
            gaben.zufall_4 = zufallZwischen(r, -4, 4);
        } while (klausur ? !ohneDreien(gaben.zufall_4) : gaben.zufall_4 == 0);
        break;
    }

    // A slope or an intercept in the second pair is made canonical.
    if (g == Gegeben::Gleichung || g == Gegeben::PunktUndSteigung || g == Gegeben::Gerade)
        normierenUndKuerzen(gaben.zufall_3, gaben.zufall_4);
}

}  // namespace qavo
