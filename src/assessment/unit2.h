#pragma once

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace qavo {

namespace ui {
class Label;
class Umgebung;
class Zeile;
}  // namespace ui

// The between-tasks dialog of the test (unit Unit2): how many tasks are
// left, "nächste Aufgabe" or "abbrechen". Made once, shown after every
// answered task but the last.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // umgebung shows the dialog, centred on its screen; it outlives the dialog.
    TForm2(ui::Umgebung& umgebung, QWidget* eltern);

    ui::Label* Label1 = nullptr;  // plural sentence
    ui::Label* Label2 = nullptr;  // singular sentence
    ui::Zeile* Aufgabenzahl = nullptr;
    QPushButton* Button1 = nullptr;  // "nächste Aufgabe", result Ok
    QPushButton* Button2 = nullptr;  // "abbrechen", result Abbruch

    // Shows the dialog modally with rest tasks left; how it is closed comes
    // back as naechsteAufgabe or abbrechen.
    void zeigen(std::int32_t rest);
    // Picks the sentence that fits the number of tasks left.
    void FormActivate();

signals:
    // "nächste Aufgabe", or the window system's close command.
    void naechsteAufgabe();
    // "abbrechen".
    void abbrechen();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ui::Umgebung& umgebung_;
    std::int32_t rest_ = 0;
};

}  // namespace qavo
