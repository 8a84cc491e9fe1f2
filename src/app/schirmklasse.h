#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qavo {

// The three sizes the window takes, by the screen's width in pixels: klein up
// to 799, mittel up to 999, gross beyond.
enum class Schirmklasse : std::uint8_t { Klein, Mittel, Gross };

constexpr Schirmklasse schirmklasseFuer(int breite)
{
    return breite <= 799 ? Schirmklasse::Klein : breite <= 999 ? Schirmklasse::Mittel : Schirmklasse::Gross;
}

// One value for each class, in the classes' order: a view's places.
template <class T>
struct JeKlasse {
    std::array<T, 3> werte;
    constexpr const T& operator[](Schirmklasse k) const { return werte[static_cast<std::size_t>(k)]; }
};

}  // namespace qavo
