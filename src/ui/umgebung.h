#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace qavo {
class Zufall;
}

namespace qavo::ui {

// Results of the program's modal windows.
enum class ModalErgebnis { Keins = 0, Ok = 1, Abbruch = 3, Ja = 6, Nein = 7 };

// Everything the program asks of the outside world. Production wires Qt; tests
// wire doubles with a fixed screen, a seeded random source and recorded
// dialogs, so that no test depends on the machine or waits.
class Umgebung {
public:
    virtual ~Umgebung() = default;

    virtual QSize bildschirm() const = 0;  // the primary screen, in pixels
    virtual Zufall& zufall() = 0;
    virtual QDateTime jetzt() const = 0;

    // Shows a dialog application-modally without a nested event loop; danach
    // runs once with the dialog's result when it closes.
    virtual void modalZeigen(QDialog& dialog, std::function<void(ModalErgebnis)> danach) = 0;

    // The modal error message box: error symbol and one button "OK".
    virtual void fehlermeldung(QWidget* eltern, const QString& text, const QString& titel) = 0;
};

// The real world: the primary screen, a clock-seeded random source, Qt dialogs.
class QtUmgebung : public Umgebung {
public:
    QtUmgebung();
    ~QtUmgebung() override;

    QSize bildschirm() const override;
    Zufall& zufall() override;
    QDateTime jetzt() const override;
    void modalZeigen(QDialog& dialog, std::function<void(ModalErgebnis)> danach) override;
    void fehlermeldung(QWidget* eltern, const QString& text, const QString& titel) override;

private:
    struct Daten;
    Daten* d_;
};

}  // namespace qavo::ui
