#pragma once

#include "app/schirmklasse.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace qavo::ui {
class Label;
class Panel;
class Satzfeld;
class Zeile;
}  // namespace qavo::ui

namespace qavo::aufgaben {
enum class Ansicht;
}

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

    // The buttons' places along their row as the window first lays it out:
    // each pair spread over the panel, the check buttons where "neuer
    // Versuch" stands.
    void knoepfeVerteilen();
    // Practice chosen from the menu: the panel half as wide as the plot,
    // bildBreite pixels, the lower lines back at the margin.
    void zurUebung(int bildBreite);
    // The panel laid out for a new task in view a, with the plot's place
    // bild and the equation panel's top gleichungY (client pixels): beside
    // the equation panel, or alone under a sentence as wide as the plot with
    // "Ja" and "Nein" shown; the follow-up buttons and the worked solution
    // hidden, the lines under a sentence moved up.
    void oeffnen(aufgaben::Ansicht a, const QRect& bild, int gleichungY);

    // The task's lines where a task first puts them.
    void zeilenZurueck();
    // A line back at the left margin, at its height.
    void anDenRand(ui::Label* zeile) const;
    // A line centred in the panel, at its height: where a verdict stands.
    void mittig(ui::Label* zeile) const;

    // After every step of a task. satzAnpassen makes the shown sentence as
    // high as its text needs and gives its bottom edge (client pixels), for
    // the equation panel to go under it; none while no sentence is shown.
    std::optional<int> satzAnpassen();
    // The panel level with the equation panel, whose top is gleichungY.
    void nebenGleichung(int gleichungY);
    // The task panel's lines where each can be read whole. Lines stand
    // where the task put them while they fit; otherwise they are broken
    // into lines that flow from the panel's top, beside the buttons where
    // they reach down to them.
    void zeilenAnordnen();

    // "Lösungsweg" beside the right one of the follow-up buttons where the
    // panel has room, else above it.
    void wegKnopfSetzen(const QPushButton* rechts);
    // The steps' place: under the panels while the plot's panel bildflaeche
    // is hidden, or over the plot (bild: its image in bildflaeche's pixels)
    // clear of the rectangles (in image pixels) that the way drew, its first
    // `punkte` the marked points.
    void wegtextSetzen(QWidget* bildflaeche, const QRect& bild, const std::vector<QRect>& freihalten,
                       std::size_t punkte);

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
    // Spreads two buttons over the panel with equal gaps (rounding down).
    void paarVerteilen(QPushButton* a, QPushButton* b);
    // Under a sentence the second line, and with dritte the third, move up.
    void zeilenUnterSatz(bool dritte);

    QWidget* client_;
    Plaetze p_;
    // Where the task put each of aufgabe, aufgabe_z2, aufgabe_z3, and the
    // top at which zeilenAnordnen last let it flow (-1: not flowed).
    struct Zeilenplatz {
        int teilY = 0;
        int flussY = -1;
    };
    std::array<Zeilenplatz, 3> zeilenplaetze_{};
};

}  // namespace qavo
