// The floor of a start: a bare Qt window as large as the program's window on
// this screen, which opens one modal dialog with a line of text and a button
// when it is first shown.
#include "erstes_bild.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ErstesBild ende;
    app.installEventFilter(&ende);
    QMainWindow fenster;
    const int schirm = fenster.screen()->size().width();
    fenster.resize(schirm <= 799 ? QSize(621, 410) : schirm <= 999 ? QSize(789, 530) : QSize(951, 690));
    QDialog dialog(&fenster);
    auto* spalte = new QVBoxLayout(&dialog);
    spalte->addWidget(new QLabel(QStringLiteral("Lineare Funktionen"), &dialog));
    spalte->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    fenster.show();
    QTimer::singleShot(0, &dialog, &QDialog::open);
    return app.exec();
}
