#include "app/auswertungsansicht.h"

#include "model/protokoll.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

namespace qavo {

Auswertungsansicht::Auswertungsansicht(QWidget* client, Schirmklasse klasse)
    : client_(client), p_(plaetze[klasse])
{
    AWschliessen = ui::knopf(QStringLiteral("Schließen"), p_.schliessen, client_);
    AWschliessen->hide();
}

void Auswertungsansicht::machen()
{
    if (gemacht()) return;
    const QFont courier13 = ui::schriftPixel(QStringLiteral("Courier New"), 13);
    protokoll = new ui::Memo(client_);
    protokoll->setReadOnly(true);
    protokoll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A table: its lines keep their columns and scroll sideways where the
    // window is narrower than they are.
    protokoll->setLineWrapMode(QPlainTextEdit::NoWrap);
    protokoll->setzeSchrift(courier13);

    ueberschrift = new ui::Memo(client_);
    ueberschrift->setPlainText(ui::text(qavo::ueberschrift));
    ueberschrift->setReadOnly(true);
    ueberschrift->setzeSchrift(courier13);
    ueberschrift->setLineWrapMode(QPlainTextEdit::NoWrap);
    ueberschrift->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ueberschrift->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ueberschrift->document()->setDocumentMargin(protokoll->document()->documentMargin());
    // The same text width as the protocol beside its scroll bar, so that the
    // columns stand over the protocol's at every scroll position.
    ueberschrift->rechtsFreilassen(protokoll->verticalScrollBar()->sizeHint().width());
    ui::laeuftMit(ueberschrift, protokoll);
    ueberschrift->setGeometry(p_.kopf);
    protokoll->setGeometry(p_.protokoll);
    ueberschrift->hide();
    protokoll->hide();
    protokoll->setAccessibleName(QStringLiteral("Protokoll"));
    ueberschrift->setAccessibleName(QStringLiteral("Spalten des Protokolls"));
}

QStringList Auswertungsansicht::zeilen() const { return protokoll ? protokoll->zeilen() : QStringList(); }

void Auswertungsansicht::oeffnen()
{
    ueberschrift->resize(ueberschrift->width(), ueberschrift->hoeheFuerZeilen(1));
    ueberschrift->show();
    protokoll->show();
    // A table is read from its top-left corner.
    protokoll->moveCursor(QTextCursor::Start);
    protokoll->horizontalScrollBar()->setValue(0);
    AWschliessen->show();
    protokoll->setFocus();
}

void Auswertungsansicht::schliessen()
{
    if (ueberschrift) ueberschrift->hide();
    if (protokoll) protokoll->hide();
    AWschliessen->hide();
}

}  // namespace qavo
