// Redraws the program's symbol files after the symbol changed:
// qavo_symbol SIZE FILE [SIZE FILE ...]. Run by hand (the build target
// qavo_symbole_zeichnen), never while building: the files are committed.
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
    for (int i = 1; i + 1 < argc; i += 2) {
        const int groesse = std::atoi(argv[i]);
        if (groesse <= 0) return 2;
        if (!qavo::TInfoBox::programmSymbol(groesse).save(QString::fromLocal8Bit(argv[i + 1]))) return 1;
    }
    return 0;
}
