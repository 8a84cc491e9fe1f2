#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QDialog;
class QWidget;

namespace qavo::ui {

// Places a top-level window by its outer frame. ziel gives the outer
// rectangle for the frame margins known at the time. A window manager frames
// a window only after it is mapped, and may place it its own way at first:
// so the rectangle is applied at once and again as soon as the frame is
// known, until the window stands there (a few tries at most). Once it does,
// or without a window manager, nothing moves the window again: the user's
// own moves are never answered.
void aussenPlatzieren(QWidget* fenster, std::function<QRect(QMargins)> ziel);

// Centres a window on the screen by its outer frame: with its client size as
// it stands, or with the given outer size.
void zentriertPlatzieren(QWidget* fenster, QSize schirm);
void zentriertPlatzieren(QWidget* fenster, QSize schirm, QSize aussen);

// When the modal dialog closes, asks the window manager to activate the
// window it blocked. Left to the window manager's own focus fallback, the
// main window may still be unfocused when the user clicks it, and the click
// then only focuses it instead of opening the menu under the pointer.
void elternAktivierenNachSchliessen(QDialog& dialog);

}  // namespace qavo::ui
