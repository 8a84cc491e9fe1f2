// The printed evaluation of a test and the printer font.
#include "assessment/auswertung.h"

#include "model/auswertung.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace qavo {

namespace {

const QString kTitel = QStringLiteral("Auswertung drucken");

// Offers to save the printout as a PDF file, asking again while the chosen
// file cannot be written.
void pdfAnbieten(ui::Umgebung& umgebung, QWidget* eltern, const QString& frage, const QStringList& zeilen,
                 const QFont& schrift, const QString& vorschlag, std::function<void()> danach);

}  // namespace

void druckerschriftWaehlen(ui::Umgebung& umgebung, QWidget* eltern, QFont& dialogSchrift,
                           QFont& druckerSchrift)
{
    umgebung.schriftWaehlen(eltern, dialogSchrift,
                            [&dialogSchrift, &druckerSchrift](std::optional<QFont> gewaehlt) {
                                if (!gewaehlt) return;
                                dialogSchrift = *gewaehlt;
                                // The dialog's size number becomes the printer font's cell height.
                                druckerSchrift = QFont(gewaehlt->family());
                                druckerSchrift.setPixelSize(gewaehlt->pointSize());
                            });
}

void auswertungDrucken(ui::Umgebung& umgebung, QWidget* eltern, const QStringList& protokoll,
                       const QFont& schrift, std::function<void()> danach)
{
    const QDateTime jetzt = umgebung.jetzt();
    const QLocale ort;
    std::vector<std::string> protokollZeilen;
    for (const QString& zeile : protokoll) protokollZeilen.push_back(zeile.toStdString());
    QStringList zeilen;
    for (const std::string& zeile :
         ausdruckZeilen(ort.toString(jetzt.date(), QLocale::ShortFormat).toStdString(),
                        ort.toString(jetzt.time(), QLocale::LongFormat).toStdString(), protokollZeilen))
        zeilen << ui::text(zeile);

    if (umgebung.druckerVorhanden() && umgebung.drucken(zeilen, schrift)) {
        danach();
        return;
    }

    // Nothing printed: the same printout can go into a PDF file instead, so
    // the evaluation is never lost. The date in the name is ISO, which holds
    // no path separator whatever the system's date format.
    const QString vorschlag =
        QDir(QDir::homePath())
            .filePath(QStringLiteral("Lernerfolgskontrolle_%1.pdf").arg(jetzt.date().toString(Qt::ISODate)));
    pdfAnbieten(umgebung, eltern,
                umgebung.druckerVorhanden()
                    ? QStringLiteral("Die Auswertung konnte nicht gedruckt werden.\n"
                                     "Möchten Sie sie stattdessen als PDF-Datei speichern?")
                    : QStringLiteral("Es ist kein Drucker eingerichtet.\n"
                                     "Möchten Sie die Auswertung stattdessen als PDF-Datei speichern?"),
                zeilen, schrift, vorschlag, std::move(danach));
}

namespace {

void pdfAnbieten(ui::Umgebung& umgebung, QWidget* eltern, const QString& frage, const QStringList& zeilen,
                 const QFont& schrift, const QString& vorschlag, std::function<void()> danach)
{
    umgebung.frage(eltern, frage, kTitel, [&umgebung, eltern, zeilen, schrift, vorschlag, danach](bool ja) {
        if (!ja) {
            danach();
            return;
        }
        umgebung.speicherortWaehlen(
            eltern, vorschlag, [&umgebung, eltern, zeilen, schrift, danach](std::optional<QString> pfad) {
                if (!pfad || umgebung.alsPdf(zeilen, schrift, *pfad)) {
                    danach();
                    return;
                }
                // Asked again until the file is written or the learner gives up.
                pdfAnbieten(umgebung, eltern,
                            QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n"
                                           "Möchten Sie die Auswertung an einem anderen Ort speichern?")
                                .arg(QFileInfo(*pfad).fileName()),
                            zeilen, schrift, *pfad, danach);
            });
    });
}

}  // namespace

}  // namespace qavo
