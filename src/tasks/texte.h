#pragma once

#include <string_view>

namespace qavo {

// Task panel lines that the set-ups and "neuer Versuch" both write.
inline constexpr std::string_view kFrageZweiPunkte = "Wie lautet die Gleichung der Geraden durch A und B ?";
inline constexpr std::string_view kFrageGerade = "Wie lautet die Gleichung der obigen Geraden ?";
inline constexpr std::string_view kEintragen = "Tragen Sie die entsprechenden Werte links ein und klicken";
inline constexpr std::string_view kUeberpruefen = "Sie auf  \"überprüfen\".";
inline constexpr std::string_view kBewerten = "Sie auf  \"Bewerten\".";
inline constexpr std::string_view kFrageZeichnen = "Wie sieht die Gerade zu dieser Gleichung aus ?";
inline constexpr std::string_view kZeichnen = "Zeichnen Sie die Gerade ein und";
inline constexpr std::string_view kKlickenUeberpruefen = "klicken Sie auf  \"überprüfen\".";
inline constexpr std::string_view kRichtigeGerade = " Die richtige Gerade ist oben gezeichnet. ";
inline constexpr std::string_view kKlickenBewerten = "klicken Sie auf  \"Bewerten\".";

}  // namespace qavo
