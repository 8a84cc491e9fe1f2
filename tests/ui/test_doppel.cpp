// The test environment keeps the production's contracts, so that a test
// driven by it shows what the program does with the real one.
#include "testumgebung.h"

#include <QProcess>
#include <QtTest>

using qavo::test::TestUmgebung;
using qavo::test::TestZeitgeber;

class TestDoppel : public QObject {
    Q_OBJECT

private slots:
    void zeitgeber_data();
    void zeitgeber();
    void warteschlangenAntworten();
    void fehlendeAntwortIstEinFehlschlag();
    void druckerZeichnetAufOderScheitert();
    void spaeterAntworten();
};

// Run by fehlendeAntwortIstEinFehlschlag in a child process of this binary,
// where each row is meant to fail.
class DoppelImKind : public QObject {
    Q_OBJECT

private slots:
    void ohneAntwort_data();
    void ohneAntwort();
};

void TestDoppel::zeitgeber_data()
{
    QTest::addColumn<bool>("einmalig");
    QTest::newRow("one-shot") << true;
    QTest::newRow("periodic") << false;
}

void TestDoppel::zeitgeber()
{
    QFETCH(bool, einmalig);
    TestUmgebung env;
    const auto t = env.zeitgeber(einmalig);
    QCOMPARE(env.zeitgeberListe.size(), size_t(1));
    auto* tg = env.zeitgeberListe.front();
    QCOMPARE(static_cast<qavo::ui::Zeitgeber*>(tg), t.get());
    int ticks = 0;
    bool aktivImTick = false;
    t->beimTick = [&] {
        ++ticks;
        aktivImTick = t->aktiv();
    };
    QVERIFY(!t->aktiv());
    t->starten(1500);
    QCOMPARE(tg->starts, 1);
    tg->ticken();
    QCOMPARE(ticks, 1);
    // A one-shot timer is stopped when its handler runs, a periodic one runs on.
    QCOMPARE(aktivImTick, !einmalig);
    QCOMPARE(t->aktiv(), !einmalig);
    if (!einmalig) {
        tg->ticken();
        QCOMPARE(ticks, 2);
    }
    t->stoppen();
    QVERIFY(!t->aktiv());
}

// Dialogs answer from their queues, in order, and record what they were asked.
void TestDoppel::warteschlangenAntworten()
{
    TestUmgebung env;
    bool gerufen = false;
    env.fragenAntworten = {true};
    env.frage(nullptr, QStringLiteral("?"), QString(), [&](bool ja) { gerufen = ja; });
    QVERIFY(gerufen);
    QCOMPARE(env.fragen.size(), size_t(1));
    QVERIFY(env.fragenAntworten.empty());

    std::optional<QFont> schrift(QFont(QStringLiteral("x")));
    env.schriftAntworten = {std::nullopt};
    env.schriftWaehlen(nullptr, QFont(QStringLiteral("Courier")),
                       [&](std::optional<QFont> f) { schrift = f; });
    QVERIFY(!schrift);
    QCOMPARE(env.schriftStarts.front().family(), QStringLiteral("Courier"));

    env.zufall_.folge = {3, 0};
    QCOMPARE(env.zufall().zahl(4), 3);
    QCOMPARE(env.zufall().zahl(4), 0);
}

// A test that asks a double for more than it scripted (an answer, a tick, a
// dialog, a draw) fails, with the double's reason, and the binary runs on to
// its other tests and its totals instead of aborting.
void TestDoppel::fehlendeAntwortIstEinFehlschlag()
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QAVO_DOPPEL_KIND"), QStringLiteral("1"));
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(kind.waitForFinished(30000));
    const QString aus = QString::fromUtf8(kind.readAllStandardOutput());
    QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kind.exitCode(), 6);  // one failure per row
    for (const char* grund : {"no answer queued for the question", "no answer queued for the font dialog",
                              "no answer queued for the save dialog", "tick of a stopped timer",
                              "no dialog is open", "queued draw 7 outside 0 .. 4"})
        QVERIFY2(aus.contains(QLatin1String(grund)), grund);
    QVERIFY2(aus.contains(QStringLiteral("Totals: 2 passed, 6 failed")), qPrintable(aus.right(300)));
}

void DoppelImKind::ohneAntwort_data()
{
    QTest::addColumn<QString>("was");
    for (const char* w : {"frage", "schrift", "speicherort", "ticken", "antworte", "zufall"})
        QTest::newRow(w) << w;
}

void DoppelImKind::ohneAntwort()
{
    QFETCH(QString, was);
    TestUmgebung env;
    // Each asks once for what the test did not give, then checks the
    // neutral answer the double went on with.
    if (was == "frage") {
        bool ja = true;
        env.frage(nullptr, QStringLiteral("?"), QString(), [&](bool j) { ja = j; });
        QVERIFY(!ja);
    } else if (was == "schrift") {
        std::optional<QFont> f(QFont(QStringLiteral("x")));
        env.schriftWaehlen(nullptr, QFont(), [&](std::optional<QFont> g) { f = g; });
        QVERIFY(!f);
    } else if (was == "speicherort") {
        std::optional<QString> p(QStringLiteral("x"));
        env.speicherortWaehlen(nullptr, QString(), [&](std::optional<QString> q) { p = q; });
        QVERIFY(!p);
    } else if (was == "ticken") {
        const auto t = env.zeitgeber(true);
        int ticks = 0;
        t->beimTick = [&] { ++ticks; };
        env.zeitgeberListe.front()->ticken();
        QCOMPARE(ticks, 0);
    } else if (was == "antworte") {
        env.antworte(qavo::ui::ModalErgebnis::Ok);
    } else {
        env.zufall_.folge = {7};
        QCOMPARE(env.zufall().zahl(5), 0);
    }
}

void TestDoppel::druckerZeichnetAufOderScheitert()
{
    TestUmgebung env;
    const QStringList zeilen{QStringLiteral("eins"), QStringLiteral("zwei")};
    QFont f(QStringLiteral("Courier"));
    f.setPixelSize(10);
    QVERIFY(env.drucken(zeilen, f));
    QVERIFY(env.alsPdf(zeilen, f, QStringLiteral("/tmp/a.pdf")));
    QCOMPARE(env.gedruckt.size(), size_t(2));
    QCOMPARE(env.gedruckt[0].zeilen, zeilen);
    QCOMPARE(env.gedruckt[0].schrift.pixelSize(), 10);
    QVERIFY(env.gedruckt[0].pfad.isEmpty());
    QCOMPARE(env.gedruckt[1].pfad, QStringLiteral("/tmp/a.pdf"));

    env.drucker = false;
    QVERIFY(!env.druckerVorhanden());
    QVERIFY(!env.drucken(zeilen, f));
    env.druckFehler = true;
    QVERIFY(!env.alsPdf(zeilen, f, QStringLiteral("/tmp/b.pdf")));
    QCOMPARE(env.gedruckt.size(), size_t(2));
}

// Answers that come later: each dialog stays open while other things happen,
// is recorded and takes its answer from its queue when it is delivered, in
// the order the dialogs opened; a dialog its answer opens waits again.
void TestDoppel::spaeterAntworten()
{
    using Art = TestUmgebung::Dialogart;
    TestUmgebung env;
    env.spaeter = true;
    QStringList ablauf;
    env.fehlermeldung(nullptr, QStringLiteral("Division durch Null !"), QStringLiteral("Fehler"));
    env.frage(nullptr, QStringLiteral("Als PDF?"), QStringLiteral("Drucken"), [&](bool ja) {
        ablauf << (ja ? QStringLiteral("ja") : QStringLiteral("nein"));
        if (ja)
            env.speicherortWaehlen(nullptr, QStringLiteral("/tmp/v.pdf"), [&](std::optional<QString> p) {
                ablauf << p.value_or(QStringLiteral("abgebrochen"));
            });
    });
    QCOMPARE(env.offen.size(), size_t(2));
    QVERIFY(env.offen[0].art == Art::Meldung);
    QVERIFY(env.offen[1].art == Art::Frage && env.offen[1].text == QStringLiteral("Als PDF?"));
    QVERIFY(env.offenArt(Art::Frage) && !env.offenArt(Art::Speicher));
    QVERIFY(env.meldungen.empty() && env.fragen.empty());

    // Queued after the question was asked: the answer is taken on delivery.
    env.fragenAntworten = {true};
    QVERIFY(env.zustellen());
    QCOMPARE(env.meldungen.size(), size_t(1));
    QCOMPARE(env.meldungen[0].titel, QStringLiteral("Fehler"));
    QVERIFY(ablauf.isEmpty());
    QVERIFY(env.zustellen());
    QCOMPARE(ablauf, QStringList{QStringLiteral("ja")});
    QCOMPARE(env.fragen.size(), size_t(1));
    QCOMPARE(env.fragen[0].text, QStringLiteral("Als PDF?"));
    QCOMPARE(env.offen.size(), size_t(1));
    QVERIFY(env.offen[0].art == Art::Speicher && env.offen[0].text == QStringLiteral("/tmp/v.pdf"));
    env.speicherAntworten = {QStringLiteral("/tmp/w.pdf")};
    QVERIFY(env.zustellen());
    QCOMPARE(ablauf, (QStringList{QStringLiteral("ja"), QStringLiteral("/tmp/w.pdf")}));
    QCOMPARE(env.speicherVorschlaege, std::vector<QString>{QStringLiteral("/tmp/v.pdf")});
    QVERIFY(!env.zustellen());

    std::optional<QFont> schrift;
    env.schriftWaehlen(nullptr, QFont(QStringLiteral("Courier")),
                       [&](std::optional<QFont> f) { schrift = f; });
    QVERIFY(env.offenArt(Art::Schrift) && env.offen[0].text == QStringLiteral("Courier"));
    env.schriftAntworten = {QFont(QStringLiteral("Arial"))};
    QVERIFY(!schrift);
    QVERIFY(env.zustellen());
    QCOMPARE(schrift->family(), QStringLiteral("Arial"));

    // Off: each dialog answers at once again.
    env.spaeter = false;
    env.fragenAntworten = {false};
    env.frage(nullptr, QStringLiteral("?"), QString(), [&](bool ja) { ablauf << (ja ? "ja" : "nein"); });
    QCOMPARE(ablauf.back(), QStringLiteral("nein"));
    QVERIFY(env.offen.empty());
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("QAVO_DOPPEL_KIND")) {
        DoppelImKind kind;
        return QTest::qExec(&kind, argc, argv);
    }
    TestDoppel t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_doppel.moc"
