// Redraw costs of the plot. Every drawing benchmark "X/fall" has a floor
// "Boden.../fall" on the same image size and geometry: filling the image and
// storing the same number of pixels straight through scanLine, with no
// clipping, pen or text. Cases ending in _r2 and _r1.5 draw at that device
// pixel ratio, their floors at the device size. The run ends with a table of
// the ratios.

#include "app/ansichten.h"
#include "app/geraden.h"
#include "plot/plot.h"
#include "testumgebung.h"
#include "ui/bildfeld.h"
#include "ui/leinwand.h"
#include "ui/spinedit.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QRegion>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Counts a widget's paint events, so a figure shows the repaint really ran.
struct Malzaehler : QObject {
    int malen = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++malen;
        return false;
    }
};

using qavo::plot::Geometrie;
using qavo::plot::GeradeDaten;
using qavo::ui::Leinwand;
namespace plot = qavo::plot;

struct Fall {
    const char* name;
    int breite;
    int hoehe;
    int einheit;
    double verhaeltnis = 1.0;  // device pixel ratio of the canvas
};

// The three screen classes' plots and units, and the large plot at unit 5,
// each at ratios 1, 1.5 and 2.
constexpr Fall kFaelle[] = {
    {"klein_24", 571, 241, 24},  {"klein_24_r1.5", 571, 241, 24, 1.5},  {"klein_24_r2", 571, 241, 24, 2.0},
    {"mittel_30", 739, 361, 30}, {"mittel_30_r1.5", 739, 361, 30, 1.5}, {"mittel_30_r2", 739, 361, 30, 2.0},
    {"gross_40", 901, 521, 40},  {"gross_40_r1.5", 901, 521, 40, 1.5},  {"gross_40_r2", 901, 521, 40, 2.0},
    {"gross_5", 901, 521, 5},    {"gross_5_r1.5", 901, 521, 5, 1.5},    {"gross_5_r2", 901, 521, 5, 2.0},
};

Geometrie geometrie(const Fall& f) { return Geometrie::fuerBild(f.breite, f.hoehe, f.einheit, f.einheit); }

// The floors clear the image with one memset, the least work there is (the
// plot's clearing beats QImage::fill by setting its rows as one block too).
// The floor: fill, then 20 stores per pair of whole units at the crossings
// the grid uses, plus `extra` stores along the middle row.
void boden(QImage& bild, const Geometrie& g, int extra)
{
    std::memset(bild.bits(), 0xff, static_cast<std::size_t>(bild.sizeInBytes()));
    const int ex = g.einheit_x, ey = g.einheit_y, hx = ex / 2, hy = ey / 2;
    const int ox = g.ursprung_x, oy = g.ursprung_y;
    const QRgb silber = qRgb(192, 192, 192), schwarz = qRgb(0, 0, 0);
    for (int j = 1; j <= g.anz_y; ++j) {
        QRgb* zeilen[4] = {
            reinterpret_cast<QRgb*>(bild.scanLine(oy + j * ey - hy)),
            reinterpret_cast<QRgb*>(bild.scanLine(oy + j * ey)),
            reinterpret_cast<QRgb*>(bild.scanLine(oy - j * ey + hy)),
            reinterpret_cast<QRgb*>(bild.scanLine(oy - j * ey)),
        };
        for (int i = 1; i <= g.anz_x; ++i) {
            const int spalten[4] = {ox + i * ex - hx, ox + i * ex, ox - i * ex + hx, ox - i * ex};
            for (QRgb* z : zeilen)
                for (int s : spalten) z[s] = silber;
            zeilen[1][spalten[1]] = schwarz;
            zeilen[1][spalten[3]] = schwarz;
            zeilen[3][spalten[1]] = schwarz;
            zeilen[3][spalten[3]] = schwarz;
        }
    }
    QRgb* mitte = reinterpret_cast<QRgb*>(bild.scanLine(oy));
    for (int x = 0; x < extra; ++x) mitte[x] = qRgb(0, 128, 0);
}

// The floor at a ratio above 1: the fill of the device image, the dots'
// device pixels row by row (every half and whole column with every half and
// whole row in silver, then the whole-unit crossings in black, each device
// row's pixels stored straight), and a line of floor(r) device rows, `extra`
// stores, along the middle.
struct Massstab {
    Massstab(const Leinwand& c, const Geometrie& g)
    {
        for (int x = 0; x <= c.breite(); ++x) spalten.push_back(int(c.geraet(x)));
        for (int y = 0; y <= c.hoehe(); ++y) zeilen.push_back(int(c.geraet(y)));
        const int ex = g.einheit_x, ey = g.einheit_y, hx = ex / 2, hy = ey / 2;
        const int ox = g.ursprung_x, oy = g.ursprung_y;
        for (int i = 1; i <= g.anz_x; ++i) {
            halbUndGanzSpalten.insert(halbUndGanzSpalten.end(),
                                      {ox + i * ex - hx, ox + i * ex, ox - i * ex + hx, ox - i * ex});
            ganzeSpalten.insert(ganzeSpalten.end(), {ox + i * ex, ox - i * ex});
        }
        for (int j = 1; j <= g.anz_y; ++j) {
            halbUndGanzZeilen.insert(halbUndGanzZeilen.end(),
                                     {oy + j * ey - hy, oy + j * ey, oy - j * ey + hy, oy - j * ey});
            ganzeZeilen.insert(ganzeZeilen.end(), {oy + j * ey, oy - j * ey});
        }
    }
    std::vector<int> spalten, zeilen;  // D(x), D(y)
    std::vector<int> halbUndGanzSpalten, halbUndGanzZeilen, ganzeSpalten, ganzeZeilen;
};

void bodenGeraet(QImage& bild, const Massstab& m, const Geometrie& g, int extra)
{
    std::memset(bild.bits(), 0xff, static_cast<std::size_t>(bild.sizeInBytes()));
    uchar* daten = bild.bits();
    const qsizetype zeile = bild.bytesPerLine();
    const int* sp = m.spalten.data();
    const int* ze = m.zeilen.data();
    auto kreuzungen = [&](const std::vector<int>& spalten, const std::vector<int>& zeilen, QRgb farbe) {
        for (int y : zeilen)
            for (int j = ze[y]; j < ze[y + 1]; ++j) {
                QRgb* z = reinterpret_cast<QRgb*>(daten + j * zeile);
                for (int x : spalten)
                    for (int i = sp[x]; i < sp[x + 1]; ++i) z[i] = farbe;
            }
    };
    kreuzungen(m.halbUndGanzSpalten, m.halbUndGanzZeilen, qRgb(192, 192, 192));
    kreuzungen(m.ganzeSpalten, m.ganzeZeilen, qRgb(0, 0, 0));
    const int breite = bild.width();
    for (int j = ze[g.ursprung_y]; extra > 0; ++j, extra -= breite) {
        QRgb* z = reinterpret_cast<QRgb*>(daten + j * zeile);
        for (int x = 0; x < std::min(extra, breite); ++x) z[x] = qRgb(0, 128, 0);
    }
}

void achsen(benchmark::State& state, Fall f)
{
    const Geometrie g = geometrie(f);
    Leinwand c(f.breite, f.hoehe, f.verhaeltnis);
    for (auto _ : state) {
        plot::BildLoeschen(c);
        plot::AchsenZeichnen(c, g, true);
        benchmark::DoNotOptimize(c.bild().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["Punkte"] = 20.0 * g.anz_x * g.anz_y;
}

void bodenAchsen(benchmark::State& state, Fall f)
{
    const Geometrie g = geometrie(f);
    const Leinwand leer(f.breite, f.hoehe, f.verhaeltnis);
    const Massstab massstab(leer, g);
    QImage bild = leer.bild();
    for (auto _ : state) {
        if (f.verhaeltnis == 1.0)
            boden(bild, g, 0);
        else
            bodenGeraet(bild, massstab, g, 0);
        benchmark::DoNotOptimize(bild.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["Punkte"] = 20.0 * g.anz_x * g.anz_y;
}

// The learning sequence's redraw with slope triangle 3/4 (found at once),
// and with 1/1, b = 20 where the whole search runs and finds nothing.
void gerade(benchmark::State& state, Fall f, int zaehler, int nenner, double b)
{
    const Geometrie g = geometrie(f);
    Leinwand c(f.breite, f.hoehe, f.verhaeltnis);
    GeradeDaten d;
    d.m_wert = static_cast<double>(zaehler) / nenner;
    d.b_wert = b;
    d.zaehler = zaehler;
    d.nenner = nenner;
    d.steigungsdreieck = true;
    for (auto _ : state) {
        plot::GeradeZeichnen(c, g, d);
        benchmark::DoNotOptimize(c.bild().constBits());
        benchmark::ClobberMemory();
    }
}

void bodenGerade(benchmark::State& state, Fall f)
{
    const Geometrie g = geometrie(f);
    const Leinwand leer(f.breite, f.hoehe, f.verhaeltnis);
    const Massstab massstab(leer, g);
    QImage bild = leer.bild();
    for (auto _ : state) {
        // The line: floor(r) device pixels on each device column.
        if (f.verhaeltnis == 1.0)
            boden(bild, g, f.breite - 1);
        else
            bodenGeraet(bild, massstab, g, bild.width() * int(f.verhaeltnis));
        benchmark::DoNotOptimize(bild.constBits());
        benchmark::ClobberMemory();
    }
}

// One keystroke in the learning sequence, large class: the numerator's text
// changes, its change handler redraws, and the plot widget repaints
// (offscreen). A 60 Hz frame is 16 667 us.
void tastendruck(benchmark::State& state)
{
    qavo::test::TestUmgebung env(QSize(1280, 1024));
    qavo::TForm1 form(env);
    form.show();
    env.antworte(qavo::ui::ModalErgebnis::Ok);
    form.Lernsequenz1->trigger();
    form.lernsequenz().Nenner->setzeWert(4);
    form.Steigungsdreieck->trigger();
    // Let the offscreen window be exposed, or repaint() paints nothing.
    QCoreApplication::processEvents();
    Malzaehler zaehlen;
    form.koordinatensystem().Image1->installEventFilter(&zaehlen);
    int z = 0;
    for (auto _ : state) {
        form.lernsequenz().Zaehler->setzeWert(3 + (z++ & 1));
        form.koordinatensystem().Image1->repaint();
    }
    state.counters["gemalt_je_taste"] =
        benchmark::Counter(static_cast<double>(zaehlen.malen) / static_cast<double>(state.iterations()));
}

// Its floor: the same keystroke's work with bare Qt: a spin box takes the
// value, the redraw's floor fills the image of the large class's plot and
// sets its dots and line, and a plain widget repaints it whole.
void bodenTaste(benchmark::State& state)
{
    const Fall f = kFaelle[6];
    const Geometrie g = geometrie(f);
    struct Bild : QWidget {
        QImage bild;
        void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, bild); }
    };
    QWidget fenster;
    fenster.resize(1024, 768);
    auto* feld = new Bild;
    feld->setParent(&fenster);
    feld->setAttribute(Qt::WA_OpaquePaintEvent);
    feld->bild = QImage(f.breite, f.hoehe, QImage::Format_RGB32);
    feld->setGeometry(20, 20, f.breite, f.hoehe);
    auto* zahl = new QSpinBox(&fenster);
    zahl->move(20, 560);
    fenster.show();
    QCoreApplication::processEvents();
    int z = 0;
    for (auto _ : state) {
        zahl->setValue(3 + (z++ & 1));
        boden(feld->bild, g, f.breite - 1);
        feld->repaint();
    }
}

// The whole window rendered into an image of its size in the learning
// sequence, large class, with the equation panel's spin edits: the style
// paints every control anew, as the program has it, keeping no pictures in
// Qt's pixmap cache. Its floor (stilbilder): the same with that cache at Qt's
// default limit, where the style copies each control from the picture it kept.
void fensterMalen(benchmark::State& state, bool stilbilder)
{
    qavo::test::TestUmgebung env(QSize(1280, 1024));
    qavo::TForm1 form(env);
    form.show();
    env.antworte(qavo::ui::ModalErgebnis::Ok);
    form.Lernsequenz1->trigger();
    form.Steigungsdreieck->trigger();
    QCoreApplication::processEvents();
    const int grenze = QPixmapCache::cacheLimit();
    if (stilbilder) QPixmapCache::setCacheLimit(10240);
    Malzaehler zaehlen;
    form.lernsequenz().Zaehler->installEventFilter(&zaehlen);
    QImage bild(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) form.render(&bild);
    benchmark::DoNotOptimize(bild.constBits());
    QPixmapCache::setCacheLimit(grenze);
    QPixmapCache::clear();
    state.counters["zaehler_gemalt"] =
        benchmark::Counter(static_cast<double>(zaehlen.malen) / static_cast<double>(state.iterations()));
}

// One move of the pointer while a line is being drawn, large class: the
// plot widget moves the segment's end and repaints where the old and the
// new segment show (rendered here into an image of the screen's ratio, as
// the window's backing store would be painted), the picture there with the
// segment inverting it. The ends alternate between two far points, so that
// each segment is about 800 logical pixels long.
struct Gummiband {
    explicit Gummiband(double r) : feld(901, 521, nullptr)
    {
        Leinwand& c = feld.leinwand();
        c.setzeVerhaeltnis(r);
        GeradeDaten d;
        d.m_wert = 0.5;
        plot::GeradeZeichnen(c, Geometrie::fuerBild(901, 521, 40, 40), d);
        schirm = QImage(c.bild().size(), QImage::Format_RGB32);
        schirm.setDevicePixelRatio(r);
        feld.render(&schirm, QPoint(), QRegion(), {});
        feld.strichAnfangen(50, 460, qRgb(255, 0, 0));
    }
    QPoint ende(int z) const { return (z & 1) != 0 ? QPoint(850, 60) : QPoint(849, 80); }
    qavo::ui::Bildfeld feld;
    QImage schirm;
};

void gummiband(benchmark::State& state, Fall f)
{
    Gummiband g(f.verhaeltnis);
    int z = 0;
    for (auto _ : state) {
        // What the widget asks to repaint: where the segment was and is.
        const QRegion alt = g.feld.strichGebiet();
        const QPoint p = g.ende(z++);
        g.feld.strichZiehen(p.x(), p.y());
        g.feld.render(&g.schirm, QPoint(), alt + g.feld.strichGebiet(), {});
        benchmark::DoNotOptimize(g.schirm.constBits());
    }
    state.counters["Pixel"] = 800.0 * f.verhaeltnis * std::max(1.0, std::floor(f.verhaeltnis));
}

// Its floor: the same repaint of the same pieces of the picture, without a
// segment, and the new segment's pixels inverted in the screen's image
// straight through scanLine: what any overlay of that segment costs.
void bodenGummiband(benchmark::State& state, Fall f)
{
    Gummiband g(f.verhaeltnis);
    const QPointF anfang = g.feld.strich()->p1();
    const QRegion gebiet =
        g.feld.strichGebiet(anfang, QPointF(g.ende(0))) + g.feld.strichGebiet(anfang, QPointF(g.ende(1)));
    g.feld.strichWegnehmen();
    const int r2 = static_cast<int>(f.verhaeltnis * 2);  // twice the ratio
    const int dicke = std::max(1, r2 / 2);
    QRgb* pixel = reinterpret_cast<QRgb*>(g.schirm.bits());
    const qsizetype proZeile = g.schirm.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (auto _ : state) {
        g.feld.render(&g.schirm, QPoint(), gebiet, {});
        for (int x = 50 * r2 / 2; x < 850 * r2 / 2; ++x)
            for (int d = 0; d < dicke; ++d)
                pixel[(60 * r2 / 2 + (x - 50 * r2 / 2) / 2 + d) * proZeile + x] ^= 0x00ffff;
        benchmark::DoNotOptimize(g.schirm.constBits());
        benchmark::ClobberMemory();
    }
}

// Prints the usual table, then each case's time over its floor's.
class VerhaeltnisBericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& laeufe) override
    {
        benchmark::ConsoleReporter::ReportRuns(laeufe);
        for (const Run& l : laeufe) {
            if (l.error_occurred) continue;
            if (l.run_type == Run::RT_Aggregate && l.aggregate_name != "median") continue;
            const std::string name = l.run_name.function_name;
            zeiten_[name] = l.GetAdjustedRealTime() * umrechnung(l.time_unit);
            cpu_[name] = l.GetAdjustedCPUTime() * umrechnung(l.time_unit);
        }
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        std::FILE* aus = stdout;
        // On a busy machine wall time waits for the processor; the CPU
        // time's factor says what the drawing itself costs.
        std::fprintf(aus, "\n%-40s %12s %12s %8s %10s\n", "Fall", "Zeit (us)", "Boden (us)", "Faktor",
                     "Faktor CPU");
        for (const auto& [name, zeit] : zeiten_) {
            const auto strich = name.find('/');
            if (strich == std::string::npos || name.rfind("Boden", 0) == 0) continue;
            const std::string art = name.substr(0, strich);
            const std::string fall = name.substr(strich + 1);
            const std::string bodenName = "Boden" + art + "/" + fall.substr(0, fall.find('/'));
            const auto b = zeiten_.find(bodenName);
            if (b == zeiten_.end()) continue;
            std::fprintf(aus, "%-40s %12.1f %12.1f %8.2f %10.2f\n", name.c_str(), zeit, b->second,
                         zeit / b->second, cpu_.at(name) / cpu_.at(bodenName));
        }
    }

private:
    static double umrechnung(benchmark::TimeUnit einheit)  // to microseconds
    {
        switch (einheit) {
        case benchmark::kNanosecond: return 1e-3;
        case benchmark::kMicrosecond: return 1.0;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1e6;
        }
        return 1.0;
    }
    std::map<std::string, double> zeiten_;
    std::map<std::string, double> cpu_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Text needs fonts, fonts need an application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    for (const Fall& f : kFaelle) {
        const std::string n = f.name;
        benchmark::RegisterBenchmark(("Achsen/" + n).c_str(), achsen, f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BodenAchsen/" + n).c_str(), bodenAchsen, f)
            ->Unit(benchmark::kMicrosecond);
        if (n.rfind("gross_40", 0) == 0) {
            benchmark::RegisterBenchmark(("Gummiband/" + n).c_str(), gummiband, f)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BodenGummiband/" + n).c_str(), bodenGummiband, f)
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark(("Gerade/" + n + "/dreieck_3_4").c_str(), gerade, f, 3, 4, 0.0)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Gerade/" + n + "/ohne_platz_1_1_b20").c_str(), gerade, f, 1, 1, 20.0)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BodenGerade/" + n).c_str(), bodenGerade, f)
            ->Unit(benchmark::kMicrosecond);
    }

    benchmark::RegisterBenchmark("Taste/gross_40/zaehler_mit_dreieck", tastendruck)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BodenTaste/gross_40", bodenTaste)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Fenster/gross_40", fensterMalen, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BodenFenster/gross_40", fensterMalen, true)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    VerhaeltnisBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
