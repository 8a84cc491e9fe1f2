// The evaluation printed through a real print server: a whole test taken
// through the window's handlers, "Auswertung drucken" pressed, the job
// followed through CUPS, and the PDF that came out of the queue read back as
// text. Runs inside cupssitzung.py, which starts the server and its PDF
// queue as the default printer.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "assessment/unit2.h"
#include "assessment/unit3.h"
#include "offeneaufgabe.h"
#include "testumgebung.h"
#include "ui/bildfeld.h"
#include "ui/spinedit.h"
#include "ui/steuerelemente.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cmath>

using namespace qavo;
using ui::ModalErgebnis;

namespace {

// The scripted world of the other window tests, with the real printer and
// PDF writer: what the program asks of the printer reaches CUPS.
class DruckUmgebung final : public ui::Umgebung {
public:
    test::TestUmgebung test;
    ui::QtUmgebung echt;

    QSize bildschirm() const override { return test.bildschirm(); }
    Zufall& zufall() override { return test.zufall(); }
    QDateTime jetzt() const override { return test.jetzt(); }
    std::unique_ptr<ui::Zeitgeber> zeitgeber(bool einmalig) override { return test.zeitgeber(einmalig); }
    void modalZeigen(QDialog& d, std::function<void(ModalErgebnis)> danach) override
    {
        test.modalZeigen(d, std::move(danach));
    }
    void fehlermeldung(QWidget* e, const QString& text, const QString& titel) override
    {
        test.fehlermeldung(e, text, titel);
    }
    void frage(QWidget* e, const QString& text, const QString& titel,
               std::function<void(bool)> danach) override
    {
        test.frage(e, text, titel, std::move(danach));
    }
    void schriftWaehlen(QWidget* e, const QFont& start,
                        std::function<void(std::optional<QFont>)> danach) override
    {
        test.schriftWaehlen(e, start, std::move(danach));
    }
    void speicherortWaehlen(QWidget* e, const QString& vorschlag,
                            std::function<void(std::optional<QString>)> danach) override
    {
        test.speicherortWaehlen(e, vorschlag, std::move(danach));
    }
    bool druckerVorhanden() const override { return echt.druckerVorhanden(); }
    bool drucken(const QStringList& zeilen, const QFont& schrift) override
    {
        return echt.drucken(zeilen, schrift);
    }
    bool alsPdf(const QStringList& zeilen, const QFont& schrift, const QString& pfad) override
    {
        return echt.alsPdf(zeilen, schrift, pfad);
    }
};

// 2026-12-15 05:45:34 UTC; the test runs with TZ=Europe/Berlin.
constexpr qint64 kAugenblick = 1797313534;
constexpr int ox = 450;  // origin of the large class's plot, 40 pixels a unit
constexpr int oy = 260;

QString warteschlange() { return qEnvironmentVariable("QAVO_CUPS_WARTESCHLANGE"); }

// A CUPS command-line client against the test's server; its output.
QString cups(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(programm), p.readAllStandardError().constData());
        return QStringLiteral("(failed)");
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The queue's jobs in a state lpstat knows ("completed", "not-completed").
int auftraege(const char* welche)
{
    const QString aus = cups(QStringLiteral("lpstat"), {QStringLiteral("-W"), QLatin1String(welche),
                                                        QStringLiteral("-o"), warteschlange()});
    return int(aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

QString poppler(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Fenster {
    DruckUmgebung env;
    TForm1 form{env};

    Fenster()
    {
        env.test.zeit = QDateTime::fromSecsSinceEpoch(kAugenblick);
        form.show();
        env.test.antworte(ModalErgebnis::Ok);
        QApplication::setActiveWindow(&form);
    }

    void klick(QPushButton* k)
    {
        QVERIFY2(k->isVisible(), qPrintable(k->text()));
        QTest::mouseClick(k, Qt::LeftButton);
    }
    static void tippe(ui::SpinEdit* s, int wert)
    {
        s->setFocus();
        s->lineEdit()->selectAll();
        QTest::keyClicks(s, QString::number(wert));
    }
    // Answers the open task, right or with the intercept one too high, so
    // that the protocol holds both arrows and the correct fractions.
    void antworten(bool richtig)
    {
        const Aufgabengaben gz = test::gaben(form);
        if (gz.aufgabentyp == '8') {
            klick(gz.punkt_auf_gerade == richtig ? form.aufgabenpanel().ja : form.aufgabenpanel().nein);
            return;
        }
        if (gz.aufgabentyp == '1') {
            // The line of the equation the panel shows, or one unit higher.
            const double m = double(form.lernsequenz().Zaehler->wert()) / form.lernsequenz().Nenner->wert();
            const double b =
                double(form.lernsequenz().b_wert_zaehler->wert()) / form.lernsequenz().b_wert_nenner->wert() +
                (richtig ? 0 : 1);
            auto punkt = [&](double x) {
                return QPoint(ox + int(x * 40), oy - int(std::lround((m * x + b) * 40)));
            };
            QTest::mousePress(form.koordinatensystem().Image1, Qt::LeftButton, Qt::NoModifier, punkt(-2));
            QTest::mouseMove(form.koordinatensystem().Image1, punkt(2));
            QTest::mouseRelease(form.koordinatensystem().Image1, Qt::LeftButton, Qt::NoModifier, punkt(2));
        } else {
            const int bz = gz.loes_b_zaehler + (richtig ? 0 : gz.loes_b_nenner);
            tippe(form.lernsequenz().Zaehler, gz.loes_m_zaehler);
            tippe(form.lernsequenz().Nenner, gz.loes_m_nenner);
            tippe(form.lernsequenz().b_wert_zaehler, bz);
            tippe(form.lernsequenz().b_wert_nenner, gz.loes_b_nenner);
        }
        klick(form.aufgabenpanel().bewerten);
    }
    // The whole test: every third answer wrong, each followed by the
    // feedback time and "nächste Aufgabe"; ends at the result dialog.
    void ganzerTest()
    {
        form.Lernerfolgskontrolle1->trigger();
        klick(form.einfuehrung().lernerf_kontrolle);
        for (int i = 0; i < 12; ++i) {
            antworten(i % 3 != 1);
            env.test.zeitgeberListe.at(0)->ticken();
            if (form.Form2 && form.Form2->isVisible()) env.test.antworte(ModalErgebnis::Ok);
        }
        QVERIFY(form.Form3 && form.Form3->isVisible());
    }
    bool menueFrei() const
    {
        for (QAction* a : form.menuBar()->actions())
            if (!a->isEnabled()) return false;
        return true;
    }
    // What the program meant to print, the title written out by hand.
    QStringList erwartet() const
    {
        QStringList l{QStringLiteral("Lernerfolgskontrolle am 15.12.26 ( 06:45:34 Uhr )"),
                      QStringLiteral(" "), form.auswertung().ueberschrift->toPlainText(),
                      QString(109, QLatin1Char('-'))};
        return l + form.auswertung().zeilen();
    }
};

// Waits for the queue's completed jobs to reach the count. The server works
// on its own; the wait is bounded.
bool warteAufAuftraege(int anzahl)
{
    QDeadlineTimer frist(60000);
    while (!frist.hasExpired()) {
        if (auftraege("completed") >= anzahl) return true;
        QTest::qWait(100);
    }
    return false;
}

// The printed lines as a fixed-pitch reader sees them: every character on
// its grid cell, so blanks inside a line count; trailing blanks, page
// breaks and blank lines dropped.
QStringList gelesen(const QString& pdf, double zeichenbreite)
{
    const QString text = poppler(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-fixed"), QString::number(zeichenbreite),
                                  QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QStringList zeilen;
    for (QString z : text.split(QLatin1Char('\n'))) {
        z.remove(QLatin1Char('\f'));
        while (z.endsWith(QLatin1Char(' '))) z.chop(1);
        if (!z.isEmpty()) zeilen << z;
    }
    return zeilen;
}

}  // namespace

class TestCupsDruck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void druckDurchDieWarteschlange();
    void warteschlangeNimmtNichts_data();
    void warteschlangeNimmtNichts();
    void keinPlatzFuerDenAuftrag();
    void instanzDrucktAufIhrerWarteschlange();
};

void TestCupsDruck::initTestCase()
{
    if (warteschlange().isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        QFAIL("run inside cupssitzung.py: no print server of the test's own");
    // The program finds the queue as any program does, through Qt.
    QVERIFY(ui::QtUmgebung().druckerVorhanden());
    // A German system, as the C library sees it too: the set-up generates
    // the locale, without which the C library would fall back to "C".
    QVERIFY2(QByteArray(std::setlocale(LC_TIME, nullptr)) == "de_DE.UTF-8",
             "the locale de_DE.UTF-8 is missing: sh tools/setup.sh");
    QCOMPARE(QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat), QStringLiteral("15.12.26"));
}

void TestCupsDruck::druckDurchDieWarteschlange()
{
    Fenster w;
    w.ganzerTest();
    const int vorher = auftraege("completed");
    w.env.test.fragenAntworten = {false};  // should the PDF offer come
    QFile::remove(qEnvironmentVariable("QAVO_CUPS_AUSGABE"));
    w.klick(w.form.Form3->AWdrucken);
    // Printed: no question, no file offered, the dialog back.
    QVERIFY2(w.env.test.fragen.empty(),
             qPrintable(w.env.test.fragen.empty() ? QString() : w.env.test.fragen[0].text));
    QVERIFY(w.form.Form3 && w.form.Form3->isVisible());
    QVERIFY(w.menueFrei());
    QVERIFY2(warteAufAuftraege(vorher + 1), "the job did not complete");
    QCOMPARE(auftraege("not-completed"), 0);

    const QString pdf = qEnvironmentVariable("QAVO_CUPS_AUSGABE");
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    if (qEnvironmentVariableIsSet("QAVO_CUPS_BEHALTEN")) {
        const QString kopie = qEnvironmentVariable("QAVO_CUPS_BEHALTEN");
        QFile::remove(kopie);
        QFile::copy(pdf, kopie);
    }

    // Portrait A4, not turned.
    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch seite =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(seite.hasMatch(), qPrintable(info));
    QVERIFY2(seite.captured(1).toDouble() < seite.captured(2).toDouble(), qPrintable(info));
    QVERIFY2(QRegularExpression(QStringLiteral("Page rot:\\s+0\\b")).match(info).hasMatch(),
             qPrintable(info));

    // The lines run across the sheet's short side: the line of 109 minus
    // signs lies flat, about 109 cells of 4.8 points wide (a page printed
    // landscape comes out turned on the portrait sheet).
    const QString kaesten =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch strich =
        QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                          "yMax=\"([\\d.]+)\">-{109}</word>"))
            .match(kaesten);
    QVERIFY2(strich.hasMatch(), qPrintable(kaesten.left(2000)));
    const double breite = strich.captured(3).toDouble() - strich.captured(1).toDouble();
    const double hoehe = strich.captured(4).toDouble() - strich.captured(2).toDouble();
    QVERIFY2(std::abs(breite - 109 * 4.8) < 4.8 && hoehe < 20,
             qPrintable(QStringLiteral("%1 x %2 points").arg(breite).arg(hoehe)));

    // The printer font's size: cell height 10 at start-up prints at 8 points.
    const QString xml = poppler(QStringLiteral("pdftohtml"),
                                {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                 QStringLiteral("-q"), QStringLiteral("-zoom"), QStringLiteral("1"), pdf});
    const QRegularExpressionMatch schrift =
        QRegularExpression(QStringLiteral("<fontspec [^>]*size=\"(\\d+)\"[^>]*family=\"([^\"]*)\""))
            .match(xml);
    QVERIFY2(schrift.hasMatch(), qPrintable(xml.left(2000)));
    QCOMPARE(schrift.captured(1).toInt(), 8);
    QVERIFY2(!xml.contains(QRegularExpression(QStringLiteral("<fontspec [^>]*size=\"(?!8\")"))),
             "every printed line in the one font size");

    // Every line in order, with its blanks: a fixed-pitch font's character
    // is 0.6 of its size wide (8 points: 4.8). The margin's indent is the
    // title's, the same for every line.
    const QStringList soll = w.erwartet();
    QStringList ist = gelesen(pdf, 4.8);
    QVERIFY(!ist.isEmpty());
    const qsizetype rand = ist.first().indexOf(QLatin1String("Lernerfolgskontrolle"));
    QVERIFY(rand >= 0);
    for (QString& z : ist) {
        QVERIFY2(z.left(rand).trimmed().isEmpty(), qPrintable(z));
        z.remove(0, rand);
    }
    QStringList sollOhneLeere;
    for (const QString& z : soll) {
        QString t = z;
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        if (!t.isEmpty()) sollOhneLeere << t;
    }
    QCOMPARE(ist.size(), sollOhneLeere.size());
    for (qsizetype i = 0; i < ist.size(); ++i)
        QVERIFY2(ist.at(i) == sollOhneLeere.at(i),
                 qPrintable(QStringLiteral("line %1\nprinted: \"%2\"\nmeant:   \"%3\"")
                                .arg(i)
                                .arg(ist.at(i), sollOhneLeere.at(i))));
    // The umlauts and the footer came through.
    QVERIFY(!ist.filter(QStringLiteral("Ihre Lösung")).isEmpty());
    QVERIFY(ist.last().trimmed().startsWith(QStringLiteral("entspricht der Note:")));
}

void TestCupsDruck::warteschlangeNimmtNichts_data()
{
    QTest::addColumn<QString>("aus");  // what the administrator did
    QTest::addColumn<QString>("an");   // and undoes afterwards
    QTest::newRow("stopped") << QStringLiteral("cupsdisable") << QStringLiteral("cupsenable");
    QTest::newRow("rejecting jobs") << QStringLiteral("cupsreject") << QStringLiteral("cupsaccept");
}

// A queue that is stopped or refuses jobs: the program hears of it, offers
// the PDF file and writes it; the queue holds nothing that might come out
// later unasked.
void TestCupsDruck::warteschlangeNimmtNichts()
{
    QFETCH(QString, aus);
    QFETCH(QString, an);
    Fenster w;
    w.ganzerTest();
    const int vorher = auftraege("all");
    QVERIFY(cups(aus, {warteschlange()}) != QStringLiteral("(failed)"));
    const auto wieder = qScopeGuard([&] { cups(an, {warteschlange()}); });

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("auswertung.pdf"));
    w.env.test.fragenAntworten = {true};
    w.env.test.speicherAntworten = {datei};
    w.klick(w.form.Form3->AWdrucken);
    QCOMPARE(w.env.test.fragen.size(), size_t(1));
    QVERIFY2(
        w.env.test.fragen[0].text.startsWith(QStringLiteral("Die Auswertung konnte nicht gedruckt werden.")),
        qPrintable(w.env.test.fragen[0].text));
    QVERIFY(w.form.Form3 && w.form.Form3->isVisible());
    QVERIFY(w.menueFrei());
    QCOMPARE(auftraege("all"), vorher);

    const QString text =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Lernerfolgskontrolle am 15.12.26 ( 06:45:34 Uhr )")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("entspricht der Note:")));
}

// The job is written to a temporary file before CUPS gets it; where none
// can be written, nothing is sent and the PDF offer comes.
void TestCupsDruck::keinPlatzFuerDenAuftrag()
{
    Fenster w;
    w.ganzerTest();
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // A file where the folder should be: not even root can write below it.
    const QString keinOrdner = ordner.filePath(QStringLiteral("datei"));
    QFile datei(keinOrdner);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    const int vorher = auftraege("all");
    const QByteArray alt = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(keinOrdner));
    const auto zurueck = qScopeGuard([&] {
        if (alt.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", alt);
    });
    w.env.test.fragenAntworten = {false};
    // Not even begun: a printout started without its file would be Qt's own
    // job on the default printer.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPdfPrinter|QPainter::begin")));
    w.klick(w.form.Form3->AWdrucken);
    QCOMPARE(w.env.test.fragen.size(), size_t(1));
    QVERIFY(
        w.env.test.fragen[0].text.startsWith(QStringLiteral("Die Auswertung konnte nicht gedruckt werden.")));
    QCOMPARE(auftraege("all"), vorher);
    QVERIFY(w.form.Form3 && w.form.Form3->isVisible());
}

// A printer instance ("queue/instance": the queue with the user's own
// defaults) chosen as the default printer prints on its queue.
void TestCupsDruck::instanzDrucktAufIhrerWarteschlange()
{
    const QString lpoptions = QStringLiteral("lpoptions");
    const QString fehler = QStringLiteral("(failed)");
    const QString instanz = warteschlange() + QStringLiteral("/Kopie");
    QVERIFY(cups(lpoptions, {QStringLiteral("-p"), instanz, QStringLiteral("-o"),
                             QStringLiteral("sides=one-sided")}) != fehler);
    QVERIFY(cups(lpoptions, {QStringLiteral("-d"), instanz}) != fehler);
    const auto zurueck = qScopeGuard([&] {
        cups(lpoptions, {QStringLiteral("-x"), instanz});
        cups(lpoptions, {QStringLiteral("-d"), warteschlange()});
    });
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), instanz);

    Fenster w;
    w.ganzerTest();
    const int vorher = auftraege("completed");
    w.env.test.fragenAntworten = {false};  // should the PDF offer come
    w.klick(w.form.Form3->AWdrucken);
    QVERIFY2(w.env.test.fragen.empty(),
             qPrintable(w.env.test.fragen.empty() ? QString() : w.env.test.fragen[0].text));
    QVERIFY2(warteAufAuftraege(vorher + 1), "the job did not complete");
}

QTEST_MAIN(TestCupsDruck)
#include "test_cupsdruck.moc"
