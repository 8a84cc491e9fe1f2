// The production environment: dialog results, modality, the dialogs' answers,
// timers on the real event loop and printing to a PDF file.
#include "testprogramm.h"
#include "ui/umgebung.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <type_traits>

using namespace qavo::ui;

// Qt Test carries the values of a data column as QVariant, so the enum has to be a known meta type
// before the first addColumn or QFETCH that uses it. The macro belongs at global scope, hence the
// qualified name.
Q_DECLARE_METATYPE(qavo::ui::ModalErgebnis)

static_assert(!std::is_copy_constructible_v<QtUmgebung> && !std::is_copy_assignable_v<QtUmgebung>,
              "a copy would free the environment's data twice");

namespace {

// The one visible top-level widget of type T, as a dialog opened by the
// environment leaves it.
template <typename T>
T* offenerDialog()
{
    // Null stands for none as well as for two or more, so a caller's QVERIFY on the result checks
    // that exactly one such dialog is open. The cast also accepts classes derived from T.
    T* gefunden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
            if (gefunden) return nullptr;
            gefunden = t;
        }
    return gefunden;
}

// Objects given to deleteLater() die only on a DeferredDelete event, which processEvents() does
// not deliver to a test function. Sending those events here, for every receiver, lets a test see
// its QPointer turn null.
void loeschenAusfuehren() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Counts the page objects in the raw bytes of the file, or gives -1 if it cannot be opened, which
// no page count equals. Latin-1 maps each byte to one character, so binary streams do no harm to
// the search.
int seitenIn(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(f.readAll());
    // The lookahead leaves out "/Type /Pages", the node of the page tree; otherwise a file with
    // one page would count as two or more.
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

QStringList zeilen(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("%1.  Zeile des Protokolls").arg(i, 3);
    return l;
}

// The size is in pixels; pointSize() of such a font is -1.
QFont zelle(int hoehe)
{
    QFont f(QStringLiteral("Courier"));
    f.setPixelSize(hoehe);
    return f;
}

}  // namespace

// Qt Test runs each private slot as a test; one with a partner named _data runs once for each row
// that the partner adds.
class TestQtUmgebung : public QObject {
    Q_OBJECT

private slots:
    void dialogCodes_data();
    void dialogCodes();
    void nachrichtKnoepfe_data();
    void nachrichtKnoepfe();
    void modalZeigenEinDialog_data();
    void modalZeigenEinDialog();
    void modalZeigenEineNachricht_data();
    void modalZeigenEineNachricht();
    void modalAusDemZeigenDesFensters_data();
    void modalAusDemZeigenDesFensters();
    void fehlermeldungIstModalUndSchliesstSich();
    void frage_data();
    void frage();
    void schriftWaehlen_data();
    void schriftWaehlen();
    void speicherortWaehlen_data();
    void speicherortWaehlen();
    void zeitgeberEinmalig();
    void zeitgeberPeriodisch();
    void zeitgeberIntervall();
    void pdfSeitenNachSchrift();
    void pdfUnschreibbar();
    void druckenOhneDrucker();

private:
    // Shared by all tests here. A dialog that one of them leaves open would still be among the
    // top-level widgets in the next, and offenerDialog() would then find two and return null.
    QtUmgebung env_;
};

void TestQtUmgebung::dialogCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<ModalErgebnis>("ergebnis");
    QTest::newRow("Accepted") << int(QDialog::Accepted) << ModalErgebnis::Ok;
    QTest::newRow("Rejected") << int(QDialog::Rejected) << ModalErgebnis::Keins;
    QTest::newRow("abbrechen") << 3 << ModalErgebnis::Abbruch;
    QTest::newRow("ja") << 6 << ModalErgebnis::Ja;
    QTest::newRow("nein") << 7 << ModalErgebnis::Nein;
    QTest::newRow("unknown 2") << 2 << ModalErgebnis::Keins;
    // The codes of done() and the button values of a message box are separate sets: Yes is 0x4000,
    // which as a dialog code means nothing and must give Keins.
    QTest::newRow("a button value") << int(QMessageBox::Yes) << ModalErgebnis::Keins;
}

void TestQtUmgebung::dialogCodes()
{
    QFETCH(int, code);
    QFETCH(ModalErgebnis, ergebnis);
    QCOMPARE(ergebnisVonDialog(code), ergebnis);
    QDialog d;
    // ergebnisVon() must read the code by the kind of box it is given: for a plain dialog as
    // ergebnisVonDialog() does, for a message box, in nachrichtKnoepfe(), as
    // ergebnisVonNachricht() does.
    QCOMPARE(ergebnisVon(d, code), ergebnis);
}

void TestQtUmgebung::nachrichtKnoepfe_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<ModalErgebnis>("ergebnis");
    QTest::newRow("Ok") << int(QMessageBox::Ok) << ModalErgebnis::Ok;
    QTest::newRow("Yes") << int(QMessageBox::Yes) << ModalErgebnis::Ja;
    QTest::newRow("No") << int(QMessageBox::No) << ModalErgebnis::Nein;
    QTest::newRow("Abort") << int(QMessageBox::Abort) << ModalErgebnis::Abbruch;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << ModalErgebnis::Abbruch;
    QTest::newRow("Close") << int(QMessageBox::Close) << ModalErgebnis::Keins;
    // The reverse of the button value in dialogCodes_data(): Accepted is 1, which would be Ok for
    // a dialog but is no button of a message box.
    QTest::newRow("a dialog code") << int(QDialog::Accepted) << ModalErgebnis::Keins;
}

void TestQtUmgebung::nachrichtKnoepfe()
{
    QFETCH(int, knopf);
    QFETCH(ModalErgebnis, ergebnis);
    QCOMPARE(ergebnisVonNachricht(knopf), ergebnis);
    QMessageBox box;
    QCOMPARE(ergebnisVon(box, knopf), ergebnis);
}

void TestQtUmgebung::modalZeigenEinDialog_data()
{
    QTest::addColumn<int>("wie");  // -1 accept, -2 reject, -3 close by the frame, else done(code)
    QTest::addColumn<ModalErgebnis>("ergebnis");
    QTest::newRow("accept") << -1 << ModalErgebnis::Ok;
    QTest::newRow("reject") << -2 << ModalErgebnis::Keins;
    QTest::newRow("frame") << -3 << ModalErgebnis::Keins;
    QTest::newRow("abbrechen") << 3 << ModalErgebnis::Abbruch;
    QTest::newRow("ja") << 6 << ModalErgebnis::Ja;
    QTest::newRow("nein") << 7 << ModalErgebnis::Nein;
}

void TestQtUmgebung::modalZeigenEinDialog()
{
    QFETCH(int, wie);
    QFETCH(ModalErgebnis, ergebnis);
    QDialog d;
    std::vector<ModalErgebnis> gesehen;
    // modalZeigen() returns while the dialog is still open; the answer comes later through the
    // callback. The vector records every call, so a missing or a second one shows as well as a
    // wrong one.
    env_.modalZeigen(d, [&](ModalErgebnis r) { gesehen.push_back(r); });
    QVERIFY(d.isVisible());
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    QVERIFY(gesehen.empty());
    switch (wie) {
    case -1: d.accept(); break;
    case -2: d.reject(); break;
    // Closing a visible QDialog by its frame ends in reject(), so this gives the same answer as
    // the case above.
    case -3: d.close(); break;
    default: d.done(wie);
    }
    QVERIFY(!d.isVisible());
    // No event loop runs between the closing and this check: the callback has to be called from
    // within done() itself.
    QCOMPARE(gesehen, std::vector<ModalErgebnis>{ergebnis});
    // Shown again by other code: this showing's callback is spent.
    d.show();
    d.done(int(ModalErgebnis::Ja));
    QCOMPARE(gesehen.size(), size_t(1));
}

namespace {

// Runs a step for each show event that reaches the object (the application:
// every widget's), at the moment it arrives.
class BeimZeigen : public QObject {
public:
    // The filter ends with this object, as QObject's destructor takes it off. Whatever the step
    // captures by reference must therefore outlive this object.
    BeimZeigen(QObject* o, std::function<void(QObject*)> schritt) : schritt_(std::move(schritt))
    {
        o->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A filter runs before the receiver handles the event, so the step acts while the show is
        // still under way.
        if (e->type() == QEvent::Show) schritt_(o);
        // False passes the event on; true would keep the show event from the widget.
        return false;
    }

private:
    std::function<void(QObject*)> schritt_;
};

}  // namespace

// A box opened from its window's show event comes up once that show has
// finished, with the window's native window visible, never before: else the
// window manager would get the box first, focus the window after it for a
// moment, and a key typed into the box could be lost. A message box is
// still centred on the screen when it comes.
void TestQtUmgebung::modalAusDemZeigenDesFensters_data()
{
    QTest::addColumn<bool>("meldung");
    QTest::newRow("Dialog") << false;
    QTest::newRow("Meldung") << true;
}

void TestQtUmgebung::modalAusDemZeigenDesFensters()
{
    QFETCH(bool, meldung);
    QWidget fenster;
    // Declared after its parent and so destroyed before it; the other way round, the parent's
    // destructor would try to delete an object on the stack.
    QDialog dialog(&fenster);
    std::vector<ModalErgebnis> gesehen;
    bool geoeffnet = false;
    BeimZeigen a(&fenster, [&](QObject*) {
        // A window can get more than one show event; the box is to be opened for the first only.
        if (geoeffnet) return;
        geoeffnet = true;
        if (meldung)
            env_.fehlermeldung(&fenster, QStringLiteral("Division durch Null !"), QStringLiteral("Fehler"));
        else
            env_.modalZeigen(dialog, [&](ModalErgebnis r) { gesehen.push_back(r); });
    });
    bool fensterDa = false;
    QPointer<QWidget> box;
    // Which box it is, and whether its window was mapped when it came.
    auto wache = std::make_unique<BeimZeigen>(QApplication::instance(), [&](QObject* o) {
        auto* w = qobject_cast<QWidget*>(o);
        // Watching the application also brings show events of child widgets such as the box's
        // buttons, and of objects that are no widgets, for which the cast gives null. Only the
        // first window other than fenster is recorded.
        if (w && w->isWindow() && w != &fenster && !box) {
            box = w;
            // A widget has no window handle until its native window is created, so a box that
            // comes too early may find null here and counts as too early.
            fensterDa = fenster.windowHandle() && fenster.windowHandle()->isVisible();
        }
    });
    fenster.show();
    QTRY_VERIFY(box && box->isVisible());
    // Once the message box is deleted, box is null again and the watcher would take the next
    // window shown for it; so it goes first.
    wache.reset();
    QVERIFY(fensterDa);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    if (meldung) {
        // The frame counts, not just the contents. QRect::center() rounds down: a screen of 1920 x
        // 1080 gives (959, 539).
        QCOMPARE(box->frameGeometry().center(), QRect(QPoint(0, 0), env_.bildschirm()).center());
        // Return presses the default button. The waiting check that follows also runs deferred
        // deletions, so loeschenAusfuehren() is not needed.
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!box);
    } else {
        QCOMPARE(box.data(), &dialog);
        dialog.accept();
        QCOMPARE(gesehen, std::vector<ModalErgebnis>{ModalErgebnis::Ok});
    }
}

void TestQtUmgebung::modalZeigenEineNachricht_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<ModalErgebnis>("ergebnis");
    QTest::newRow("Ja") << int(QMessageBox::Yes) << ModalErgebnis::Ja;
    QTest::newRow("Nein") << int(QMessageBox::No) << ModalErgebnis::Nein;
    QTest::newRow("OK") << int(QMessageBox::Ok) << ModalErgebnis::Ok;
    QTest::newRow("Abbruch") << int(QMessageBox::Abort) << ModalErgebnis::Abbruch;
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << ModalErgebnis::Abbruch;
}

void TestQtUmgebung::modalZeigenEineNachricht()
{
    QFETCH(int, knopf);
    QFETCH(ModalErgebnis, ergebnis);
    // All five buttons are on the box in every row, so the answer can come only from the one
    // clicked. The box lives on the stack and stays the caller's: modalZeigen() must not delete
    // it.
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Titel"), QStringLiteral("Text"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Abort | QMessageBox::Cancel);
    std::vector<ModalErgebnis> gesehen;
    env_.modalZeigen(box, [&](ModalErgebnis r) { gesehen.push_back(r); });
    QVERIFY(box.isVisible());
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
    QTest::mouseClick(box.button(QMessageBox::StandardButton(knopf)), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(gesehen, std::vector<ModalErgebnis>{ergebnis});
}

void TestQtUmgebung::fehlermeldungIstModalUndSchliesstSich()
{
    QWidget eltern;
    eltern.show();
    // The parent's show() has returned by now, so the box is expected at once, without a round of
    // the event loop.
    env_.fehlermeldung(&eltern, QStringLiteral("Division durch Null !"), QStringLiteral("Fehler"));
    QPointer<QMessageBox> box = offenerDialog<QMessageBox>();
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), &eltern);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->text(), QStringLiteral("Division durch Null !"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Fehler"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // The parent is still alive here, so the box must have been marked for deletion on closing,
    // not merely left for its parent to delete.
    loeschenAusfuehren();
    QVERIFY(!box);
}

void TestQtUmgebung::frage_data()
{
    QTest::addColumn<int>("wie");  // 0 "Ja", 1 "Nein", 2 Escape
    QTest::addColumn<bool>("ja");
    QTest::newRow("Ja") << 0 << true;
    QTest::newRow("Nein") << 1 << false;
    QTest::newRow("Escape") << 2 << false;
}

void TestQtUmgebung::frage()
{
    QFETCH(int, wie);
    QFETCH(bool, ja);
    std::vector<bool> gesehen;
    env_.frage(nullptr, QStringLiteral("Wirklich?"), QStringLiteral("Frage"),
               [&](bool j) { gesehen.push_back(j); });
    QPointer<QMessageBox> box = offenerDialog<QMessageBox>();
    QVERIFY(box);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(box->text(), QStringLiteral("Wirklich?"));
    QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("Ja"));
    QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("Nein"));
    // Escape has to reach the callback as a "Nein": exactly one false, not silence.
    if (wie == 2)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        QTest::mouseClick(box->button(wie == 0 ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    QCOMPARE(gesehen, std::vector<bool>{ja});
    loeschenAusfuehren();
    QVERIFY(!box);
}

void TestQtUmgebung::schriftWaehlen_data()
{
    QTest::addColumn<bool>("annehmen");
    QTest::newRow("OK") << true;
    QTest::newRow("cancelled") << false;
}

void TestQtUmgebung::schriftWaehlen()
{
    QFETCH(bool, annehmen);
    QWidget eltern;
    eltern.show();
    const QFont start(QStringLiteral("Courier"), 10);
    std::vector<std::optional<QFont>> gesehen;
    env_.schriftWaehlen(&eltern, start, [&](std::optional<QFont> f) { gesehen.push_back(f); });
    QPointer<QFontDialog> dlg = offenerDialog<QFontDialog>();
    QVERIFY(dlg);
    QVERIFY(dlg->isModal());
    QCOMPARE(dlg->currentFont().pointSize(), 10);
    QVERIFY(gesehen.empty());
    // The choice is changed from 10 to 14 points before either ending, so the cancelled row also
    // shows that a changed choice is dropped: the callback gets an empty optional.
    QFont neu = dlg->currentFont();
    neu.setPointSize(14);
    dlg->setCurrentFont(neu);
    if (annehmen)
        dlg->accept();
    else
        dlg->reject();
    QCOMPARE(gesehen.size(), size_t(1));
    QCOMPARE(gesehen.front().has_value(), annehmen);
    if (annehmen) QCOMPARE(gesehen.front()->pointSize(), 14);
    loeschenAusfuehren();
    QVERIFY(!dlg);
}

void TestQtUmgebung::speicherortWaehlen_data()
{
    QTest::addColumn<bool>("annehmen");
    QTest::newRow("saved") << true;
    QTest::newRow("cancelled") << false;
}

void TestQtUmgebung::speicherortWaehlen()
{
    QFETCH(bool, annehmen);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // The folder is new and the file does not exist yet, so accepting raises no question about
    // overwriting.
    const QString pfad = ordner.filePath(QStringLiteral("auswertung.pdf"));
    std::vector<std::optional<QString>> gesehen;
    env_.speicherortWaehlen(nullptr, pfad, [&](std::optional<QString> p) { gesehen.push_back(p); });
    QPointer<QFileDialog> dlg = offenerDialog<QFileDialog>();
    QVERIFY(dlg);
    QVERIFY(dlg->isModal());
    QCOMPARE(dlg->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(gesehen.empty());
    // QFileDialog declares accept() protected, but it is public in QDialog; through the base
    // pointer the virtual call still runs the file dialog's own version.
    if (annehmen)
        static_cast<QDialog*>(dlg.data())->accept();
    else
        dlg->reject();
    QCOMPARE(gesehen.size(), size_t(1));
    QCOMPARE(gesehen.front().has_value(), annehmen);
    if (annehmen) QCOMPARE(*gesehen.front(), pfad);
    loeschenAusfuehren();
    QVERIFY(!dlg);
}

// Zero-interval timers are due at once: each round of the event loop gives
// them their tick, with no waiting.
void TestQtUmgebung::zeitgeberEinmalig()
{
    const auto t = env_.zeitgeber(true);
    QVERIFY(t->einmalig());
    QVERIFY(!t->aktiv());
    int ticks = 0;
    // Starts as true, so that only a tick that really ran and found the timer inactive can make it
    // false.
    bool aktivImTick = true;
    t->beimTick = [&] {
        ++ticks;
        aktivImTick = t->aktiv();
    };
    t->starten(0);
    QVERIFY(t->aktiv());
    // Far more rounds than one tick needs, so a timer that failed to stop would show by further
    // ticks.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QCOMPARE(ticks, 1);
    QVERIFY(!aktivImTick);
    QVERIFY(!t->aktiv());

    // Started again from its own handler, it ticks once more.
    t->beimTick = [&] {
        // ticks stands at 1 from the first part: the handler counts to 2 and 3, starting the timer
        // again each time, and at 4 leaves it stopped.
        if (++ticks < 4) t->starten(0);
    };
    t->starten(0);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QCOMPARE(ticks, 4);
    QVERIFY(!t->aktiv());
}

void TestQtUmgebung::zeitgeberPeriodisch()
{
    const auto t = env_.zeitgeber(false);
    QVERIFY(!t->einmalig());
    int ticks = 0;
    t->beimTick = [&] {
        // Stopped from within its own third tick; the rounds left over must bring no fourth.
        if (++ticks == 3) t->stoppen();
    };
    t->starten(0);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QCOMPARE(ticks, 3);
    QVERIFY(!t->aktiv());
}

void TestQtUmgebung::zeitgeberIntervall()
{
    const auto t = env_.zeitgeber(false);
    int ticks = 0;
    t->beimTick = [&] { ++ticks; };
    // Setting an interval on a stopped timer only stores it and must not start it.
    t->setzeIntervall(0);
    QCOMPARE(t->intervall(), 0);
    QVERIFY(!t->aktiv());
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCOMPARE(ticks, 0);

    // One minute is far longer than five rounds of the loop take, so no tick may come before the
    // interval is changed.
    t->starten(60000);
    QCOMPARE(t->intervall(), 60000);
    QVERIFY(t->aktiv());
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCOMPARE(ticks, 0);
    // A new interval takes effect on a running timer at once.
    t->setzeIntervall(0);
    QVERIFY(t->aktiv());
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    // Only some tick is required, as the number that falls into five rounds is not fixed.
    QVERIFY(ticks > 0);
    t->stoppen();
    const int bisher = ticks;
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCOMPARE(ticks, bisher);
}

void TestQtUmgebung::pdfSeitenNachSchrift()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString kurz = ordner.filePath(QStringLiteral("kurz.pdf"));
    QVERIFY(env_.alsPdf(zeilen(3), zelle(10), kurz));
    QCOMPARE(seitenIn(kurz), 1);

    // The same long protocol takes more pages in a taller font.
    const QString klein = ordner.filePath(QStringLiteral("klein.pdf"));
    const QString gross = ordner.filePath(QStringLiteral("gross.pdf"));
    QVERIFY(env_.alsPdf(zeilen(150), zelle(10), klein));
    QVERIFY(env_.alsPdf(zeilen(150), zelle(30), gross));
    const int seitenKlein = seitenIn(klein);
    const int seitenGross = seitenIn(gross);
    // The exact number depends on page size and font metrics, so only the least number and the
    // order are checked; on failure the counts are printed.
    QVERIFY2(seitenKlein >= 2, qPrintable(QString::number(seitenKlein)));
    QVERIFY2(seitenGross > seitenKlein,
             qPrintable(QStringLiteral("%1 %2").arg(seitenGross).arg(seitenKlein)));
}

void TestQtUmgebung::pdfUnschreibbar()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // The folder "fehlt" does not exist: alsPdf() must report failure by returning false.
    QVERIFY(!env_.alsPdf(zeilen(3), zelle(10), ordner.filePath(QStringLiteral("fehlt/auswertung.pdf"))));
}

void TestQtUmgebung::druckenOhneDrucker()
{
    // With a default printer, the call below could put a real page on paper, so the test runs only
    // where there is none and drucken() has to return false.
    if (env_.druckerVorhanden())
        QSKIP("this machine has a default printer: nothing is printed on it by a test");
    QVERIFY(!env_.drucken(zeilen(3), zelle(10)));
}

QAVO_TEST_MAIN(TestQtUmgebung)
#include "test_umgebung.moc"
