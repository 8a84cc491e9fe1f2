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

// The result dialog of the test (unit Unit3): tasks answered and points
// reached, and the way to the evaluation, the printout and the printer font.
// Made once; shown again and again until "Beenden".
class TForm3 : public QDialog {
    Q_OBJECT

public:
    // umgebung shows the dialog, centred on its screen; it outlives the dialog.
    TForm3(ui::Umgebung& umgebung, QWidget* eltern);

    ui::Label* Label1 = nullptr;
    ui::Zeile* aufg_bearb = nullptr;  // tasks answered
    ui::Label* Label2 = nullptr;
    ui::Zeile* punktzahl = nullptr;    // points reached
    QPushButton* AWzeigen = nullptr;   // "Auswertung zeigen", result Ja
    QPushButton* AWdrucken = nullptr;  // "Auswertung drucken", result Nein
    QPushButton* DrFG = nullptr;       // "Drucker - Font + Größe", stays open
    QPushButton* Button1 = nullptr;    // "Beenden", result Ok

    // Shows the dialog modally with the tasks answered and the points; how
    // it is closed comes back as one of the signals below.
    void zeigen(std::int32_t anzahl, std::int32_t punkte);

signals:
    void auswertungZeigen();   // "Auswertung zeigen"
    void auswertungDrucken();  // "Auswertung drucken"
    void beenden();            // "Beenden"
    void geschlossen();        // the frame's close button
    // "Drucker - Font + Größe"; the dialog stays open.
    void DrFGClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ui::Umgebung& umgebung_;
};

}  // namespace qavo
