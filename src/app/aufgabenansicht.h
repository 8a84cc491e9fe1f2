#pragma once

#include "app/schirmklasse.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;
class QWidget;

namespace qavo::ui {
class Label;
class Panel;
class Satzfeld;
class Zeile;
}  // namespace qavo::ui

namespace qavo {

// The places of the task panel's controls, in client-area pixels; the
// panel's children in panel pixels.
struct AufgabenPlaetze {
    QSize panel;  // beside the equation panel, half the plot's width
    QRect satz;   // the task given as a sentence, over the plot's place
    QRect titel;  // " Aufgabe :" over the sentence
    // The task's three lines; under a sentence the second and third move up.
    QPoint zeile1{8, 12};
    QPoint zeile2{8, 32};
    QPoint zeile3{8, 50};
    int zeile2UnterSatzY = 24;
    int zeile3UnterSatzY = 42;
    // The buttons stand in one row; their places along it are spread over
    // the panel's width as it is.
    int knopfY = 54;
    QSize pruefen{113, 24};  // "überprüfen", "Bewerten", "neuer Versuch", "Lösung zeigen", "Lösungsweg"
    QSize weiter{105, 24};   // "neue Aufgabe", "Ende"
    QSize jaNein{65, 24};
};

// The task panel: the task's lines and verdicts, the buttons of every step,
// and the sentence with its title where a task is given in words. The panel
// with its lines and buttons is the window's from the start; the sentence
// and its title are made by satzMachen() when a task in words first opens,
// the worked solution's text by wegMachen() when first shown.
class Aufgabenansicht {
public:
    using Plaetze = AufgabenPlaetze;
    static constexpr JeKlasse<Plaetze> plaetze{{{
        {{289, 85}, {19, 100, 578, 22}, {19, 76, 73, 24}},
        {{373, 85}, {19, 100, 746, 22}, {19, 76, 73, 24}},
        {{454, 85}, {19, 100, 908, 22}, {19, 76, 73, 24}},
    }}};

    Aufgabenansicht(QWidget* client, Schirmklasse klasse);
    // The places of the window's screen class.
    const Plaetze& platz() const { return p_; }

    void satzMachen();
    bool satzGemacht() const { return Edit1 != nullptr; }
    void wegMachen();
    bool wegGemacht() const { return wegtext != nullptr; }

    // The task's lines where a task first puts them.
    void zeilenZurueck();
    // Under a sentence the second line, and with dritte the third, move up.
    void zeilenUnterSatz(bool dritte);
    // A line back at the left margin, at its height.
    void anDenRand(ui::Label* zeile) const;

    ui::Panel* uebPanel = nullptr;
    ui::Label* aufgabe = nullptr;
    ui::Label* aufgabe_z2 = nullptr;
    ui::Label* aufgabe_z3 = nullptr;
    QPushButton* PruefTaste = nullptr;
    QPushButton* n_versuch = nullptr;
    QPushButton* loesung = nullptr;
    QPushButton* ende = nullptr;
    QPushButton* bewerten = nullptr;
    QPushButton* nein = nullptr;
    QPushButton* ja = nullptr;
    QPushButton* weiter = nullptr;
    QPushButton* loesungsweg = nullptr;  // "Lösungsweg", in practice after a verdict or the solution
    ui::Satzfeld* Edit1 = nullptr;
    ui::Zeile* aftext = nullptr;
    // The worked solution's steps, under the task's panels or over the plot.
    QLabel* wegtext = nullptr;

private:
    QWidget* client_;
    Plaetze p_;
};

}  // namespace qavo
