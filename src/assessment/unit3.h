#pragma once

#include <QDialog>
#include <QSize>

class QPushButton;

namespace qavo {

namespace ui {
class Label;
class Zeile;
}  // namespace ui

// The result dialog of the test (unit Unit3): tasks answered and points
// reached, and the way to the evaluation, the printout and the printer font.
// Made once; shown again and again until "Beenden".
class TForm3 : public QDialog {
    Q_OBJECT

public:
    // bildschirm: the screen it is centred on.
    TForm3(QSize bildschirm, QWidget* eltern);

    ui::Label* Label1 = nullptr;
    ui::Zeile* aufg_bearb = nullptr;  // tasks answered
    ui::Label* Label2 = nullptr;
    ui::Zeile* punktzahl = nullptr;    // points reached
    QPushButton* AWzeigen = nullptr;   // "Auswertung zeigen", result Ja
    QPushButton* AWdrucken = nullptr;  // "Auswertung drucken", result Nein
    QPushButton* DrFG = nullptr;       // "Drucker - Font + Größe", stays open
    QPushButton* Button1 = nullptr;    // "Beenden", result Ok

signals:
    // "Drucker - Font + Größe": the window chooses the printer font.
    void DrFGClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QSize bildschirm_;
};

}  // namespace qavo
