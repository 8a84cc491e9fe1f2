/*
 * Builds a small modal dialog once and refills it for each showing. zeigen stores the number and
 * asks the environment to show the dialog; the show event then picks the sentence, moves the
 * number into it and centres the window. Closing travels back as the result code given to done,
 * which the callback in zeigen turns into one of two signals.
 */
#include "assessment/unit2.h"

#include "ui/rahmen.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QPushButton>

namespace qavo {

namespace {

QPushButton* knopf(const QString& text, const QRect& r, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setGeometry(r);
    return k;
}

}  // namespace

TForm2::TForm2(ui::Umgebung& umgebung, QWidget* eltern) : QDialog(eltern), umgebung_(umgebung)
{
    // Single border, no title-bar buttons, no caption; the window system's
    // close command still reaches it and counts as "nächste Aufgabe".
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setWindowTitle(QString());
    // Without a caption a screen reader would have nothing to call it.
    setAccessibleName(QStringLiteral("Lernerfolgskontrolle"));
    setFixedSize(282, 107);
    setFont(ui::schriftPixel(QStringLiteral("System"), 13));
    ui::setzeHintergrund(this, ui::aqua());

    // Both sentences keep a run of blanks as the gap for the number field, which FormActivate
    // places there; new wording must keep such a gap.
    Label1 = ui::satz(QStringLiteral("Es sind noch         Aufgaben zu bearbeiten."), QRect(15, 24, 252, 16),
                      this);
    Label2 =
        ui::satz(QStringLiteral("  Es ist noch         Aufgabe zu bearbeiten."), QRect(8, 24, 243, 16), this);
    Aufgabenzahl = ui::zahlenfeld(QRect(98, 24, 22, 24), QStringLiteral("verbleibende Aufgaben"), this);

    Button1 = knopf(QStringLiteral("nächste Aufgabe"), QRect(16, 72, 145, 25), this);
    Button2 = knopf(QStringLiteral("abbrechen"), QRect(184, 72, 81, 25), this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(static_cast<int>(ui::ModalErgebnis::Ok)); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(ui::ModalErgebnis::Abbruch)); });
}

void TForm2::zeigen(std::int32_t rest)
{
    // Set before modalZeigen, since the show event reads it to choose the sentence.
    rest_ = rest;
    Aufgabenzahl->setText(QString::number(rest));
    umgebung_.modalZeigen(*this, [this](ui::ModalErgebnis r) {
        if (r == ui::ModalErgebnis::Abbruch)
            emit abbrechen();
        else
            emit naechsteAufgabe();
    });
}

void TForm2::FormActivate()
{
    Button1->setFocus();
    Label1->hide();
    Label2->hide();
    // A rest of 1 takes the singular sentence, 2 or more the plural. Hiding both labels first
    // drops the choice of the previous showing.
    ui::Label* satz = rest_ < 2 ? Label2 : Label1;
    satz->show();
    ui::inLueckeSetzen(Aufgabenzahl, satz);
}

void TForm2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
    ui::zentriertPlatzieren(this, umgebung_.bildschirm());
}

}  // namespace qavo
