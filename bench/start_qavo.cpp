// The program's own start, up to its information box on the screen.
#include "app/geraden.h"
#include "erstes_bild.h"
#include "ui/umgebung.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ErstesBild ende;
    app.installEventFilter(&ende);
    qavo::ui::QtUmgebung umgebung;
    qavo::TForm1 Form1(umgebung);
    Form1.show();
    return app.exec();
}
