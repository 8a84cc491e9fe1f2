#pragma once

#include "model/aufgabentypen.h"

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

// The first line of a task that asks for an equation: it names what the
// plot shows; a task given as a sentence leaves it empty.
constexpr std::string_view frageNachDerGleichung(Bild bild)
{
    switch (bild) {
    case Bild::Punkte: return kFrageZweiPunkte;
    case Bild::Gerade: return kFrageGerade;
    case Bild::Keins:
    case Bild::Achsen: break;
    }
    return {};
}

}  // namespace qavo
