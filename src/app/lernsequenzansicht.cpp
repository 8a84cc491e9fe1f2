/*
 * Builds the controls around an equation panel and places them from the plaetze entry of the
 * screen class. The constructor makes only the panel and its two labels; the equation boxes and
 * the unit boxes come later, and until then their pointers are null. A change of the panel's width
 * moves none of its children, so anordnen() has to follow to derive their positions from the new
 * width.
 */
#include "app/lernsequenzansicht.h"

#include "ui/schriften.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"

namespace qavo {

Lernsequenzansicht::Lernsequenzansicht(QWidget* client, Schirmklasse klasse)
    : client_(client), p_(plaetze[klasse])
{
    Panel1 = new ui::Panel(client_);
    Panel1->setGeometry(p_.panel);
    gltext = new ui::Label(QStringLiteral("Y = --------- · X  +  ---------"), Panel1);
    gltext->setzeSchrift(ui::schriftPixel(QStringLiteral("System"), 27));
    loestext = new ui::Label(QStringLiteral("Lösung :"), Panel1);
    loestext->move(p_.loestext);
    // What a screen reader says for controls without a text of their own.
    Panel1->setAccessibleName(QStringLiteral("Gleichung"));
    gltext->setAccessibleName(QStringLiteral("Y gleich Steigung mal X plus y-Abschnitt"));
}

void Lernsequenzansicht::gleichungMachen()
{
    std::array<ui::SpinEdit**, 4> felder{&Zaehler, &Nenner, &b_wert_zaehler, &b_wert_nenner};
    // Writes through the members' addresses. Qt keeps a child added to an already visible parent
    // hidden until show() is called on it.
    for (ui::SpinEdit** feld : felder) {
        *feld = new ui::SpinEdit(Panel1);
        (*feld)->resize(p_.feld);
        (*feld)->show();
    }
    Zaehler->setFont(ui::schriftPixel(QStringLiteral("System"), 13, true));
    Zaehler->setAccessibleName(QStringLiteral("Zähler der Steigung"));
    Nenner->setAccessibleName(QStringLiteral("Nenner der Steigung"));
    b_wert_zaehler->setAccessibleName(QStringLiteral("Zähler des y-Abschnitts"));
    b_wert_nenner->setAccessibleName(QStringLiteral("Nenner des y-Abschnitts"));
    anordnen();
}

std::array<ui::SpinEdit*, 4> Lernsequenzansicht::gleichungsfelder() const
{
    return {Zaehler, Nenner, b_wert_zaehler, b_wert_nenner};
}

void Lernsequenzansicht::einheitenMachen(int einheitX, int einheitY)
{
    exgr = new ui::SpinEdit(client_);
    eygr = new ui::SpinEdit(client_);
    for (ui::SpinEdit* s : {exgr, eygr}) {
        s->resize(p_.feld);
        s->hide();
        s->setzeGrenzen(5, 160);
    }
    exgr->setAccessibleName(QStringLiteral("Einheitengröße der x-Achse in Pixeln"));
    eygr->setAccessibleName(QStringLiteral("Einheitengröße der y-Achse in Pixeln"));
    exgr->setzeWert(einheitX);
    eygr->setzeWert(einheitY);
    exgr->move(p_.exgr);
    eygr->move(p_.eygr);
}

void Lernsequenzansicht::einheitenZeigen(bool an)
{
    if (!einheitenGemacht()) return;
    exgr->setVisible(an);
    eygr->setVisible(an);
}

void Lernsequenzansicht::anordnen()
{
    // A panel 578 wide gives (578 - 286) / 2 = 146; at its half width of 289 the result is 1.
    const int links = (Panel1->width() - p_.gltextBreite) / 2;
    gltext->move(links, p_.gltextY);
    if (gleichungGemacht()) {
        const auto felder = gleichungsfelder();
        // Relies on gleichungsfelder() and p_.felder using the same order. With links = 146 the
        // first box lands at (209, 12).
        for (std::size_t i = 0; i < felder.size(); ++i) felder[i]->move(p_.felder[i] + QPoint(links, 0));
    }
    // "Lösung :" stands before the equation where there is room, else above
    // its "Y", left of the first spin edit; it is sized only when shown.
    const bool davor = links >= p_.loestext.x() + loestext->sizeHint().width() + 4;
    // With links = 146 a label up to 134 wide stands before the equation at y 32; with links = 1
    // it goes above, to y 6.
    loestext->move(p_.loestext.x(), davor ? p_.loestext.y() : p_.loestextObenY);
}

void Lernsequenzansicht::unterBild(const QRect& bild)
{
    // y plus height is the first row below the plot, one more than QRect::bottom().
    Panel1->move(Panel1->x(), bild.y() + bild.height() + p_.unterBildAbstand);
}

void Lernsequenzansicht::unterText(int unten) { Panel1->move(Panel1->x(), unten + p_.unterTextAbstand); }

void Lernsequenzansicht::breiteSetzen(bool ganz)
{
    Panel1->resize(ganz ? p_.panel.width() : p_.panel.width() / 2, Panel1->height());
}

void Lernsequenzansicht::eingabeSperren(bool gesperrt)
{
    // Needs gleichungMachen() first, as the pointers are used unchecked.
    for (ui::SpinEdit* s : gleichungsfelder()) s->setReadOnly(gesperrt);
}

}  // namespace qavo
