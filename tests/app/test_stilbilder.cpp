// The window leaves no pictures of its controls in Qt's pixmap cache: Qt
// keeps the key of every picture it drops there, and the style's keys carry
// the palette, which every colour change renews, so what the cache held
// would grow with the session.
#define Q_TEST_QPIXMAPCACHE  // QPixmapCache::totalUsed
#include "aufgabenfenster.h"
#include "testprogramm.h"
#include "ui/steuerelemente.h"

#include <QPixmapCache>
#include <QtTest>

using namespace qavo;

class TestStilbilder : public QObject {
    Q_OBJECT

private slots:
    void nichtsBehalten();
};

// A practice task answered wrong, its solution shown: the equation panel
// turns yellow, and its spin edits and the task's buttons are painted as the
// screen shows them.
void TestStilbilder::nichtsBehalten()
{
    test::AufgabenFenster w;
    TForm1& f = w.form;
    w.stelle(f.atyp3);
    test::tippe(f.lernsequenz().Zaehler, QStringLiteral("7"));
    test::tippe(f.lernsequenz().Nenner, QStringLiteral("3"));
    test::tippe(f.lernsequenz().b_wert_zaehler, QStringLiteral("1"));
    test::tippe(f.lernsequenz().b_wert_nenner, QStringLiteral("1"));
    w.klick(f.aufgabenpanel().PruefTaste);
    w.klick(f.aufgabenpanel().loesung);
    QCOMPARE(f.lernsequenz().Panel1->farbe(), ui::gelb());
    QVERIFY(!f.grab().isNull());
    QCOMPARE(QPixmapCache::totalUsed(), 0);
}

QAVO_TEST_MAIN(TestStilbilder)
#include "test_stilbilder.moc"
