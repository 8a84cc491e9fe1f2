// The invariants that look at what the learner sees: the plot against a
// clean redraw, the windows and timers of the test against its phase.
#include "zufallsbedienung.h"

#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/kontrolle.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "model/farben.h"
#include "model/loesungsweg.h"
#include "offeneaufgabe.h"
#include "plot/plot.h"
#include "ui/bildfeld.h"
#include "ui/farbe.h"
#include "ui/leinwand.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"
#include "wegbild.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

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
    const Aufgabengaben gz = test::gaben(f);
    // Without the task panel the plot is the learning sequence's.
    if (!f.aufgabenpanel().uebPanel->isVisible()) return Szene::Gerade;
    if (f.aufgabenpanel().wegtext && f.aufgabenpanel().wegtext->isVisible() &&
        f.aufgabenpanel().wegtext->parentWidget() == f.zhgr)
        return Szene::Weg;
    switch (gz.aufgabentyp) {
    case '1':
        // A line stands once one was drawn (loes_* describe it) or the
        // solution was shown, the only way to "neue Aufgabe" without one.
        return gz.loes_m_nenner != 0 || f.aufgabenpanel().weiter->isVisible() ? Szene::Gerade : Szene::Achsen;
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
    const Koordinatensystem& k = f.koordinatensystem();
    const Aufgabengaben gz = test::gaben(f);
    // The window's geometry on the canvas drawn here.
    plot::Geometrie g = k.geometrie();
    g.breite = c.breite();
    g.hoehe = c.hoehe();
    frischerStift(c);
    if (s == Szene::Weg) {
        // Worked from the task's givens, as the model works it.
        const Loesungsweg w = loesungswegBerechnen(
            {gz.aufgabentyp, gz.zufall_1, gz.zufall_2, gz.zufall_3, gz.zufall_4, {}, g.anz_x, g.anz_y});
        wegZeichnen(c, g, w, f.Beschriftung->isChecked());
        return;
    }
    if (s == Szene::Gerade) {
        plot::GeradeDaten d;
        d.m_wert = k.m_wert();
        d.b_wert = k.b_wert();
        d.beschriftung = f.Beschriftung->isChecked();
        d.steigungsdreieck = f.Steigungsdreieck->isChecked();
        d.zaehler = f.lernsequenz().Zaehler->wert();
        d.nenner = f.lernsequenz().Nenner->wert();
        plot::GeradeZeichnen(c, g, d);
        return;
    }
    plot::BildLoeschen(c);
    plot::AchsenZeichnen(c, g, f.Beschriftung->isChecked());
    if (s != Szene::Punkte) return;
    // A is (zufall_2 | zufall_1); B is (zufall_4 | zufall_3), or on the
    // y axis at zufall_3 / zufall_4 for type '2'.
    plot::PunktMarkieren(c, g, 'A', gz.zufall_2, gz.zufall_1);
    if (gz.aufgabentyp == '2')
        plot::PunktMarkieren(c, g, 'B', 0, static_cast<double>(gz.zufall_3) / gz.zufall_4);
    else
        plot::PunktMarkieren(c, g, 'B', gz.zufall_4, gz.zufall_3);
}

// A segment as the drag draws it: red, inverting what lies under it. Its
// ends are fine positions: the device pixels under the pointer, which at a
// fractional ratio need not be the first of their logical pixel.
void strichInvertieren(ui::Leinwand& c, const QLineF& s)
{
    c.stiftFarbe = ui::farbe(farben::rot);
    c.stiftModus = ui::Leinwand::StiftModus::NichtXor;
    c.bewegeZu(s.p1());
    c.linieZu(s.p2());
    c.stiftModus = ui::Leinwand::StiftModus::Kopie;
}

// The logical pixel that holds a fine position's device pixel.
QPoint logischVon(const ui::Leinwand& c, QPointF fein)
{
    const qreal r = c.verhaeltnis();
    const auto l = [&](qreal v) {
        return static_cast<int>(c.logisch(static_cast<std::int64_t>(std::floor(v * r + 0.5))));
    };
    return {l(fein.x()), l(fein.y())};
}

QString farbText(QRgb c) { return QColor(c).name(); }

// The cross-hair as the plot shows it over logical pixel c: four blue arms,
// 3 pixels thick, from 4 to 14 pixels out, in a white rim of one pixel.
void fadenkreuzMalen(QImage& bild, const ui::Leinwand& c, QPoint mitte)
{
    const QRgb blau = qRgb(0, 0, 255), weiss = qRgb(255, 255, 255);
    for (int dy = -15; dy <= 15; ++dy)
        for (int dx = -15; dx <= 15; ++dx) {
            const int quer = std::min(std::abs(dx), std::abs(dy));
            const int laengs = std::max(std::abs(dx), std::abs(dy));
            QRgb farbe = 0;
            if (quer <= 1 && laengs >= 4 && laengs <= 14)
                farbe = blau;
            else if (quer <= 2 && laengs >= 3 && laengs <= 15)
                farbe = weiss;
            else
                continue;
            const int x = mitte.x() + dx, y = mitte.y() + dy;
            for (std::int64_t j = c.geraet(y); j < c.geraet(y + 1); ++j)
                for (std::int64_t i = c.geraet(x); i < c.geraet(x + 1); ++i)
                    if (i >= 0 && j >= 0 && i < bild.width() && j < bild.height())
                        bild.setPixel(static_cast<int>(i), static_cast<int>(j), farbe);
        }
}

// The pixels in which ist differs from soll, and the red ones among them.
void abweichungMelden(const QString& was, const QImage& ist, const QImage& b, const QString& wo,
                      QStringList& fehler)
{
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
    if (anders == 0) return;
    fehler << QStringLiteral(
                  "%1: %2 Pixel weichen vom sauberen Neuzeichnen ab (%3; erstes bei (%4, %5): "
                  "ist %6, soll %7)")
                  .arg(was)
                  .arg(anders)
                  .arg(wo)
                  .arg(erstes.x())
                  .arg(erstes.y())
                  .arg(farbText(ist.pixel(erstes)), farbText(b.pixel(erstes)));
    if (rote > 0)
        fehler << QStringLiteral(
                      "%1: %2 rote Pixel, die der Zustand nicht zeichnet (%3; erstes bei (%4, %5))")
                      .arg(was)
                      .arg(rote)
                      .arg(wo)
                      .arg(erstesRot.x())
                      .arg(erstesRot.y());
}

}  // namespace

QStringList bildPruefen(TForm1& f, ui::Leinwand& soll, Bildgedaechtnis& gedaechtnis)
{
    QStringList fehler;
    if (!f.isVisible() || !f.Image1->isVisible()) return fehler;
    const Szene s = szene(f);
    if (s == Szene::Keine) {
        fehler << QStringLiteral("Bild: Koordinatensystem sichtbar bei Aufgabentyp %1, der keines zeigt")
                      .arg(QChar::fromLatin1(test::gaben(f).aufgabentyp));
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
    const bool zug = test::strich(f).maus_unten && test::strich(f).zeichnen_an;
    const QString wo = zug ? QStringLiteral("während eines Zugs") : QStringLiteral("ohne Zug");
    // The segment shown over the picture, its ends as the plot took them
    // from the pointer: it stands while a drag runs, in the pixels the state
    // names.
    const std::optional<QLineF> segment = f.Image1->strich();
    if (zug && !segment) fehler << QStringLiteral("Bild: kein Zug gezeigt während eines Zugs");
    if (!zug && segment) fehler << QStringLiteral("Bild: ein Zug gezeigt ohne Zug");
    if (zug && segment) {
        const QPoint a = logischVon(leinwand, segment->p1()), b = logischVon(leinwand, segment->p2());
        if (a != QPoint(test::strich(f).maus_x1, test::strich(f).maus_y1) ||
            b != QPoint(test::strich(f).maus_x2, test::strich(f).maus_y2))
            fehler << QStringLiteral(
                          "Bild: der Zug steht bei (%1, %2)-(%3, %4), der Zustand sagt (%5, %6)-(%7, %8)")
                          .arg(a.x())
                          .arg(a.y())
                          .arg(b.x())
                          .arg(b.y())
                          .arg(test::strich(f).maus_x1)
                          .arg(test::strich(f).maus_y1)
                          .arg(test::strich(f).maus_x2)
                          .arg(test::strich(f).maus_y2);
    }

    // The picture alone holds no dragged segment: it is the state's scene,
    // or what a unit-size change drew over it, each bare, then with the
    // strokes a release left in it.
    const Szene szenen[] = {s, Szene::Gerade};
    bool gleich = false;
    for (std::size_t k = 0; !gleich && k < (gedaechtnis.einheitGeaendert && s != Szene::Gerade ? 2u : 1u);
         ++k) {
        sceneZeichnen(f, szenen[k], soll);
        gleich = soll.bild() == ist;
        // Redrawn over them: the strokes left before are gone.
        if (gleich) gedaechtnis.striche.clear();
        for (std::size_t i = 0; !gleich && i < gedaechtnis.striche.size(); ++i) {
            strichInvertieren(soll, gedaechtnis.striche[i]);
            gleich = i + 1 == gedaechtnis.striche.size() && soll.bild() == ist;
        }
        // The state's own scene again: the unit change is drawn over.
        if (gleich && k == 0) gedaechtnis.einheitGeaendert = false;
    }
    if (!gleich) {
        // The report is against the state's own scene.
        sceneZeichnen(f, s, soll);
        for (const QLineF& strich : gedaechtnis.striche) strichInvertieren(soll, strich);
        abweichungMelden(QStringLiteral("Bild"), ist, soll.bild(), wo, fehler);
        return fehler;
    }

    // On the screen: the picture with the segment and the cross-hair over it.
    const std::optional<QPoint> kreuz = f.Image1->fadenkreuz();
    if (!segment && !kreuz) return fehler;
    // A segment shown without a drag is no part of what the state shows.
    if (segment && zug) strichInvertieren(soll, *segment);
    QImage erwartet = soll.bild().copy();
    if (kreuz) fadenkreuzMalen(erwartet, soll, *kreuz);
    const QImage schirm = f.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the plot's edges fall between device pixels, Qt may give it a
    // device pixel less than its image.
    const QRect gemeinsam = schirm.rect() & erwartet.rect();
    if (gemeinsam.width() < erwartet.width() - 1 || gemeinsam.height() < erwartet.height() - 1) {
        fehler << QStringLiteral("Bildschirm: %1 x %2 Pixel für ein Bild von %3 x %4")
                      .arg(schirm.width())
                      .arg(schirm.height())
                      .arg(erwartet.width())
                      .arg(erwartet.height());
        return fehler;
    }
    abweichungMelden(QStringLiteral("Bildschirm"), schirm.copy(gemeinsam), erwartet.copy(gemeinsam), wo,
                     fehler);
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
    const std::int32_t rest_minuten = f.kontrolle().ablauf().rest_minuten;
    genau(f.Timer2->aktiv(), rest_minuten > 0,
          QStringLiteral("Timer2 läuft bei rest_minuten %1:").arg(rest_minuten));
    genau((f.Form2 && f.Form2->isVisible()), p == Phase::Zwischendialog, QStringLiteral("Form2 sichtbar:"));
    genau((f.Form3 && f.Form3->isVisible()), p == Phase::Ergebnisdialog && !druckLaeuft,
          QStringLiteral("Form3 sichtbar:"));
    genau(f.auswertung().protokoll && f.auswertung().protokoll->isVisible() &&
              f.auswertung().AWschliessen->isVisible(),
          p == Phase::Auswertung, QStringLiteral("Auswertung sichtbar:"));
    return fehler;
}

}  // namespace qavo::test
