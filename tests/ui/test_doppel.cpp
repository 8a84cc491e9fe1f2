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
