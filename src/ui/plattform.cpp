#include "ui/plattform.h"

#include <QByteArray>
#include <QString>

namespace qavo::ui {

void plattformWaehlen()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    // Qt tries the list in order and takes the first that comes up.
    if (wayland) qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

}  // namespace qavo::ui
