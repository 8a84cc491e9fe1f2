#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace qavo::ui {

// A window manager frames a window only after it is mapped, so a window sized
// or placed by its outer frame at its first showing gets it wrong by the
// frame. Runs tun once, as soon as the frame of the shown top-level window
// becomes known. Does nothing if the frame is known already (the placement
// was exact) or the window has no native window; without a window manager
// the frame never comes and tun never runs. Later moves by the user are never
// answered.
void wennGerahmt(QWidget* fenster, std::function<void()> tun);

// When the modal dialog closes, asks the window manager to activate the
// window it blocked. Left to the window manager's own focus fallback, the
// main window may still be unfocused when the user clicks it, and the click
// then only focuses it instead of opening the menu under the pointer.
void elternAktivierenNachSchliessen(QDialog& dialog);

}  // namespace qavo::ui
