// The program with its real environment on whatever platform Qt is started
// on (the Wayland test starts it on a headless compositor), driven through
// its handlers: the information box must come and close, and one drawing
// task must be answered right. Prints what it saw; exit code 0 when all held.
// No wait may hang: each step has a deadline.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "help/info.h"
#include "model/aufgabengaben.h"
#include "tasks/aufgabe.h"
#include "ui/bildfeld.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <functional>

using namespace qavo;

namespace {

// Runs the event loop until bedingung holds or the deadline passes.
bool warte(const std::function<bool()>& bedingung, int ms = 15000)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void maus(QWidget* w, QEvent::Type art, QPointF ort)
{
    QMouseEvent e(art, ort, w->mapToGlobal(ort), Qt::LeftButton,
                  art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ui::QtUmgebung umgebung;
    TForm1 f(umgebung);
    f.show();
    int fehler = 0;
    auto melde = [&](bool gut, const char* was) {
        std::printf("%s %s\n", gut ? "ok:" : "FEHLER:", was);
        std::fflush(stdout);
        if (!gut) ++fehler;
        return gut;
    };
    std::printf("plattform %s\n", qPrintable(QGuiApplication::platformName()));

    if (!melde(warte([&] { return f.neutral().InfoBox->isVisible(); }), "Infobox sichtbar")) return 1;
    melde(warte([&] {
              return f.neutral().InfoBox->windowHandle() && f.neutral().InfoBox->windowHandle()->isExposed();
          }),
          "Infobox dargestellt");
    f.neutral().InfoBox->Button1->click();
    if (!melde(warte([&] { return !f.neutral().InfoBox->isVisible(); }), "Infobox geschlossen")) return 1;
    melde(warte([&] { return f.windowHandle() && f.windowHandle()->isExposed(); }),
          "Hauptfenster dargestellt");

    f.atyp1->trigger();
    // Drawing is on: the plot takes the keyboard by Tab.
    const aufgaben::Aufgabe* aufgabe = f.offeneAufgabe();
    melde(aufgabe && aufgabe->gaben().aufgabentyp == '1' && (f.Image1->focusPolicy() & Qt::TabFocus),
          "Aufgabe gestellt");
    const Aufgabengaben& gaben = aufgabe->gaben();
    const double m = double(gaben.zufall_1) / gaben.zufall_2;
    const double b = double(gaben.zufall_3) / gaben.zufall_4;
    // On the y-axis at b, then two units to the right, in logical pixels.
    const int ox = f.geometrie().ursprung_x, oy = f.geometrie().ursprung_y, e = f.geometrie().einheit_x;
    const QPointF von(ox, oy - static_cast<double>(std::lround(b * e)));
    const QPointF nach(ox + 2 * e, oy - static_cast<double>(std::lround((b + 2 * m) * e)));
    maus(f.Image1, QEvent::MouseButtonPress, von);
    maus(f.Image1, QEvent::MouseMove, (von + nach) / 2);
    maus(f.Image1, QEvent::MouseMove, nach);
    maus(f.Image1, QEvent::MouseButtonRelease, nach);
    f.aufgabenpanel().PruefTaste->click();
    const QString urteil = f.aufgabenpanel().aufgabe->text();
    std::printf("urteil \"%s\"\n", qPrintable(urteil));
    melde(urteil == QStringLiteral("  Das ist richtig !  "), "Aufgabe beantwortet");

    const qreal r = f.Image1->devicePixelRatioF();
    std::printf("verhaeltnis %g leinwand %g bild %dx%d\n", r, f.Image1->leinwand().verhaeltnis(),
                f.Image1->leinwand().bild().width(), f.Image1->leinwand().bild().height());
    melde(f.Image1->leinwand().verhaeltnis() == std::max<qreal>(r, 1),
          "Leinwand im Verhaeltnis des Fensters");
    std::printf("%s\n", fehler == 0 ? "fertig" : "fehlgeschlagen");
    return fehler == 0 ? 0 : 1;
}
