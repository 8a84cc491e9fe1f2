// A process of its own: a font once loaded stays loaded, so the start must be
// the first window the process makes.
#include "app/ansichten.h"
#include "app/geraden.h"
#include "fenster.h"
#include "testprogramm.h"
#include "ui/steuerelemente.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using namespace qavo;
using namespace qavo::test;

namespace {

// The font files the process has opened: a font's file is mapped the first
// time text in it is measured or drawn.
QSet<QString> schriftdateien()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QSet<QString> dateien;
    for (const QByteArray& zeile : maps.readAll().split('\n')) {
        const qsizetype pfad = zeile.indexOf('/');
        if (pfad >= 0 && zeile.contains("/fonts/")) dateien.insert(QString::fromUtf8(zeile.mid(pfad)));
    }
    return dateien;
}

QString liste(const QSet<QString>& dateien) { return QStringList(dateien.values()).join(QLatin1Char(' ')); }

}  // namespace

class TestStartSchriften : public QObject {
    Q_OBJECT

private slots:
    void verborgeneAnsichtenBringenIhreSchriftenMit();
};

// Each font the start measures costs it a font file, a glyph cache and the
// laying out of text nobody sees yet: the equation's fields (a text field lays
// out its text in the desktop's default font when it is made), the
// introduction to the test (Comic Sans MS) and the protocol (Courier New)
// bring their fonts when they open.
void TestStartSchriften::verborgeneAnsichtenBringenIhreSchriftenMit()
{
    Fenster g;
    TForm1& f = g.form;
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Painted as a learner sees it: grab() would also lay out the hidden
    // menus, in the desktop's default font.
    f.repaint();
    const QSet<QString> start = schriftdateien();
    QVERIFY2(!start.isEmpty(), "the menu's font is drawn at the start");

    f.Lernsequenz1->trigger();
    QVERIFY(f.lernsequenz().Zaehler->isVisible());
    f.repaint();
    const QSet<QString> gleichung = schriftdateien();
    QVERIFY2(!(gleichung - start).isEmpty(),
             qPrintable(QStringLiteral("%1 (default font: %2)")
                            .arg(liste(start), QFontInfo(QApplication::font()).family())));
    f.Lernsequenzbeenden1->trigger();

    f.Lernerfolgskontrolle1->trigger();
    QVERIFY(f.einfuehrung().Memo1->isVisible());
    f.repaint();
    const QSet<QString> angebot = schriftdateien();
    QVERIFY2(!(angebot - gleichung).isEmpty(), qPrintable(liste(gleichung)));

    QTest::mouseClick(f.einfuehrung().lernerf_kontrolle, Qt::LeftButton);
    QVERIFY(!f.auswertung().zeilen().isEmpty());
    QVERIFY2(!(schriftdateien() - angebot).isEmpty(), qPrintable(liste(angebot)));
}

QAVO_TEST_MAIN(TestStartSchriften)
#include "test_startschriften.moc"
