#include "ui/schriften.h"

#include <cmath>

namespace qavo::ui {

namespace {

struct Ersatz {
    const char* name;
    const char* familie;
    bool fett;
    int dehnung;  // QFont stretch in percent
};

// "System" is a bold raster sans. Bold Liberation Sans narrowed to 96 % sets
// the equation template exactly 286 pixels wide at 27 pixels, with each run of
// dashes under its pair of spin edits.
constexpr Ersatz kErsatz[] = {
    {"Arial", "Liberation Sans", false, 100},   {"Courier New", "Liberation Mono", false, 100},
    {"Courier", "Liberation Mono", false, 100}, {"Comic Sans MS", "Comic Neue", false, 100},
    {"System", "Liberation Sans", true, 96},
};

}  // namespace

QFont schriftPixel(const QString& name, int pixel, bool fett)
{
    QFont f;
    f.setFamily(name);
    int dehnung = 100;
    for (const auto& e : kErsatz) {
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) {
            f.setFamily(QString::fromLatin1(e.familie));
            fett = fett || e.fett;
            dehnung = e.dehnung;
            break;
        }
    }
    f.setPixelSize(pixel > 0 ? pixel : 1);
    f.setBold(fett);
    if (dehnung != 100) f.setStretch(dehnung);
    return f;
}

QFont schriftPunkte(const QString& name, int punkte, bool fett)
{
    return schriftPixel(name, static_cast<int>(std::lround(punkte * 96.0 / 72.0)), fett);
}

}  // namespace qavo::ui
