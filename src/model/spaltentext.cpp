/*
 * Formats numbers and pads UTF-8 text for columns measured in characters. ZahlFormat puts the
 * blanks from Leerzeichen before the text, aufBreite puts them after it, and a text that is
 * already wide enough gets none.
 */
#include "model/spaltentext.h"

#include <algorithm>

#include "model/bruch.h"

namespace qavo {

std::size_t zeichenAnzahl(std::string_view text)
{
    std::size_t anzahl = 0;
    for (const char c : text) {
        // Continuation bytes start with the bits 10, so the two bytes C3 B6 of "ö" count once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++anzahl;
    }
    return anzahl;
}

std::string ZahlFormat(std::int32_t zahl, std::int32_t breite)
{
    std::string text = std::to_string(zahl);
    if (breite < 2 || breite > 4) return text;
    const auto laenge = static_cast<std::int32_t>(text.size());
    return Leerzeichen(breite - laenge) + text;
}

std::string Leerzeichen(std::int32_t anzahl)
{
    if (anzahl <= 0) return {};
    return std::string(static_cast<std::size_t>(anzahl), ' ');
}

std::string dezimalText(std::int32_t zaehler, std::int32_t nenner, std::int32_t stellen)
{
    if (nenner == 0) return {};
    // In 64 bits, because INT32_MIN / -1 overflows 32.
    if (zaehler % static_cast<std::int64_t>(nenner) == 0) {
        return std::to_string(zaehler / static_cast<std::int64_t>(nenner));
    }
    stellen = std::clamp(stellen, 0, 9);
    std::int64_t skala = 1;
    for (std::int32_t i = 0; i < stellen; ++i) skala *= 10;
    const std::int64_t skaliert = rundenHalbGerade(zaehler * skala, nenner);
    const std::int64_t betrag = skaliert < 0 ? -skaliert : skaliert;
    // The sign is written separately: -1/2 with two decimals scales to -50, and -50 / 100 alone
    // would give "0" without a minus.
    std::string text = skaliert < 0 ? "-" : "";
    text += std::to_string(betrag / skala);
    if (stellen > 0) {
        const std::string nachkomma = std::to_string(betrag % skala);
        // Restores leading zeros: 1/20 leaves 5, written "05".
        text += '.' + std::string(static_cast<std::size_t>(stellen) - nachkomma.size(), '0') + nachkomma;
    }
    return text;
}

std::string aufBreite(std::string text, std::int32_t breite)
{
    const auto laenge = static_cast<std::int64_t>(zeichenAnzahl(text));
    if (laenge < breite) text += Leerzeichen(breite - static_cast<std::int32_t>(laenge));
    return text;
}

}  // namespace qavo
