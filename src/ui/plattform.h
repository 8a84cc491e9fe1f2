#pragma once

namespace qavo::ui {

// Chooses Qt's platform before the application object exists: in a Wayland
// session the native plugin first and X11 (XWayland) after it, where Qt
// would pick X11 by itself on some desktops (GNOME) even with the plugin
// installed. A platform the user names (QT_QPA_PLATFORM, -platform) stands.
void plattformWaehlen();

}  // namespace qavo::ui
