#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qavo {

// Texts are UTF-8. Column positions and lengths count characters (Unicode
// code points), never bytes: "Lösung" is 6 characters wide.

// Number of code points in a UTF-8 text (bytes that do not continue a
// sequence).
std::size_t zeichenAnzahl(std::string_view text);

// Decimal text of zahl, right-aligned in a field of breite = 2, 3 or 4
// characters; a longer text is returned whole. Any other code: no blanks.
std::string ZahlFormat(std::int32_t zahl, std::int32_t breite);

// anzahl blanks; empty for anzahl <= 0.
std::string Leerzeichen(std::int32_t anzahl);

// zaehler / nenner in decimal with "." as separator: the whole number if it
// is one ("-3", "0" for 0/-2), otherwise exactly `stellen` decimals
// ("1.5", "-0.50"), rounded half to even where the quotient has more.
// stellen is 0 .. 9; a zero denominator gives the empty text.
std::string dezimalText(std::int32_t zaehler, std::int32_t nenner, std::int32_t stellen);

// text followed by blanks up to breite characters; never cut.
std::string aufBreite(std::string text, std::int32_t breite);

}  // namespace qavo
