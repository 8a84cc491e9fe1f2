#include "ui/umgebung.h"

#include "model/auswertung.h"
#include "model/zufall.h"
#include "ui/rahmen.h"
#include "ui/schriften.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>

namespace qavo::ui {

ModalErgebnis ergebnisVonDialog(int code)
{
    switch (code) {
    case QDialog::Accepted: return ModalErgebnis::Ok;
    case static_cast<int>(ModalErgebnis::Abbruch): return ModalErgebnis::Abbruch;
    case static_cast<int>(ModalErgebnis::Ja): return ModalErgebnis::Ja;
    case static_cast<int>(ModalErgebnis::Nein): return ModalErgebnis::Nein;
    default: return ModalErgebnis::Keins;
    }
}

ModalErgebnis ergebnisVonNachricht(int knopf)
{
    switch (knopf) {
    case QMessageBox::Ok: return ModalErgebnis::Ok;
    case QMessageBox::Yes: return ModalErgebnis::Ja;
    case QMessageBox::No: return ModalErgebnis::Nein;
    case QMessageBox::Abort:
    case QMessageBox::Cancel: return ModalErgebnis::Abbruch;
    default: return ModalErgebnis::Keins;
    }
}

ModalErgebnis ergebnisVon(const QDialog& dialog, int code)
{
    // A message box finishes with the button it was closed by.
    return qobject_cast<const QMessageBox*>(&dialog) ? ergebnisVonNachricht(code) : ergebnisVonDialog(code);
}

void modalOeffnen(QDialog& dialog, std::function<void(ModalErgebnis)> danach, std::optional<QSize> mittigAuf,
                  bool nachDemZeigen)
{
    auto oeffnen = [&dialog, danach = std::move(danach), mittigAuf]() mutable {
        elternAktivierenNachSchliessen(dialog);
        QObject::connect(
            &dialog, &QDialog::finished, &dialog,
            [&dialog, danach = std::move(danach)](int r) {
                if (danach) danach(ergebnisVon(dialog, r));
            },
            Qt::SingleShotConnection);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        if (mittigAuf) zentriertPlatzieren(&dialog, *mittigAuf);
    };
    const QWidget* eltern = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const bool elternImZeigen =
        eltern && eltern->isVisible() && !(eltern->windowHandle() && eltern->windowHandle()->isVisible());
    if (nachDemZeigen && elternImZeigen)
        QMetaObject::invokeMethod(&dialog, std::move(oeffnen), Qt::QueuedConnection);
    else
        oeffnen();
}

void Zeitgeber::setzeIntervall(int ms)
{
    intervall_ = ms;
    if (aktiv()) anlaufen();
}

void Zeitgeber::starten(int ms)
{
    intervall_ = ms;
    anlaufen();
}

void Zeitgeber::tick()
{
    if (einmalig_) stoppen();
    // A copy: the handler may replace itself.
    const std::function<void()> f = beimTick;
    if (f) f();
}

namespace {

class QtZeitgeber final : public Zeitgeber {
public:
    explicit QtZeitgeber(bool einmalig) : Zeitgeber(einmalig)
    {
        timer_.setSingleShot(einmalig);
        // The minute clock of the test must not drift by a coarse timer's 5 %.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
    }
    void stoppen() override { timer_.stop(); }
    bool aktiv() const override { return timer_.isActive(); }

protected:
    void anlaufen() override { timer_.start(intervall()); }

private:
    QTimer timer_;
};

// One printed line per entry, top to bottom, a new page when the next line
// would not fit. The font's pixel size is a cell height in screen pixels.
bool zeilenDrucken(QPrinter& drucker, const QStringList& zeilen, const QFont& schrift)
{
    drucker.setPageOrientation(QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&drucker)) return false;
    // The program's font names ("Courier", "Courier New") land on installed
    // fonts as on the screen; the size is scaled to the printer's resolution.
    QFont f(schriftPixel(schrift.family(), 12), &drucker);
    if (schrift.pixelSize() > 0) f.setPointSize(std::max(1, druckerPunktgroesse(schrift.pixelSize())));
    p.setFont(f);
    const QFontMetrics fm(f, &drucker);
    const int hoehe = drucker.pageLayout().paintRectPixels(drucker.resolution()).height();
    int y = 0;
    for (const QString& zeile : zeilen) {
        if (y > 0 && y + fm.height() > hoehe) {
            if (!drucker.newPage()) return false;
            y = 0;
        }
        p.drawText(0, y + fm.ascent(), zeile);
        y += fm.lineSpacing();
    }
    return p.end();
}

}  // namespace

struct QtUmgebung::Daten {
    MersenneZufall zufall{static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())};
    QTranslator qtTexte;
};

QtUmgebung::QtUmgebung() : d_(std::make_unique<Daten>())
{
    // Qt's own texts (context menus, the font and file dialogs) in German
    // whatever the system's language, as every text of the program.
    if (d_->qtTexte.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&d_->qtTexte);
}

QtUmgebung::~QtUmgebung() = default;

QSize QtUmgebung::bildschirm() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

Zufall& QtUmgebung::zufall() { return d_->zufall; }

QDateTime QtUmgebung::jetzt() const { return QDateTime::currentDateTime(); }

std::unique_ptr<Zeitgeber> QtUmgebung::zeitgeber(bool einmalig)
{
    return std::make_unique<QtZeitgeber>(einmalig);
}

void QtUmgebung::modalZeigen(QDialog& dialog, std::function<void(ModalErgebnis)> danach)
{
    modalOeffnen(dialog, std::move(danach), std::nullopt, true);
}

void QtUmgebung::fehlermeldung(QWidget* eltern, const QString& text, const QString& titel)
{
    auto* box = new QMessageBox(QMessageBox::Critical, titel, text, QMessageBox::Ok, eltern);
    box->setAttribute(Qt::WA_DeleteOnClose);
    modalOeffnen(*box, nullptr, bildschirm(), true);
}

void QtUmgebung::frage(QWidget* eltern, const QString& text, const QString& titel,
                       std::function<void(bool)> danach)
{
    auto* box =
        new QMessageBox(QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No, eltern);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    box->setEscapeButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    modalOeffnen(
        *box,
        [danach = std::move(danach)](ModalErgebnis r) {
            if (danach) danach(r == ModalErgebnis::Ja);
        },
        bildschirm(), true);
}

void QtUmgebung::schriftWaehlen(QWidget* eltern, const QFont& start,
                                std::function<void(std::optional<QFont>)> danach)
{
    auto* dlg = new QFontDialog(start, eltern);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    modalOeffnen(
        *dlg,
        [dlg, danach = std::move(danach)](ModalErgebnis r) {
            if (!danach) return;
            danach(r == ModalErgebnis::Ok ? std::optional<QFont>(dlg->selectedFont()) : std::nullopt);
        },
        bildschirm(), true);
}

void QtUmgebung::speicherortWaehlen(QWidget* eltern, const QString& vorschlag,
                                    std::function<void(std::optional<QString>)> danach)
{
    auto* dlg = new QFileDialog(eltern);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setAcceptMode(QFileDialog::AcceptSave);
    dlg->setFileMode(QFileDialog::AnyFile);
    dlg->setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dlg->setDefaultSuffix(QStringLiteral("pdf"));
    dlg->selectFile(vorschlag);
    modalOeffnen(
        *dlg,
        [dlg, danach = std::move(danach)](ModalErgebnis r) {
            if (!danach) return;
            const QStringList gewaehlt = dlg->selectedFiles();
            if (r == ModalErgebnis::Ok && !gewaehlt.isEmpty())
                danach(gewaehlt.front());
            else
                danach(std::nullopt);
        },
        bildschirm(), true);
}

bool QtUmgebung::druckerVorhanden() const { return !QPrinterInfo::defaultPrinter().isNull(); }

bool QtUmgebung::drucken(const QStringList& zeilen, const QFont& schrift)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A stopped queue (Qt reads it as an error) would hold the job until
    // someone starts it again: not printed now.
    if (info.isNull() || info.state() == QPrinter::Error) return false;

    // Qt's own print job does not tell when the print server refuses the
    // job (a queue that rejects jobs): the printout would be lost without a
    // word. So the same PDF that Qt would send is written on the printer's
    // page and handed to CUPS here, whose answer counts. Without a folder
    // the file name would be empty, which turns the PDF writer into Qt's
    // own print job: printed behind the program's back.
    QTemporaryDir ordner;
    if (!ordner.isValid()) return false;
    const QString datei = ordner.filePath(QStringLiteral("auswertung.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(datei);
    pdf.setPageLayout(QPrinter(info, QPrinter::HighResolution).pageLayout());
    if (!zeilenDrucken(pdf, zeilen, schrift)) return false;
    // Qt's print support has loaded the library already to find the printer.
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto druckauftrag = reinterpret_cast<decltype(&cupsPrintFile)>(cups.resolve("cupsPrintFile"));
    if (!druckauftrag) return false;
    // An instance ("name/instance") prints on its queue.
    const QByteArray warteschlange = info.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    return druckauftrag(warteschlange.constData(), QFile::encodeName(datei).constData(),
                        "Lernerfolgskontrolle", 0, nullptr) > 0;
}

bool QtUmgebung::alsPdf(const QStringList& zeilen, const QFont& schrift, const QString& pfad)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    return zeilenDrucken(drucker, zeilen, schrift);
}

}  // namespace qavo::ui
