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
    void spaeterAntworten();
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

QTEST_MAIN(TestDoppel)
#include "test_doppel.moc"
