// The invariants that look at what the learner sees: the plot against a
// clean redraw, the windows and timers of the test against its phase.
#include "zufallsbedienung.h"

#include "app/geraden.h"
#include "assessment/kontrolle.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "model/farben.h"
#include "model/loesungsweg.h"
#include "plot/plot.h"
#include "ui/bildfeld.h"
#include "ui/farbe.h"
#include "ui/leinwand.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace qavo::test {

namespace {

// What the state says the plot shows.
enum class Szene {
    Keine,   // a task without a plot: the plot must not show
    Achsen,  // the empty coordinate system: kind 1 before a line is drawn
    Punkte,  // the coordinate system with A and B: kinds 2 and 3
    Gerade,  // the line of m_wert and b_wert: learning sequence, kind 7, kind 1 drawn or solved
    Weg,     // the worked solution of the open task: its line, slope triangle and points
};

Szene szene(const TForm1& f)
{
    const ProgrammZustand& z = f.z;
    // Without the task panel the plot is the learning sequence's.
    if (!f.uebPanel->isVisible()) return Szene::Gerade;
    if (f.wegtext && f.wegtext->isVisible() && f.wegtext->parentWidget() == f.zhgr) return Szene::Weg;
    switch (z.aufgabentyp) {
    case '1':
        // A line stands once one was drawn (loes_* describe it) or the
        // solution was shown, the only way to "neue Aufgabe" without one.
        return z.loes_m_nenner != 0 || f.weiter->isVisible() ? Szene::Gerade : Szene::Achsen;
    case '2':
    case '3': return Szene::Punkte;
    case '7': return Szene::Gerade;
    default: return Szene::Keine;
    }
}

// A canvas as the program makes it: pen, brush and font as at start-up,
// so that a routine that inherits the last caller's pen shows.
void frischerStift(ui::Leinwand& c)
{
    const ui::Leinwand neu(1, 1);
    c.stiftFarbe = neu.stiftFarbe;
    c.stiftModus = neu.stiftModus;
    c.pinselFarbe = neu.pinselFarbe;
    c.fontName = neu.fontName;
    c.fontPunkte = neu.fontPunkte;
    c.fontFarbe = neu.fontFarbe;
}

void sceneZeichnen(TForm1& f, Szene s, ui::Leinwand& c)
{
    const ProgrammZustand& z = f.z;
    const plot::Geometrie g = plot::Geometrie::aus(z, c.breite(), c.hoehe());
    frischerStift(c);
    if (s == Szene::Weg) {
        // Worked from the task's givens, as the model works it.
        const Loesungsweg w = loesungswegBerechnen(
            {z.aufgabentyp, z.zufall_1, z.zufall_2, z.zufall_3, z.zufall_4, {}, z.anz_x, z.anz_y});
        auto wert = [](Bruchzahl q) { return static_cast<double>(q.z) / static_cast<double>(q.n); };
        plot::GeradeDaten d;
        d.m_wert = static_cast<double>(w.gleichung.m_zaehler) / w.gleichung.m_nenner;
        d.b_wert = static_cast<double>(w.gleichung.b_zaehler) / w.gleichung.b_nenner;
        d.beschriftung = f.Beschriftung->isChecked();
        plot::GeradeZeichnen(c, g, d);
        if (w.dreieck) {
            d.zaehler = w.dreieck->zaehler;
            d.nenner = w.dreieck->nenner;
            plot::SteigungsdreieckZeichnen(c, g, d, w.dreieck->teiler, wert(w.dreieck->x1));
        }
        for (const WegPunkt& p : w.punkte) plot::PunktMarkieren(c, g, p.buchstabe, wert(p.x), wert(p.y));
        return;
    }
    if (s == Szene::Gerade) {
        plot::GeradeDaten d;
        d.m_wert = z.m_wert;
        d.b_wert = z.b_wert;
        d.beschriftung = f.Beschriftung->isChecked();
        d.steigungsdreieck = f.Steigungsdreieck->isChecked();
        d.zaehler = f.Zaehler->wert();
        d.nenner = f.Nenner->wert();
        plot::GeradeZeichnen(c, g, d);
        return;
    }
    plot::BildLoeschen(c);
    plot::AchsenZeichnen(c, g, f.Beschriftung->isChecked());
    if (s != Szene::Punkte) return;
    plot::PunktMarkieren(c, g, 'A', z.punkt_a_x, z.punkt_a_y);
    if (z.aufgabentyp == '2')
        plot::PunktMarkieren(c, g, 'B', 0, static_cast<double>(z.zufall_3) / z.zufall_4);
    else
        plot::PunktMarkieren(c, g, 'B', z.punkt_b_x, z.punkt_b_y);
}

// A segment as the drag draws it: red, inverting what lies under it. Its
// ends are the device pixels under the pointer; the runs point at whole
// logical pixels, whose first device pixel is the logical pixel as a fine
// position.
void strichInvertieren(ui::Leinwand& c, const QLine& s)
{
    c.stiftFarbe = ui::farbe(farben::rot);
    c.stiftModus = ui::Leinwand::StiftModus::NichtXor;
    c.bewegeZu(QPointF(s.p1()));
    c.linieZu(QPointF(s.p2()));
    c.stiftModus = ui::Leinwand::StiftModus::Kopie;
}

QString farbText(QRgb c) { return QColor(c).name(); }

}  // namespace

QStringList bildPruefen(TForm1& f, ui::Leinwand& soll, Bildgedaechtnis& gedaechtnis)
{
    QStringList fehler;
    if (!f.isVisible() || !f.Image1->isVisible()) return fehler;
    const Szene s = szene(f);
    if (s == Szene::Keine) {
        fehler << QStringLiteral("Bild: Koordinatensystem sichtbar bei Aufgabentyp %1, der keines zeigt")
                      .arg(QChar::fromLatin1(f.z.aufgabentyp));
        return fehler;
    }
    const ui::Leinwand& leinwand = f.Image1->leinwand();
    const QImage& ist = leinwand.bild();
    // The clean redraw on a canvas of the program's canvas's logical size and
    // device pixel ratio.
    if (soll.breite() != leinwand.breite() || soll.hoehe() != leinwand.hoehe() ||
        soll.verhaeltnis() != leinwand.verhaeltnis())
        soll = ui::Leinwand(leinwand.breite(), leinwand.hoehe(), leinwand.verhaeltnis());

    // A drag draws only while drawing is on; once a verdict, the solution or
    // a new task has ended drawing, nothing of it may remain.
    const bool zug = f.z.maus_unten && f.z.zeichnen_an;
    const QLine segment(f.z.maus_x1, f.z.maus_y1, f.z.maus_x2, f.z.maus_y2);
    // The state's scene, then what a unit-size change drew over it; each
    // bare, then with the strokes left in it.
    const Szene szenen[] = {s, Szene::Gerade};
    for (std::size_t k = 0; k < (gedaechtnis.einheitGeaendert && s != Szene::Gerade ? 2u : 1u); ++k) {
        sceneZeichnen(f, szenen[k], soll);
        if (zug) strichInvertieren(soll, segment);
        bool gleich = soll.bild() == ist;
        // Redrawn over them: the strokes left before are gone.
        if (gleich) gedaechtnis.striche.clear();
        for (std::size_t i = 0; !gleich && i < gedaechtnis.striche.size(); ++i) {
            strichInvertieren(soll, gedaechtnis.striche[i]);
            gleich = i + 1 == gedaechtnis.striche.size() && soll.bild() == ist;
        }
        if (gleich) {
            // The state's own scene again: the unit change is drawn over.
            if (k == 0) gedaechtnis.einheitGeaendert = false;
            return fehler;
        }
    }
    // The report is against the state's own scene.
    sceneZeichnen(f, s, soll);
    if (zug) strichInvertieren(soll, segment);
    for (const QLine& strich : gedaechtnis.striche) strichInvertieren(soll, strich);

    const QImage& b = soll.bild();
    const QRgb rot = ui::rgb(farben::rot);
    std::size_t anders = 0;
    std::size_t rote = 0;
    QPoint erstes(-1, -1);
    QPoint erstesRot(-1, -1);
    for (int y = 0; y < ist.height(); ++y) {
        const QRgb* i = reinterpret_cast<const QRgb*>(ist.constScanLine(y));
        const QRgb* o = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < ist.width(); ++x) {
            if (i[x] == o[x]) continue;
            if (anders++ == 0) erstes = {x, y};
            if ((i[x] & 0xffffff) == (rot & 0xffffff)) {
                if (rote++ == 0) erstesRot = {x, y};
            }
        }
    }
    const QString wo = zug ? QStringLiteral("während eines Zugs") : QStringLiteral("ohne Zug");
    fehler << QStringLiteral(
                  "Bild: %1 Pixel weichen vom sauberen Neuzeichnen ab (%2; erstes bei (%3, %4): "
                  "ist %5, soll %6)")
                  .arg(anders)
                  .arg(wo)
                  .arg(erstes.x())
                  .arg(erstes.y())
                  .arg(farbText(ist.pixel(erstes)), farbText(b.pixel(erstes)));
    if (rote > 0)
        fehler << QStringLiteral(
                      "Bild: %1 rote Pixel, die der Zustand nicht zeichnet (%2; erstes bei (%3, %4))")
                      .arg(rote)
                      .arg(wo)
                      .arg(erstesRot.x())
                      .arg(erstesRot.y());
    return fehler;
}

QString phasenName(ablauf::Phase p)
{
    static const char* const namen[] = {"KeinTest",       "Angeboten",      "AufgabeOffen", "Rueckmeldung",
                                        "Zwischendialog", "Ergebnisdialog", "Auswertung",   "Programmende"};
    const auto i = static_cast<std::size_t>(p);
    return i < std::size(namen) ? QString::fromLatin1(namen[i]) : QString::number(i);
}

QStringList ablaufPruefen(TForm1& f, bool druckLaeuft)
{
    using ablauf::Phase;
    QStringList fehler;
    const Phase p = f.kontrolle().ablauf().phase;
    const QString phase = phasenName(p);
    auto genau = [&](bool ist, bool soll, const QString& was) {
        if (ist != soll)
            fehler << QStringLiteral("%1 %2 in Phase %3%4")
                          .arg(was, ist ? QStringLiteral("ja") : QStringLiteral("nein"), phase,
                               druckLaeuft ? QStringLiteral(" (Ausdruck läuft)") : QString());
    };
    genau(f.Timer1->aktiv(), p == Phase::Rueckmeldung, QStringLiteral("Timer1 läuft:"));
    genau(f.Timer2->aktiv(), f.z.rest_minuten > 0,
          QStringLiteral("Timer2 läuft bei rest_minuten %1:").arg(f.z.rest_minuten));
    genau(f.Form2->isVisible(), p == Phase::Zwischendialog, QStringLiteral("Form2 sichtbar:"));
    genau(f.Form3->isVisible(), p == Phase::Ergebnisdialog && !druckLaeuft,
          QStringLiteral("Form3 sichtbar:"));
    genau(f.protokoll->isVisible() && f.AWschliessen->isVisible(), p == Phase::Auswertung,
          QStringLiteral("Auswertung sichtbar:"));
    return fehler;
}

}  // namespace qavo::test
