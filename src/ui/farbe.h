#pragma once

#include "model/farben.h"

#include <QColor>

namespace qavo::ui {

// One of the program's colours for Qt.
constexpr QRgb rgb(Farbe f) { return qRgb(f.r, f.g, f.b); }
inline QColor farbe(Farbe f) { return QColor(f.r, f.g, f.b); }

}  // namespace qavo::ui
