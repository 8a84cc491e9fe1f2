#pragma once

#include <QDialog>
#include <QSize>

class QPushButton;

namespace qavo {

namespace ui {
class Label;
class Zeile;
}  // namespace ui

// The between-tasks dialog of the test (unit Unit2): how many tasks are
// left, "nächste Aufgabe" or "abbrechen". Made once, shown after every
// answered task but the last.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // bildschirm: the screen it is centred on.
    TForm2(QSize bildschirm, QWidget* eltern);

    ui::Label* Label1 = nullptr;  // plural sentence
    ui::Label* Label2 = nullptr;  // singular sentence
    ui::Zeile* Aufgabenzahl = nullptr;
    QPushButton* Button1 = nullptr;  // "nächste Aufgabe", result Ok
    QPushButton* Button2 = nullptr;  // "abbrechen", result Abbruch

    // Picks the sentence that fits the number in Aufgabenzahl.
    void FormActivate();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QSize bildschirm_;
};

}  // namespace qavo
