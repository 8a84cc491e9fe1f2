/*
 * Sets a line equation as the task, takes the line the learner draws over the plot by mouse or
 * keyboard, and judges it. Both inputs share one stroke: druecken starts it, strichZiehen moves
 * its end, and loslassen turns it into a line, kept as reals through f_ and as a fraction in
 * gaben_. pruefen reads both forms again. New strokes start only while strich_.zeichnen_an is set,
 * and the steps that close the drawing first end a running stroke with abbrechen, then switch
 * drawing off.
 */
#include "tasks/zeichenaufgabe.h"

#include "model/aufgabenstellung.h"
#include "model/fadenkreuz.h"
#include "model/pruefung.h"
#include "model/wuerfeln.h"
#include "plot/plot.h"
#include "tasks/aufgabenfenster.h"
#include "tasks/texte.h"
#include "ui/leinwand.h"

#include <optional>

namespace qavo::aufgaben {

namespace {

// The given equation in the panel, as reals; its denominators are the
// task's own and never 0.
struct Reell {
    double m = 0.0;
    double b = 0.0;
};

// The cast comes before the division, so 1 over 2 gives 0.5 and is not cut to 0 by integer
// arithmetic.
Reell alsReell(const Gleichung& g)
{
    return {static_cast<double>(g.m_zaehler) / g.m_nenner, static_cast<double>(g.b_zaehler) / g.b_nenner};
}

}  // namespace

void Zeichenaufgabe::stellen()
{
    const plot::Geometrie geo = f_.geometrie();
    f_.aufgabeOeffnen(Ansicht::Bild);
    // The panel holds the given equation, read-only.
    f_.eingabeSperren(true);
    f_.BildLoeschen();
    f_.AchsenZeichnen();
    strich_.maus_unten = false;
    tastenstrich_ = false;
    // Placed before drawing is allowed, since zeichnenErlauben shows the cross at kreuz_ at once
    // if the plot already has the focus.
    kreuz_ = QPoint(geo.ursprung_x, geo.ursprung_y);
    zeichnenErlauben(true);
    f_.zeilenZeigen(kFrageZeichnen, kZeichnen, buch_ ? kKlickenBewerten : kKlickenUeberpruefen);
    f_.tastenZeigen(buch_ ? Tasten::Bewerten : Tasten::Pruefen, false);

    AufgabeWuerfeln(gaben_, geo.anz_x, geo.anz_y, f_.zufall(), buch_ != nullptr);
    // The rolled numbers are the given equation; pruefen and loesungZeigen read it back from the
    // panel, not from gaben_.
    f_.eingabeSetzen({gaben_.zufall_1, gaben_.zufall_2, gaben_.zufall_3, gaben_.zufall_4});
    // The returned text and marks are dropped: the question consists of the fixed lines above and
    // the equation in the panel.
    aufgabeBerechnen(gaben_, f_.zufall(), buch_);
}

void Zeichenaufgabe::pruefen()
{
    abbrechen();
    f_.eingabeSperren(true);
    // The given equation against the line drawn in this task, if any.
    const Reell g = alsReell(f_.eingabe());
    const Urteil u = geradenUrteil(g.m, g.b, f_.m_wert(), f_.b_wert(), linieGezeichnet(loesungVon(gaben_)));
    zeichnenErlauben(false);
    urteilAnzeigen(u);
}

void Zeichenaufgabe::neuerVersuch()
{
    // The plot is cleared below, the way's drawing with it.
    wegSchliessen();
    const plot::Geometrie geo = f_.geometrie();
    f_.loesungsfeldZeigen(false);
    f_.tastenZeigen(Tasten::Pruefen, false);
    f_.BildLoeschen();
    f_.AchsenZeichnen();
    // Back to a posed task: no line drawn, so an empty plot is never judged
    // by the line that was just cleared away.
    loesungSetzen(gaben_, {});
    f_.zeilenZeigen(kFrageZeichnen, kZeichnen, kKlickenUeberpruefen);
    kreuz_ = QPoint(geo.ursprung_x, geo.ursprung_y);
    zeichnenErlauben(true);
}

void Zeichenaufgabe::loesungZeigen()
{
    abbrechen();
    const Reell g = alsReell(f_.eingabe());
    // Set before drawing, as loslassen does too. The fraction in gaben_ stays untouched, so this
    // line does not count as the learner's.
    f_.geradeSetzen(g.m, g.b);
    f_.GeradeZeichnen();
    f_.urteilZeigen(Zeile::Erste, kRichtigeGerade, farben::gelb, false);
    zeichnenErlauben(false);
    f_.tastenZeigen(Tasten::NeueAufgabeUndEnde, false);
}

void Zeichenaufgabe::bewerten()
{
    abbrechen();
    // Before the buttons go, so that the focus does not fall on the plot.
    zeichnenErlauben(false);
    gleichungBewerten();
}

void Zeichenaufgabe::verlassen()
{
    abbrechen();
    zeichnenErlauben(false);
}

void Zeichenaufgabe::neuZeichnen()
{
    // Read before abbrechen, which clears maus_unten. Only a keyboard stroke is announced as
    // discarded.
    const bool tastenstrich = tastenstrich_ && strich_.maus_unten;
    abbrechen();
    tastenstrich_ = false;
    Aufgabe::neuZeichnen();
    if (tastenstrich) f_.ansagen(kVerworfen);
}

void Zeichenaufgabe::druecken(QPoint p)
{
    if (!strich_.zeichnen_an) return;
    abbrechen();
    tastenstrich_ = false;
    strich_.maus_unten = true;
    // Both ends start at the press, so a release without movement yields a segment of zero width,
    // which has no slope.
    strich_.maus_x1 = strich_.maus_x2 = p.x();
    strich_.maus_y1 = strich_.maus_y2 = p.y();
    f_.strichAnfangen(p, farben::rot);
}

void Zeichenaufgabe::ziehen(QPoint p)
{
    // A pointer passing over the plot leaves the keyboard's stroke alone.
    if (tastenstrich_) return;
    strichZiehen(p);
}

void Zeichenaufgabe::strichZiehen(QPoint p)
{
    if (!strich_.maus_unten) return;
    f_.strichZiehen(p);
    strich_.maus_x2 = p.x();
    strich_.maus_y2 = p.y();
}

void Zeichenaufgabe::loslassen()
{
    const plot::Geometrie geo = f_.geometrie();
    if (!strich_.maus_unten) return;
    strich_.maus_unten = false;
    // The end is the last position ziehen saw, not the release's.
    const std::optional<GezeichneteGerade> g =
        strichAuswerten(strich_.maus_x1, strich_.maus_y1, strich_.maus_x2, strich_.maus_y2, geo.ursprung_x,
                        geo.ursprung_y, geo.einheit_x, geo.einheit_y);
    if (!g) {
        // Without a slope the segment stays in the picture until it is next
        // drawn anew.
        f_.strichLassen();
        return;
    }
    f_.strichWegnehmen();
    // Both forms are needed: pruefen compares the reals, but takes from the fraction whether a
    // line was drawn at all.
    f_.geradeSetzen(g->m_wert, g->b_wert);
    loesungSetzen(gaben_, g->bruch);
    f_.GeradeZeichnen();
}

// Does nothing when no stroke runs, so callers need not ask first. It leaves tastenstrich_ as it
// is.
void Zeichenaufgabe::abbrechen()
{
    if (!strich_.maus_unten) return;
    f_.strichWegnehmen();
    strich_.maus_unten = false;
}

void Zeichenaufgabe::bildFokus(bool hat)
{
    const bool zeigen = hat && strich_.zeichnen_an;
    kreuzZeigen(zeigen);
    if (zeigen) f_.ansagen(std::string(kFadenkreuzBei) + kreuzText() + std::string(kFadenkreuzHilfe));
}

bool Zeichenaufgabe::taste(Taste t, bool fein)
{
    const plot::Geometrie geo = f_.geometrie();
    if (!strich_.zeichnen_an) return false;
    // Both flags are needed, because tastenstrich_ can still be set after abbrechen has ended the
    // stroke.
    const bool strich = tastenstrich_ && strich_.maus_unten;
    switch (t) {
    case Taste::Setzen:
        if (strich) {
            loslassen();
            tastenstrich_ = false;
            // loslassen leaves the end points in strich_, so equal x values still tell a stroke
            // without a slope: from x 120 to x 120 no line is announced.
            f_.ansagen(std::string(kEndpunkt) + kreuzText() + std::string(kGesetzt) +
                       std::string(strich_.maus_x2 == strich_.maus_x1 ? kKeineGerade : kGeradeGezeichnet));
        } else {
            druecken(kreuz_);
            // Set after druecken, which clears it. From here on ziehen ignores the pointer.
            tastenstrich_ = true;
            f_.ansagen(std::string(kAnfangspunkt) + kreuzText() + std::string(kGesetzt));
        }
        return true;
    case Taste::Abbrechen:
        // Escape counts as handled only if there is a stroke to end, be it the mouse's or the
        // keyboard's.
        if (!strich_.maus_unten) return false;
        abbrechen();
        tastenstrich_ = false;
        f_.ansagen(kVerworfen);
        return true;
    case Taste::Links:
    case Taste::Rechts:
    case Taste::Hoch:
    case Taste::Runter: break;
    }
    const Richtung r = t == Taste::Links    ? Richtung::Links
                       : t == Taste::Rechts ? Richtung::Rechts
                       : t == Taste::Hoch   ? Richtung::Hoch
                                            : Richtung::Runter;
    const ui::Leinwand& c = f_.leinwand();
    const std::optional<Kreuzpixel> neu =
        kreuzSchritt({kreuz_.x(), kreuz_.y()}, r, fein, geo.einheit_x, geo.einheit_y, c.breite(), c.hoehe());
    // Without a next pixel the cross stays where it is and the edge is announced; the key still
    // counts as handled.
    if (!neu) {
        f_.ansagen(std::string(kRand) + kreuzText());
        return true;
    }
    kreuz_ = QPoint(neu->x, neu->y);
    f_.fadenkreuzZeigen(kreuz_);
    // Goes past ziehen, which would return at once while tastenstrich_ is set.
    if (strich) strichZiehen(kreuz_);
    f_.ansagen(kreuzText());
    return true;
}

void Zeichenaufgabe::zeichnenErlauben(bool an)
{
    // Stored first, so that a focus change set off by the next call finds the new state in
    // bildFokus.
    strich_.zeichnen_an = an;
    f_.bildFokussierbar(an);
    kreuzZeigen(an && f_.bildHatFokus());
}

void Zeichenaufgabe::kreuzZeigen(bool an) { f_.fadenkreuzZeigen(an ? std::optional(kreuz_) : std::nullopt); }

std::string Zeichenaufgabe::kreuzText() const
{
    const plot::Geometrie geo = f_.geometrie();
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    return qavo::kreuzText({kreuz_.x(), kreuz_.y()}, geo.ursprung_x, geo.ursprung_y, geo.einheit_x,
                           geo.einheit_y);
}

}  // namespace qavo::aufgaben
