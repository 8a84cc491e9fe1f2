#pragma once

#include <QSize>

class QLabel;
class QWidget;

namespace qavo {

class TInfoBox;

// The neutral view: the background under every other control, and the
// information box that stands in front of it when the program starts.
class Neutralansicht {
public:
    // The background is made first, so that every later control lies on it.
    explicit Neutralansicht(QWidget* client);

    // The information box, made after the menu like the window's other
    // dialogs; bildschirm: the screen it centres itself on.
    void infoMachen(QSize bildschirm, QWidget* fenster);

    QLabel* hintergrund = nullptr;
    TInfoBox* InfoBox = nullptr;
};

}  // namespace qavo
