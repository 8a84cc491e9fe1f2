#include "app/hinweisansicht.h"

#include "help/hinweise.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"

#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace qavo {

Hinweisansicht::Hinweisansicht(QWidget* client, Schirmklasse klasse) : client_(client), p_(plaetze[klasse])
{
    hilfe = ui::knopf(QStringLiteral("Fenster schließen"), p_.knopf, client_);
}

void Hinweisansicht::machen()
{
    if (gemacht()) return;
    Memo2 = new ui::Memo(client_);
    Memo2->hide();
    Memo2->setzeSchrift(ui::schriftPixel(QStringLiteral("Comic Sans MS"), 13));
    // A scroll bar only where the window is too small for all of the notes.
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setGeometry(p_.notizen);
    Memo2->setAccessibleName(QStringLiteral("Nutzungshinweise"));
}

void Hinweisansicht::oeffnen()
{
    Memo2->leeren();
    for (const QString& zeile : nutzungshinweise()) Memo2->zeileHinzufuegen(zeile);
    anordnen(client_->height());
    Memo2->show();
    // Read from the first line.
    Memo2->moveCursor(QTextCursor::Start);
    Memo2->verticalScrollBar()->setValue(0);
    hilfe->show();
}

void Hinweisansicht::schliessen()
{
    if (Memo2) Memo2->hide();
    hilfe->hide();
}

bool Hinweisansicht::offen() const { return Memo2 && Memo2->isVisible(); }

void Hinweisansicht::anordnen(int clientHoehe)
{
    // "Fenster schließen" stands under the notes, 26 pixels below them; where
    // the client area is too low for both, the notes give up the room and
    // scroll, so that the way back is always on the screen.
    constexpr int luecke = 26;
    constexpr int rand = 8;
    const int frei = clientHoehe - rand - hilfe->height() - luecke - Memo2->y();
    Memo2->resize(Memo2->width(), std::min(p_.notizen.height(), frei));
    hilfe->move(p_.knopf.x(), Memo2->y() + Memo2->height() + luecke);
}

}  // namespace qavo
