#pragma once

#include "app/schirmklasse.h"

#include <QRect>

#include <span>
#include <string_view>

class QPushButton;
class QWidget;

namespace qavo::ui {
class Memo;
}

namespace qavo {

// The test's introduction: its text over the plot's place, the buttons to
// start now or later under it. The buttons are the window's from the start;
// the text is made when the introduction first opens, by machen().
class Einfuehrungsansicht {
public:
    // In client-area pixels.
    struct Plaetze {
        QRect text;
        QRect starten;  // "Lernerfolgskontrolle starten"
        QRect spaeter;  // "später durchführen"
    };
    // The two buttons split the window's width into three equal gaps.
    static constexpr JeKlasse<Plaetze> plaetze{{{
        {{19, 50, 578, 156}, {57, 266, 225, 25}, {339, 266, 225, 25}},
        {{19, 50, 746, 156}, {113, 266, 225, 25}, {451, 266, 225, 25}},
        {{19, 50, 908, 156}, {167, 266, 225, 25}, {559, 266, 225, 25}},
    }}};

    Einfuehrungsansicht(QWidget* client, Schirmklasse klasse);

    // Makes the controls the view makes when it first opens; once.
    void machen();
    bool gemacht() const { return Memo1 != nullptr; }
    // The lines, the buttons, the keyboard on "starten"; made before.
    void oeffnen(std::span<const std::string_view> zeilen);
    void schliessen();

    ui::Memo* Memo1 = nullptr;
    QPushButton* lernerf_kontrolle = nullptr;
    QPushButton* lerfk_spaeter = nullptr;

private:
    QWidget* client_;
    Plaetze p_;
};

}  // namespace qavo
