// The printed evaluation of a test and the printer font.
#include "app/geraden.h"

#include "model/auswertung.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace qavo {

namespace {

const QString kTitel = QStringLiteral("Auswertung drucken");

}  // namespace

void TForm1::Drucker1Click()
{
    umgebung_.schriftWaehlen(this, FontDialog1Font, [this](std::optional<QFont> gewaehlt) {
        if (!gewaehlt) return;
        FontDialog1Font = *gewaehlt;
        // The dialog's size number becomes the printer font's cell height.
        DruckerFont = QFont(gewaehlt->family());
        DruckerFont.setPixelSize(gewaehlt->pointSize());
    });
}

void TForm1::AuswertungDrucken(std::function<void()> danach)
{
    const QDateTime jetzt = umgebung_.jetzt();
    const QLocale ort;
    std::vector<std::string> protokollZeilen;
    for (const QString& zeile : protokoll->zeilen()) protokollZeilen.push_back(zeile.toStdString());
    QStringList zeilen;
    // The date as the system writes it; the clock as hours, minutes and
    // seconds in every locale: a locale's long time format adds the zone
    // ("UTC", "CET") and in some an AM/PM, which "… Uhr" does not take.
    for (const std::string& zeile :
         ausdruckZeilen(ort.toString(jetzt.date(), QLocale::ShortFormat).toStdString(),
                        jetzt.time().toString(QStringLiteral("HH:mm:ss")).toStdString(), protokollZeilen))
        zeilen << ui::text(zeile);

    if (umgebung_.druckerVorhanden() && umgebung_.drucken(zeilen, DruckerFont)) {
        danach();
        return;
    }

    // Nothing printed: the same printout can go into a PDF file instead, so
    // the evaluation is never lost. The date in the name is ISO, which holds
    // no path separator whatever the system's date format.
    const QString vorschlag =
        QDir(QDir::homePath())
            .filePath(QStringLiteral("Lernerfolgskontrolle_%1.pdf").arg(jetzt.date().toString(Qt::ISODate)));
    pdfAnbieten(umgebung_.druckerVorhanden()
                    ? QStringLiteral("Die Auswertung konnte nicht gedruckt werden.\n"
                                     "Möchten Sie sie stattdessen als PDF-Datei speichern?")
                    : QStringLiteral("Es ist kein Drucker eingerichtet.\n"
                                     "Möchten Sie die Auswertung stattdessen als PDF-Datei speichern?"),
                zeilen, vorschlag, std::move(danach));
}

void TForm1::pdfAnbieten(const QString& frage, const QStringList& zeilen, const QString& vorschlag,
                         std::function<void()> danach)
{
    umgebung_.frage(this, frage, kTitel, [this, zeilen, vorschlag, danach](bool ja) {
        if (!ja) {
            danach();
            return;
        }
        umgebung_.speicherortWaehlen(
            this, vorschlag, [this, zeilen, vorschlag, danach](std::optional<QString> pfad) {
                if (!pfad || umgebung_.alsPdf(zeilen, DruckerFont, *pfad)) {
                    danach();
                    return;
                }
                // Asked again until the file is written or the learner gives up.
                pdfAnbieten(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n"
                                           "Möchten Sie die Auswertung an einem anderen Ort speichern?")
                                .arg(QFileInfo(*pfad).fileName()),
                            zeilen, *pfad, danach);
            });
    });
}

}  // namespace qavo
