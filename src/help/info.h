#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qavo {

namespace ui {
class Label;
class Panel;
}  // namespace ui

// The information box (unit Info): product, topic and the maker's notice.
// Made once at start-up and reused for every showing; nothing in it changes.
class TInfoBox : public QDialog {
    Q_OBJECT

public:
    // bildschirm: the screen it is centred on.
    TInfoBox(QSize bildschirm, QWidget* eltern);

    ui::Panel* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* Produktname = nullptr;
    ui::Label* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ui::Label* Copyright = nullptr;
    QPushButton* Button1 = nullptr;

    void Button1Click();

    // The program's symbol: a line through a coordinate cross, 32 × 32 pixels
    // in the 16 classic colours.
    static QImage programmSymbol();
    // The symbol at a size icon themes ask for (pixels a side): a whole
    // multiple repeats pixels, so the 16-colour picture stays sharp; any
    // other size is smoothed. The package's icon files are these pictures.
    static QImage programmSymbol(int groesse);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Centres the box on the screen by its outer frame, now and once the
    // window manager has framed it.
    void zentrieren();

    QSize bildschirm_;
};

}  // namespace qavo
