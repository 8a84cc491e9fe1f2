#pragma once

#include <cstdint>

namespace qavo {

// An RGB triple. Every colour the program shows is named once, below.
struct Farbe {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

namespace farben {
inline constexpr Farbe schwarz{0, 0, 0};
inline constexpr Farbe weiss{255, 255, 255};
inline constexpr Farbe gruen{0, 128, 0};        // the line
inline constexpr Farbe blau{0, 0, 255};         // the slope triangle
inline constexpr Farbe rot{255, 0, 0};          // point markers, a wrong answer
inline constexpr Farbe lime{0, 255, 0};         // a right answer
inline constexpr Farbe silber{192, 192, 192};   // grid dots, task texts, the information box
inline constexpr Farbe gelb{255, 255, 0};       // behind a shown solution and the result dialog
inline constexpr Farbe fuchsia{255, 0, 255};    // a drawn line that is near the right one
inline constexpr Farbe aqua{0, 255, 255};       // the between-tasks dialog
inline constexpr Farbe knopf{240, 240, 240};    // the window and button face
inline constexpr Farbe tooltip{255, 255, 225};  // read-only task lines
}  // namespace farben

}  // namespace qavo
