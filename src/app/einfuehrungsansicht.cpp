/*
 * Builds, fills and hides the introduction to the test. The two buttons come with the constructor,
 * but the text field only with machen(), which has to run before oeffnen() writes into it.
 */
#include "app/einfuehrungsansicht.h"

#include "ui/schriften.h"
#include "ui/steuerelemente.h"

#include <QPushButton>

namespace qavo {

Einfuehrungsansicht::Einfuehrungsansicht(QWidget* client, Schirmklasse klasse)
    : client_(client), p_(plaetze[klasse])
{
    lernerf_kontrolle = ui::knopf(QStringLiteral("Lernerfolgskontrolle starten"), p_.starten, client_);
    lerfk_spaeter = ui::knopf(QStringLiteral("später durchführen"), p_.spaeter, client_);
}

void Einfuehrungsansicht::machen()
{
    if (gemacht()) return;
    Memo1 = new ui::Memo(client_);
    Memo1->hide();
    Memo1->setReadOnly(true);
    Memo1->setzeSchrift(ui::schriftPixel(QStringLiteral("Comic Sans MS"), 13));
    Memo1->setGeometry(p_.text);
    Memo1->setAccessibleName(QStringLiteral("Einführung in die Lernerfolgskontrolle"));
}

void Einfuehrungsansicht::oeffnen(std::span<const std::string_view> zeilen)
{
    // Emptied first, since the field is kept between openings and the lines would otherwise be
    // appended a second time.
    Memo1->leeren();
    for (std::string_view zeile : zeilen) Memo1->zeileHinzufuegen(ui::text(zeile));
    Memo1->show();
    lernerf_kontrolle->show();
    lerfk_spaeter->show();
    // The keyboard on the way on.
    lernerf_kontrolle->setFocus();
}

void Einfuehrungsansicht::schliessen()
{
    // Closing is allowed before machen() has run, when Memo1 is still null.
    if (Memo1) Memo1->hide();
    lernerf_kontrolle->hide();
    lerfk_spaeter->hide();
}

}  // namespace qavo
