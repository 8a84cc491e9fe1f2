// The test environment keeps the production's contracts, so that a test
// driven by it shows what the program does with the real one.
#include "testumgebung.h"

#include <QtTest>

using qavo::test::TestUmgebung;
using qavo::test::TestZeitgeber;

class TestDoppel : public QObject {
    Q_OBJECT

private slots:
    void zeitgeber_data();
    void zeitgeber();
    void leereWarteschlangeIstEinFehler();
    void druckerZeichnetAufOderScheitert();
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
    QVERIFY_THROWS_EXCEPTION(std::logic_error, tg->ticken());  // never started
    t->starten(1500);
    QCOMPARE(tg->starts, 1);
    tg->ticken();
    QCOMPARE(ticks, 1);
    // A one-shot timer is stopped when its handler runs, a periodic one runs on.
    QCOMPARE(aktivImTick, !einmalig);
    QCOMPARE(t->aktiv(), !einmalig);
    if (einmalig) {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, tg->ticken());
    } else {
        tg->ticken();
        QCOMPARE(ticks, 2);
    }
    t->stoppen();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, tg->ticken());
    QCOMPARE(ticks, einmalig ? 1 : 2);
}

void TestDoppel::leereWarteschlangeIstEinFehler()
{
    TestUmgebung env;
    bool gerufen = false;
    QVERIFY_THROWS_EXCEPTION(
        std::logic_error, env.frage(nullptr, QStringLiteral("?"), QString(), [&](bool) { gerufen = true; }));
    QVERIFY(!gerufen);
    env.fragenAntworten = {true};
    env.frage(nullptr, QStringLiteral("?"), QString(), [&](bool ja) { gerufen = ja; });
    QVERIFY(gerufen);
    QCOMPARE(env.fragen.size(), size_t(2));

    std::optional<QFont> schrift(QFont(QStringLiteral("x")));
    env.schriftAntworten = {std::nullopt};
    env.schriftWaehlen(nullptr, QFont(QStringLiteral("Courier")),
                       [&](std::optional<QFont> f) { schrift = f; });
    QVERIFY(!schrift);
    QCOMPARE(env.schriftStarts.front().family(), QStringLiteral("Courier"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, env.speicherortWaehlen(nullptr, QString(), nullptr));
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

QTEST_MAIN(TestDoppel)
#include "test_doppel.moc"
