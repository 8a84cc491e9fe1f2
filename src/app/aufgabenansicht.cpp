#include "app/aufgabenansicht.h"

#include "ui/schriften.h"
#include "ui/steuerelemente.h"

#include <QPushButton>

namespace qavo {

Aufgabenansicht::Aufgabenansicht(QWidget* client, Schirmklasse klasse) : client_(client), p_(plaetze[klasse])
{
    uebPanel = new ui::Panel(client_);
    uebPanel->setzeFarbe(ui::silber());
    uebPanel->resize(p_.panel);
    aufgabe = new ui::Label(QString(), uebPanel);
    aufgabe->move(p_.zeile1);
    const QFont arial13 = ui::schriftPixel(QStringLiteral("Arial"), 13);
    aufgabe_z2 = new ui::Label(QStringLiteral("  Aufgabe "), uebPanel);
    aufgabe_z2->setzeSchrift(arial13);
    aufgabe_z2->setzeFarbe(ui::silber());
    aufgabe_z2->move(p_.zeile2);
    aufgabe_z3 = new ui::Label(QStringLiteral("aufgabe_z3"), uebPanel);
    aufgabe_z3->setzeSchrift(arial13);
    aufgabe_z3->setzeFarbe(ui::silber());
    aufgabe_z3->move(p_.zeile3);
    const auto knopf = [this](const QString& text, QSize groesse) {
        return ui::knopf(text, QRect(QPoint(0, p_.knopfY), groesse), uebPanel);
    };
    PruefTaste = knopf(QStringLiteral("überprüfen"), p_.pruefen);
    n_versuch = knopf(QStringLiteral("neuer Versuch"), p_.pruefen);
    loesung = knopf(QStringLiteral("Lösung zeigen"), p_.pruefen);
    ende = knopf(QStringLiteral("Ende"), p_.weiter);
    bewerten = knopf(QStringLiteral("Bewerten"), p_.pruefen);
    nein = knopf(QStringLiteral("Nein"), p_.jaNein);
    ja = knopf(QStringLiteral("Ja"), p_.jaNein);
    weiter = knopf(QStringLiteral("neue Aufgabe"), p_.weiter);
    loesungsweg = knopf(QStringLiteral("Lösungsweg"), p_.pruefen);
    uebPanel->setAccessibleName(QStringLiteral("Aufgabe"));
}

void Aufgabenansicht::satzMachen()
{
    if (satzGemacht()) return;
    Edit1 = new ui::Satzfeld(QStringLiteral("Edit1"), client_);
    Edit1->hide();
    ui::setzeHintergrund(Edit1, ui::tooltipFarbe());
    Edit1->setGeometry(p_.satz);
    Edit1->setAccessibleName(QStringLiteral("Aufgabentext"));

    aftext = new ui::Zeile(QStringLiteral(" Aufgabe :"), client_);
    aftext->hide();
    aftext->setGeometry(p_.titel);
    ui::setzeHintergrund(aftext, ui::tooltipFarbe());
    aftext->setAccessibleName(QStringLiteral("Aufgabe"));
}

void Aufgabenansicht::zeilenZurueck()
{
    aufgabe_z2->move(p_.zeile2);
    aufgabe_z3->move(p_.zeile3);
    anDenRand(aufgabe);
}

void Aufgabenansicht::zeilenUnterSatz(bool dritte)
{
    aufgabe_z2->move(p_.zeile2.x(), p_.zeile2UnterSatzY);
    if (dritte) aufgabe_z3->move(p_.zeile3.x(), p_.zeile3UnterSatzY);
}

void Aufgabenansicht::anDenRand(ui::Label* zeile) const { zeile->move(p_.zeile1.x(), zeile->y()); }

void Aufgabenansicht::wegMachen()
{
    if (wegGemacht()) return;
    wegtext = new QLabel(client_);
    wegtext->setObjectName(QStringLiteral("wegtext"));
    wegtext->setAccessibleName(QStringLiteral("Lösungsweg"));
    wegtext->setFont(ui::schriftPixel(QStringLiteral("Arial"), 13));
    wegtext->setWordWrap(true);
    wegtext->setMargin(4);
    wegtext->setFrameShape(QFrame::Box);
    ui::setzeHintergrund(wegtext, ui::tooltipFarbe());
}

}  // namespace qavo
