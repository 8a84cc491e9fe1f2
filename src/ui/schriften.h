#pragma once

#include <QFont>
#include <QString>

namespace qavo::ui {

// The program names its fonts as "Arial", "Courier New", "Courier",
// "Comic Sans MS" and "System"; these land on installed metric-compatible
// fonts. Sizes are pixels of character height (96 dpi), as the layout gives.
QFont schriftPixel(const QString& name, int pixel, bool fett = false);

// Canvas fonts are given in points at 96 dpi.
QFont schriftPunkte(const QString& name, int punkte, bool fett = false);

}  // namespace qavo::ui
