// The floor of the same picture: what a learner sees at the start (the menu
// bar's seven entries in their font and padding, the information box with its
// symbol, its four sizes of text and its button) made with Qt alone, with none
// of the program's controls, views or logic behind it. What the program costs
// beyond this floor is what its own code costs; what this floor costs beyond
// the bare window is what the picture costs.
#include "erstes_bild.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

QFont schrift(int pixel, bool fett, int dehnung = 100)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    if (dehnung != 100) f.setStretch(dehnung);
    return f;
}

QLabel* text(const QString& t, int x, int y, const QFont& f, QWidget* in)
{
    auto* l = new QLabel(t, in);
    l->setFont(f);
    l->move(x, y);
    l->adjustSize();
    return l;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ErstesBild ende;
    app.installEventFilter(&ende);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Qavo - lineare Funktionen"));
    const int schirm = fenster.screen()->size().width();
    fenster.resize(schirm <= 799 ? QSize(621, 410) : schirm <= 999 ? QSize(789, 530) : QSize(951, 690));
    QMenuBar* leiste = fenster.menuBar();
    leiste->setFont(schrift(11, false));
    leiste->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 3px 4px; }"));
    for (const char* e : {"Lernsequenz starten", "Lernsequenz beenden", "Übungsaufgaben",
                          "Lernerfolgskontrolle", "Einstellungen", "Hilfe", "Programmende"})
        leiste->addAction(QString::fromUtf8(e));

    QDialog dialog(&fenster);
    dialog.setWindowTitle(QStringLiteral("Info zum Programm"));
    dialog.setFixedSize(403, 264);
    dialog.setFont(schrift(13, true, 96));
    auto* rahmen = new QFrame(&dialog);
    rahmen->setFrameStyle(QFrame::Box | QFrame::Sunken);
    rahmen->setGeometry(32, 8, 337, 193);
    QImage symbol(32, 32, QImage::Format_RGB32);
    symbol.fill(Qt::white);
    for (int i = 1; i < 31; ++i) symbol.setPixel(i, 24 - i * 2 / 3, qRgb(0, 128, 0));
    auto* bild = new QLabel(rahmen);
    bild->setGeometry(8, 8, 65, 57);
    bild->setScaledContents(true);
    bild->setPixmap(QPixmap::fromImage(symbol));
    text(QStringLiteral("Qavo"), 136, 16, schrift(27, true), rahmen);
    text(QStringLiteral("Qavo"), 60, 80, schrift(13, true), rahmen);
    text(QStringLiteral("zum Thema"), 130, 104, schrift(13, true), rahmen);
    text(QStringLiteral("Lineare Funktionen"), 94, 130, schrift(16, true), rahmen);
    text(QString::fromUtf8("© 2026 Qavo-Entwicklerteam – frei für Schule und Unterricht"), 8, 168,
         schrift(11, false), rahmen);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(144, 224, 121, 25);
    ok->setDefault(true);

    fenster.show();
    QTimer::singleShot(0, &dialog, &QDialog::open);
    return app.exec();
}
