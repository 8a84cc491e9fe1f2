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

TForm2::TForm2(QSize bildschirm, QWidget* eltern) : QDialog(eltern), bildschirm_(bildschirm)
{
    // Single border, no title-bar buttons, no caption; the window system's
    // close command still reaches it and counts as "nächste Aufgabe".
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setWindowTitle(QString());
    setFixedSize(282, 107);
    setFont(ui::schriftPixel(QStringLiteral("System"), 13));
    ui::setzeHintergrund(this, ui::aqua());

    const QFont arial13 = ui::schriftPixel(QStringLiteral("Arial"), 13);
    auto satz = [&](const QString& text, const QRect& r) {
        auto* l = new ui::Label(text, this);
        l->setFont(arial13);
        l->setGeometry(r);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        return l;
    };
    Label1 = satz(QStringLiteral("Es sind noch         Aufgaben zu bearbeiten."), QRect(15, 24, 252, 16));
    Label2 = satz(QStringLiteral("  Es ist noch         Aufgabe zu bearbeiten."), QRect(8, 24, 243, 16));
    Aufgabenzahl = new ui::Zeile(QString(), this);
    Aufgabenzahl->setGeometry(98, 24, 22, 24);
    Aufgabenzahl->setReadOnly(true);
    Aufgabenzahl->setAlignment(Qt::AlignCenter);
    Aufgabenzahl->setAccessibleName(QStringLiteral("verbleibende Aufgaben"));

    Button1 = knopf(QStringLiteral("nächste Aufgabe"), QRect(16, 72, 145, 25), this);
    Button2 = knopf(QStringLiteral("abbrechen"), QRect(184, 72, 81, 25), this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { done(static_cast<int>(ui::ModalErgebnis::Ok)); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(ui::ModalErgebnis::Abbruch)); });
}

void TForm2::FormActivate()
{
    Button1->setFocus();
    Label1->hide();
    Label2->hide();
    const int n = Aufgabenzahl->text().toInt();
    ui::Label* satz = n < 2 ? Label2 : Label1;
    satz->show();
    ui::inLueckeSetzen(Aufgabenzahl, satz);
}

void TForm2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
    ui::zentriertPlatzieren(this, bildschirm_);
}

}  // namespace qavo
