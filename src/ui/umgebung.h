#pragma once

#include <QDateTime>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace qavo {
class Zufall;
}

namespace qavo::ui {

// Results of the program's modal windows.
enum class ModalErgebnis { Keins = 0, Ok = 1, Abbruch = 3, Ja = 6, Nein = 7 };

// A dialog's result code as the program reads it: Accepted is Ok, Rejected
// (also the frame's close button) is Keins, and the program's own dialogs end
// with the codes of ModalErgebnis. Any other code is Keins.
ModalErgebnis ergebnisVonDialog(int code);

// A message box's result, a QMessageBox::StandardButton: Yes, No, Ok; Abort
// and Cancel both read as Abbruch. Any other button is Keins.
ModalErgebnis ergebnisVonNachricht(int knopf);

// The code a dialog finished with, read by the dialog's kind.
ModalErgebnis ergebnisVon(const QDialog& dialog, int code);

// The program's one way to show a dialog modally: application-modal,
// without a nested event loop. danach runs once, with the dialog's result,
// when it closes, and the window the dialog blocked is activated again.
// mittigAuf centres it by its outer frame on a screen of that size.
//
// nachDemZeigen: called while the dialog's parent is still being shown
// (from the parent's show event, before Qt has put the parent's native
// window on the screen), the dialog is opened on the event loop's next turn
// instead, after the events already queued; by then the parent's show has
// finished and its window has gone to the window manager first. It waits
// for nothing more: not for the window manager to map or frame the parent.
// Without it the window manager would get the dialog first and focus the
// parent after it for a moment, and a key typed into the dialog would be
// lost. A test that answers dialogs without running the event loop opens
// at once.
void modalOeffnen(QDialog& dialog, std::function<void(ModalErgebnis)> danach,
                  std::optional<QSize> mittigAuf = std::nullopt, bool nachDemZeigen = false);

// A timer on the event loop. The handler runs on each tick; a one-shot timer
// is stopped before its handler runs, so the handler may start it again.
class Zeitgeber {
public:
    explicit Zeitgeber(bool einmalig) : einmalig_(einmalig) {}
    virtual ~Zeitgeber() = default;
    Zeitgeber(const Zeitgeber&) = delete;
    Zeitgeber& operator=(const Zeitgeber&) = delete;

    bool einmalig() const { return einmalig_; }
    int intervall() const { return intervall_; }  // milliseconds
    // Sets the interval without starting; a running timer starts over with it.
    void setzeIntervall(int ms);
    // Starts with the given interval; a running timer starts over.
    void starten(int ms);
    virtual void stoppen() = 0;
    virtual bool aktiv() const = 0;

    std::function<void()> beimTick;

protected:
    virtual void anlaufen() = 0;  // (re)start with intervall()
    void tick();

private:
    bool einmalig_;
    int intervall_ = 0;
};

// Everything the program asks of the outside world. Production wires Qt; tests
// wire doubles with a fixed screen, a seeded random source, timers ticked by
// hand, recorded dialogs and a recording printer, so that no test depends on
// the machine or waits. Dialogs never run a nested event loop: each reports
// through a callback that runs once, when it closes.
class Umgebung {
public:
    virtual ~Umgebung() = default;

    virtual QSize bildschirm() const = 0;  // the primary screen, in pixels
    virtual Zufall& zufall() = 0;
    virtual QDateTime jetzt() const = 0;

    // A new stopped timer; the caller owns it. The environment outlives it.
    virtual std::unique_ptr<Zeitgeber> zeitgeber(bool einmalig) = 0;

    // Shows a dialog application-modally (modalOeffnen); danach runs once
    // with the dialog's result when it closes.
    virtual void modalZeigen(QDialog& dialog, std::function<void(ModalErgebnis)> danach) = 0;

    // The modal error message box: error symbol and one button "OK".
    virtual void fehlermeldung(QWidget* eltern, const QString& text, const QString& titel) = 0;

    // A modal question with the buttons "Ja" and "Nein"; danach gets true for
    // "Ja". Closing it otherwise counts as "Nein".
    virtual void frage(QWidget* eltern, const QString& text, const QString& titel,
                       std::function<void(bool)> danach) = 0;

    // The font dialog, starting at start; nullopt when cancelled.
    virtual void schriftWaehlen(QWidget* eltern, const QFont& start,
                                std::function<void(std::optional<QFont>)> danach) = 0;

    // A save dialog for a PDF file; nullopt when cancelled.
    virtual void speicherortWaehlen(QWidget* eltern, const QString& vorschlag,
                                    std::function<void(std::optional<QString>)> danach) = 0;

    // Whether a default printer is there to print on.
    virtual bool druckerVorhanden() const = 0;

    // Prints the lines as a portrait text job on the default printer, one
    // printed line per entry in schrift (its pixel size is a cell height in
    // screen pixels), a new page when one is full. False when nothing could
    // be printed: no printer, a stopped queue, or a job the print server
    // refused.
    virtual bool drucken(const QStringList& zeilen, const QFont& schrift) = 0;

    // The same printout as a PDF file at pfad; false when it cannot be written.
    virtual bool alsPdf(const QStringList& zeilen, const QFont& schrift, const QString& pfad) = 0;
};

// The real world: the primary screen, a clock-seeded random source, Qt timers,
// dialogs and printers; and Qt's own texts in German for as long as it lives.
class QtUmgebung final : public Umgebung {
public:
    QtUmgebung();
    ~QtUmgebung() override;
    QtUmgebung(const QtUmgebung&) = delete;
    QtUmgebung& operator=(const QtUmgebung&) = delete;

    QSize bildschirm() const override;
    Zufall& zufall() override;
    QDateTime jetzt() const override;
    std::unique_ptr<Zeitgeber> zeitgeber(bool einmalig) override;
    void modalZeigen(QDialog& dialog, std::function<void(ModalErgebnis)> danach) override;
    void fehlermeldung(QWidget* eltern, const QString& text, const QString& titel) override;
    void frage(QWidget* eltern, const QString& text, const QString& titel,
               std::function<void(bool)> danach) override;
    void schriftWaehlen(QWidget* eltern, const QFont& start,
                        std::function<void(std::optional<QFont>)> danach) override;
    void speicherortWaehlen(QWidget* eltern, const QString& vorschlag,
                            std::function<void(std::optional<QString>)> danach) override;
    bool druckerVorhanden() const override;
    bool drucken(const QStringList& zeilen, const QFont& schrift) override;
    bool alsPdf(const QStringList& zeilen, const QFont& schrift, const QString& pfad) override;

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

}  // namespace qavo::ui
