/*
 * Draws the program's symbol pixel by pixel, without an image file, and builds the information
 * dialog that displays it. The constructor lays everything out at fixed positions, with the texts
 * and the symbol as children of the panel, so their coordinates count from its corner. The
 * position on the screen is set only when the dialog is shown.
 */
#include "help/info.h"

#include "ui/rahmen.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace qavo {

QImage TInfoBox::programmSymbol()
{
    QImage bild(32, 32, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before any drawing.
    bild.fill(ui::rgb(farben::weiss));
    // Points outside the 32 by 32 image are dropped. Later points overwrite earlier ones, so the
    // order of the loops below decides what lies on top.
    auto punkt = [&](int x, int y, QRgb c) {
        if (x >= 0 && x < 32 && y >= 0 && y < 32) bild.setPixel(x, y, c);
    };
    const QRgb schwarz = ui::rgb(farben::schwarz), gruen = ui::rgb(farben::gruen),
               blau = ui::rgb(farben::blau), silber = ui::rgb(farben::silber);
    // Grid dots, axes with arrows, then a green line with its slope triangle.
    for (int x = 4; x < 32; x += 6)
        for (int y = 4; y < 32; y += 6) punkt(x, y, silber);
    // The axes cross at (10, 19) and stop one pixel short of the image's edges.
    for (int i = 1; i < 31; ++i) {
        punkt(i, 19, schwarz);
        punkt(10, i, schwarz);
    }
    // Each arrowhead runs back from its tip, (10, 1) and (30, 19), and widens by one pixel to both
    // sides per step: for i = 3 the upper one reaches (7, 4) and (13, 4).
    for (int i = 1; i <= 3; ++i) {
        punkt(10 - i, 1 + i, schwarz);
        punkt(10 + i, 1 + i, schwarz);
        punkt(30 - i, 19 - i, schwarz);
        punkt(30 - i, 19 + i, schwarz);
    }
    for (int x = 16; x <= 22; ++x) punkt(x, 16, blau);
    for (int y = 10; y <= 16; ++y) punkt(22, y, blau);
    for (int x = 1; x < 31; ++x) {
        // Rounds 2x/3 to the nearest whole number, as integer division alone would cut it off: x =
        // 4 gives 8 / 3 = 2 with remainder 2, so one more is taken off and y is 21. The second
        // pixel below makes the line two pixels thick.
        const int y = 24 - x * 2 / 3 + ((x * 2) % 3 == 2 ? -1 : 0);
        punkt(x, y, gruen);
        punkt(x, y + 1, gruen);
    }
    return bild;
}

QImage TInfoBox::programmSymbol(int groesse)
{
    const QImage symbol = programmSymbol();
    // At a multiple of 32 each pixel becomes a whole block, so the fast mode keeps edges sharp; 64
    // gives blocks of 2 by 2. At 48 it would repeat pixels unevenly, so smoothing is used.
    const Qt::TransformationMode art =
        groesse % symbol.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    return symbol.scaled(groesse, groesse, Qt::IgnoreAspectRatio, art);
}

TInfoBox::TInfoBox(QSize bildschirm, QWidget* eltern) : QDialog(eltern), bildschirm_(bildschirm)
{
    setWindowTitle(QStringLiteral("Info zum Programm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(403, 264);
    setFont(ui::schriftPixel(QStringLiteral("System"), 13));
    ui::setzeHintergrund(this, ui::silber());

    Panel1 = new ui::Panel(this);
    // A groove: lowered outer ring, raised inner ring, one pixel each.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setzeFarbe(ui::silber());
    Panel1->setGeometry(32, 8, 337, 193);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap::fromImage(programmSymbol()));
    Panel1->setAccessibleName(QStringLiteral("Qavo – lineare Funktionen"));
    ProgramIcon->setAccessibleName(QStringLiteral("Programmsymbol: eine Gerade im Koordinatensystem"));

    auto label = [this](const QString& text, int x, int y, const QFont& f) {
        auto* l = new ui::Label(text, Panel1);
        l->setFont(f);
        l->setzeFarbe(ui::silber());
        // Read back after setzeFarbe, so that only the text colour is replaced.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        l->move(x, y);
        return l;
    };
    Label3 = label(QStringLiteral("Qavo"), 136, 16, ui::schriftPixel(QStringLiteral("Arial"), 27, true));
    Produktname = label(QStringLiteral("Qavo"), 60, 80, ui::schriftPixel(QStringLiteral("Arial"), 13, true));
    Label1 =
        label(QStringLiteral("zum Thema"), 130, 104, ui::schriftPixel(QStringLiteral("Arial"), 13, true));
    Copyright = label(QStringLiteral("© 2026 Qavo-Entwicklerteam – frei für Schule und Unterricht"), 8, 168,
                      ui::schriftPixel(QStringLiteral("Arial"), 11));

    Label2 = new QLabel(QStringLiteral("Lineare Funktionen"), Panel1);
    Label2->setFont(ui::schriftPixel(QStringLiteral("Arial"), 16, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The height comes from sizeHint, which depends on the font, so the font must be set first.
    // With left edge 94 and width 148 the text centres on 168, the middle of the 337 wide panel.
    Label2->setGeometry(94, 130, 148, Label2->sizeHint().height());

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(144, 224, 121, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TInfoBox::Button1Click);
}

void TInfoBox::Button1Click() { done(static_cast<int>(ui::ModalErgebnis::Ok)); }

// Uses the screen size handed to the constructor.
void TInfoBox::zentrieren() { ui::zentriertPlatzieren(this, bildschirm_); }

void TInfoBox::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Runs at every showing, so a dialog that was moved and closed comes up centred again.
    zentrieren();
}

}  // namespace qavo
