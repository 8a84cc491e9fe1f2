// The long random run: at least a million learner actions from one seed.
// Prints the actions per second and the resident memory every 10,000 actions,
// and the seed; a failure prints the seed and
// the shortest action list found that still fails.
#include "zufallsbedienung.h"

#include "assessment/ablauf.h"

#include <QApplication>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include <malloc.h>
#include <unistd.h>
#ifdef QAVO_SANITIZER_BUILD
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

std::atomic<std::size_t> g_schritt{0};
std::uint64_t g_saat = 0;
std::atomic<bool> g_wache{true};  // off while shrinking, which reports no steps

// A hang cannot be shrunk in the process it hangs: name the seed and the
// action, and end.
void wachhund(int sekunden)
{
    std::size_t zuletzt = SIZE_MAX;
    int still = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::size_t jetzt = g_schritt.load();
        still = jetzt == zuletzt ? still + 1 : 0;
        zuletzt = jetzt;
        if (g_wache.load() && still >= sekunden) {
            std::fprintf(stderr, "HÄNGT: Saat %llu, Aktion %zu läuft seit %d s\n",
                         static_cast<unsigned long long>(g_saat), jetzt, sekunden);
            std::fflush(stderr);
            std::_Exit(3);
        }
    }
}

// A crash cannot be shrunk in the process that crashed: name the seed and
// the action (async-signal-safe: write(2) only).
void absturzMelden()
{
    char text[96] = "ABSTURZ: Saat ";
    std::size_t n = std::strlen(text);
    auto zahl = [&](unsigned long long v) {
        char ziffern[24];
        int k = 0;
        do ziffern[k++] = static_cast<char>('0' + v % 10);
        while ((v /= 10) != 0);
        while (k > 0) text[n++] = ziffern[--k];
    };
    zahl(g_saat);
    for (const char* t = ", Aktion "; *t; ++t) text[n++] = *t;
    zahl(g_schritt.load());
    text[n++] = '\n';
    [[maybe_unused]] const ssize_t w = write(2, text, n);
}

void signalMelden(int signal)
{
    absturzMelden();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Every new window makes the offscreen platform say it cannot size to hints.
void meldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints"))) return;
    qt_message_output(typ, ort, text);
}

}  // namespace

// The process's resident memory in MiB, as the kernel counts it.
double residentMiB()
{
    long seiten = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &seiten, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the heap holds in blocks not freed, in MiB: resident memory less what
// the allocator keeps in freed blocks.
double heapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(meldung);
    QApplication app(argc, argv);

    std::uint64_t saat = std::random_device{}();
    std::size_t anzahl = 1000000;
    std::vector<QSize> schirme;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--saat")) {
            saat = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--aktionen")) {
            anzahl = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--schirm")) {
            const QStringList m = QString::fromLatin1(argv[i + 1]).split(QLatin1Char('x'));
            if (m.size() == 2) schirme.emplace_back(m[0].toInt(), m[1].toInt());
        }
    }
    if (schirme.empty()) schirme = qavo::test::alleSchirme();
    QString schirmText;
    for (const QSize& s : schirme) schirmText += QStringLiteral(" %1x%2").arg(s.width()).arg(s.height());
    g_saat = saat;
#ifdef QAVO_SANITIZER_BUILD
    const char* build = "mit AddressSanitizer und UBSan";
#else
    const char* build = "ohne Sanitizer";
#endif
    std::printf("Saat %llu, %zu Aktionen, Build %s, Bildschirme%s, Pixelverhältnis %g\n",
                static_cast<unsigned long long>(saat), anzahl, build, qPrintable(schirmText),
                app.devicePixelRatio());
    std::fflush(stdout);
    // Long enough for an action of a run that yields to every other process.
    std::thread(wachhund, 300).detach();
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, signalMelden);
#ifdef QAVO_SANITIZER_BUILD
    __sanitizer_set_death_callback(absturzMelden);
#endif

    // Drawn as they run: the list would hold more than the program, and it
    // is drawn again from the seed if a failure needs it.
    qavo::test::Wuerfel wuerfel(saat);
    const auto start = std::chrono::steady_clock::now();
    // A run stopped before its end still tells how far it came, and how fast.
    const qavo::test::Ergebnis e = qavo::test::ausfuehren(
        anzahl, [&wuerfel] { return wuerfel.naechste(); },
        [&start](std::size_t k) {
            g_schritt.store(k + 1);  // the next action's index
            if ((k + 1) % 10000 == 0) {
                const double s =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::printf(
                    "  %zu Aktionen, %.0f s, %.0f Aktionen/s, resident %.1f MiB, Heap belegt %.1f MiB\n",
                    k + 1, s, static_cast<double>(k + 1) / s, residentMiB(), heapMiB());
                std::fflush(stdout);
            }
        },
        schirme);
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Aktionen: %zu (wirksam %zu), %.1f s, %.0f Aktionen/s, Saat %llu, Build %s\n", e.ausgefuehrt,
                e.wirksam, sekunden, static_cast<double>(e.ausgefuehrt) / sekunden,
                static_cast<unsigned long long>(saat), build);
    std::printf("Aktionen nach Phase des Tests:");
    for (std::size_t i = 0; i < e.phasen.size(); ++i)
        std::printf(" %s %zu", qPrintable(qavo::test::phasenName(static_cast<qavo::ablauf::Phase>(i))),
                    e.phasen[i]);
    std::printf("\nwirksame Aktionen je Zeile der Tabelle:");
    for (std::size_t i = 0; i < e.zeilen.size(); ++i)
        std::printf(" %s %zu;", qavo::test::aktionstabelle()[i].name, e.zeilen[i]);
    std::printf(
        "\nAktionen bei offenem Dialog der Umgebung: Druckfrage %zu Speicherdialog %zu Schriftdialog %zu "
        "Meldung %zu",
        e.frageOffen, e.speicherOffen, e.schriftOffen, e.meldungOffen);
    std::printf("\nAktionen je Bildschirm:");
    for (std::size_t i = 0; i < e.schirme.size(); ++i)
        std::printf(" %dx%d %zu", schirme[i].width(), schirme[i].height(), e.schirme[i]);
    std::printf("\nAusdrucke und PDF-Dateien: %zu\n", e.drucke);
    if (e.fehler.isEmpty()) return 0;

    std::printf("FEHLER bei Aktion %zu (Saat %llu):\n", e.fehlerBei, static_cast<unsigned long long>(saat));
    for (const QString& f : e.fehler) std::printf("  %s\n", qPrintable(f));
    std::fflush(stdout);
    g_wache.store(false);
    const qavo::test::Gekuerzt kurz =
        qavo::test::schrumpfen(qavo::test::folgeWuerfeln(saat, e.fehlerBei + 1), schirme);
    std::printf("Kürzeste Folge, die noch scheitert (%zu Aktionen, Bildschirm %dx%d):\n", kurz.folge.size(),
                kurz.schirm.width(), kurz.schirm.height());
    for (const qavo::test::Aktion& a : kurz.folge)
        std::printf("  %s\n", qPrintable(qavo::test::beschreibung(a)));
    const qavo::test::Ergebnis k = qavo::test::ausfuehren(kurz.folge, {}, {kurz.schirm});
    for (const QString& f : k.fehler) std::printf("  -> %s\n", qPrintable(f));
    return 1;
}
