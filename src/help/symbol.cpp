// Writes the program's symbol as PNG files for the desktop's icon theme:
// symbol SIZE FILE ... Upscaled by whole pixels, so the 16-colour picture
// stays sharp; smaller sizes are smoothed down.
#include "help/info.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s SIZE FILE [SIZE FILE ...]\n", argv[0]);
        return 2;
    }
    const QImage symbol = qavo::TInfoBox::programmSymbol();
    for (int i = 1; i + 1 < argc; i += 2) {
        const int groesse = std::atoi(argv[i]);
        if (groesse <= 0) return 2;
        const Qt::TransformationMode art =
            groesse % symbol.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
        if (!symbol.scaled(groesse, groesse, Qt::IgnoreAspectRatio, art)
                 .save(QString::fromLocal8Bit(argv[i + 1])))
            return 1;
    }
    return 0;
}
