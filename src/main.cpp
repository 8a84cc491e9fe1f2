#include "app/geraden.h"
#include "ui/umgebung.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The main window's end, not the last closed window, ends the program.
    app.setQuitOnLastWindowClosed(false);
    qavo::ui::QtUmgebung umgebung;
    qavo::TForm1 Form1(umgebung);
    Form1.show();
    return app.exec();
}
