#include "app/neutralansicht.h"

#include "help/info.h"

#include <QGridLayout>
#include <QLabel>

namespace qavo {

Neutralansicht::Neutralansicht(QWidget* client) : hintergrund(new QLabel(client))
{
    hintergrund->setEnabled(false);
    hintergrund->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The only control in a layout: it always fills the client area.
    auto* fuellen = new QGridLayout(client);
    fuellen->setContentsMargins(0, 0, 0, 0);
    fuellen->addWidget(hintergrund, 0, 0);
    hintergrund->setAccessibleName(QStringLiteral("Hintergrund"));
}

void Neutralansicht::infoMachen(QSize bildschirm, QWidget* fenster)
{
    InfoBox = new TInfoBox(bildschirm, fenster);
}

}  // namespace qavo
