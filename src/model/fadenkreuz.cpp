/*
 * Moves the keyboard cross-hair over the plot image and puts its position into words. The two
 * functions keep no state: the caller passes in pixel, origin and units each time and stores the
 * pixel a step returns.
 */
#include "model/fadenkreuz.h"

#include "model/bruch.h"

namespace qavo {

namespace {

// pixel / einheit in words: whole, or hundredths without trailing zeros.
std::string wert(std::int64_t pixel, std::int32_t einheit)
{
    // 8 pixels at 15 per unit: 800 / 15 rounds to 53, spoken as "0,53".
    const std::int64_t hundertstel = rundenHalbGerade(pixel * 100, einheit);
    // The sign is set aside because -50 / 100 is 0 and would lose it; -50 becomes "minus 0,5".
    const std::int64_t betrag = hundertstel < 0 ? -hundertstel : hundertstel;
    std::string t = std::to_string(betrag / 100);
    if (const std::int64_t rest = betrag % 100; rest != 0) {
        t += ',';
        // The tens digit is written even when 0, so 5 hundredths give "0,05" and not "0,5".
        t += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) t += static_cast<char>('0' + rest % 10);
    }
    return hundertstel < 0 ? "minus " + t : t;
}

}  // namespace

std::optional<Kreuzpixel> kreuzSchritt(Kreuzpixel p, Richtung r, bool fein, std::int32_t einheit_x,
                                       std::int32_t einheit_y, std::int32_t breite, std::int32_t hoehe)
{
    // In 64 bits a step cannot overflow before the bounds check.
    std::int64_t x = p.x;
    std::int64_t y = p.y;
    switch (r) {
    case Richtung::Links: x -= fein ? 1 : einheit_x; break;
    case Richtung::Rechts: x += fein ? 1 : einheit_x; break;
    case Richtung::Hoch: y -= fein ? 1 : einheit_y; break;
    case Richtung::Runter: y += fein ? 1 : einheit_y; break;
    }
    if (x < 0 || x >= breite || y < 0 || y >= hoehe) return std::nullopt;
    return Kreuzpixel{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

std::string kreuzText(Kreuzpixel p, std::int32_t ursprung_x, std::int32_t ursprung_y, std::int32_t einheit_x,
                      std::int32_t einheit_y)
{
    // Rows count downward, so y is origin minus pixel, the reverse of x.
    return "x " + wert(std::int64_t{p.x} - ursprung_x, einheit_x) + ", y " +
           wert(std::int64_t{ursprung_y} - p.y, einheit_y);
}

}  // namespace qavo
