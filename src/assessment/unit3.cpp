#include "assessment/unit3.h"

#include "ui/rahmen.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QPushButton>

namespace qavo {

TForm3::TForm3(ui::Umgebung& umgebung, QWidget* eltern) : QDialog(eltern), umgebung_(umgebung)
{
    setWindowTitle(QStringLiteral("Ergebnis der Lernerfolgskontrolle"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(465, 203);
    setFont(ui::schriftPixel(QStringLiteral("System"), 13));
    ui::setzeHintergrund(this, ui::gelb());

    auto knopf = [this](const QString& text, const QRect& r) {
        auto* k = new QPushButton(text, this);
        k->setGeometry(r);
        return k;
    };
    Label1 =
        ui::satz(QStringLiteral("Sie haben in der zur Verfügung stehenden Zeit         Aufgaben bearbeitet"),
                 QRect(16, 24, 418, 16), this);
    aufg_bearb = ui::zahlenfeld(QRect(290, 21, 22, 24), QStringLiteral("bearbeitete Aufgaben"), this);
    Label2 = ui::satz(QStringLiteral("und dabei         von  52 möglichen Punkten erreicht."),
                      QRect(16, 48, 299, 16), this);
    punktzahl = ui::zahlenfeld(QRect(80, 45, 22, 24), QStringLiteral("erreichte Punkte"), this);
    AWzeigen = knopf(QStringLiteral("Auswertung zeigen"), QRect(16, 96, 201, 25));
    AWdrucken = knopf(QStringLiteral("Auswertung drucken"), QRect(16, 136, 201, 25));
    DrFG = knopf(QStringLiteral("Drucker - Font + Größe"), QRect(272, 96, 169, 25));
    Button1 = knopf(QStringLiteral("Beenden"), QRect(272, 136, 169, 25));

    connect(AWzeigen, &QPushButton::clicked, this, [this] { done(static_cast<int>(ui::ModalErgebnis::Ja)); });
    connect(AWdrucken, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(ui::ModalErgebnis::Nein)); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(static_cast<int>(ui::ModalErgebnis::Ok)); });
    connect(DrFG, &QPushButton::clicked, this, &TForm3::DrFGClick);
}

void TForm3::zeigen(std::int32_t anzahl, std::int32_t punkte)
{
    aufg_bearb->setText(QString::number(anzahl));
    punktzahl->setText(QString::number(punkte));
    // Placed here, not when made: measuring the sentences' font would cost
    // every start a font the learner sees only at the end of a test.
    ui::inLueckeSetzen(aufg_bearb, Label1);
    ui::inLueckeSetzen(punktzahl, Label2);
    // Each number stands in a field of its own, which a screen reader reads
    // only when it is reached: the sentences it hears carry them.
    Label1->setAccessibleName(ui::satzMitZahl(Label1, aufg_bearb->text()));
    Label2->setAccessibleName(ui::satzMitZahl(Label2, punktzahl->text()));
    umgebung_.modalZeigen(*this, [this](ui::ModalErgebnis r) {
        switch (r) {
        case ui::ModalErgebnis::Ja: emit auswertungZeigen(); break;
        case ui::ModalErgebnis::Nein: emit auswertungDrucken(); break;
        case ui::ModalErgebnis::Ok: emit beenden(); break;
        default: emit geschlossen(); break;
        }
    });
}

void TForm3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The keyboard on the first way on, not in a number field: the
    // sentences already carry the numbers.
    AWzeigen->setFocus();
    // The window's outer size is the given one, frame included.
    ui::zentriertPlatzieren(this, umgebung_.bildschirm(), QSize(465, 203));
}

}  // namespace qavo
