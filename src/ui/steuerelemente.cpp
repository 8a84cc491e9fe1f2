/*
 * Builds the controls that the windows share and carries two concerns through them: work put off
 * until a control is seen, and what a screen reader is told. Label and Memo leave a new font with
 * WartendeSchrift while hidden, and their showEvent applies it before the base class goes on.
 * Panel and Ansage make sure in their constructors that the accessibility factory is installed.
 * luecke finds the gap for both inLueckeSetzen and satzMitZahl, so the field on screen and the
 * sentence read out agree on its place.
 */
#include "ui/steuerelemente.h"

#include "ui/schriften.h"

#include <QAccessibleWidget>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace qavo::ui {

QPushButton* knopf(const QString& text, const QRect& platz, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setGeometry(platz);
    k->setAutoDefault(true);
    return k;
}

namespace {

// The run of blanks in a sentence that a number field stands in: its first
// and one past its last character, or -1 where the sentence has none.
std::pair<qsizetype, qsizetype> luecke(const QString& t)
{
    // Three blanks or more make a gap. The search starts at index 2, so up to four leading blanks
    // are not taken for one. "x =    cm", with four blanks after the sign, gives {3, 7}.
    const qsizetype anfang = t.indexOf(QLatin1String("   "), 2);
    if (anfang < 0) return {-1, -1};
    qsizetype ende = anfang;
    while (ende < t.size() && t.at(ende) == QLatin1Char(' ')) ++ende;
    return {anfang, ende};
}

QAccessibleInterface* zugang(const QString& klasse, QObject* o)
{
    if (!o || !o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    if (klasse == QLatin1String(Ansage::staticMetaObject.className()))
        return new QAccessibleWidget(w, QAccessible::Notification);
    // A frame would be a window of its own to a screen reader, and reading
    // the window would stop at its border.
    if (klasse == QLatin1String(Panel::staticMetaObject.className()))
        return new QAccessibleWidget(w, QAccessible::Grouping);
    // Qt asks with the object's own class name first and then with those of its base classes, so
    // nullptr leads on to Qt's own interface for the control.
    return nullptr;
}

void zugangEinrichten()
{
    static const bool eingerichtet = (QAccessible::installFactory(zugang), true);
    (void)eingerichtet;
}

}  // namespace

void stilbilderNichtBehalten() { QPixmapCache::setCacheLimit(0); }

void setzeHintergrund(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Base, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Label* satz(const QString& text, const QRect& platz, QWidget* eltern)
{
    auto* l = new Label(text, eltern);
    l->setFont(schriftPixel(QStringLiteral("Arial"), 13));
    // Clears the mark the constructor left to size the hidden label to its text. The font is set
    // directly for the same reason: one waiting in WartendeSchrift would resize the label when
    // shown.
    l->platzieren(platz);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

Zeile* zahlenfeld(const QRect& platz, const QString& name, QWidget* eltern)
{
    auto* z = new Zeile(QString(), eltern);
    z->setGeometry(platz);
    z->setReadOnly(true);
    z->setAlignment(Qt::AlignCenter);
    z->setAccessibleName(name);
    return z;
}

void inLueckeSetzen(QWidget* feld, const QLabel* satz)
{
    const QString t = satz->text();
    const auto [anfang, ende] = luecke(t);
    if (anfang < 0) return;
    const QFontMetrics fm(satz->font());
    const int links = fm.horizontalAdvance(t.left(anfang));
    const int breite = fm.horizontalAdvance(t.mid(anfang, ende - anfang));
    // The middle of the gap in the parent's coordinates, so both widgets need the same parent.
    // With the label at x 20, 50 pixels of text before the gap and a gap of 30, it is 20 + 0 + 50
    // + 15 = 85; a field 40 wide then moves to x 65.
    const int mitte = satz->x() + satz->contentsRect().x() + links + breite / 2;
    feld->move(mitte - feld->width() / 2, feld->y());
}

Label::Label(const QString& text, QWidget* eltern) : QLabel(eltern)
{
    setTextFormat(Qt::PlainText);
    setzeText(text);
}

bool WartendeSchrift::setzen(QWidget* w, const QFont& schrift)
{
    schrift_ = schrift;
    // While w is hidden, && stops before anwenden and the font stays waiting; a later call
    // replaces it.
    return w->isVisible() && anwenden(w);
}

bool WartendeSchrift::anwenden(QWidget* w)
{
    if (!schrift_) return false;
    w->setFont(*std::exchange(schrift_, std::nullopt));
    return true;
}

void Label::setzeText(const QString& text)
{
    setText(text);
    // Sized when shown: measuring the text of a view nobody sees yet would
    // cost the start its font and the laying out.
    if (!isVisible()) {
        groesseOffen_ = true;
        return;
    }
    wartend_.anwenden(this);
    adjustSize();
}

// Lasts until the next setzeText or setzeSchrift, which size the label to its text again, at once
// or when shown.
void Label::platzieren(const QRect& platz)
{
    groesseOffen_ = false;
    setGeometry(platz);
}

void Label::setzeSchrift(const QFont& schrift)
{
    if (wartend_.setzen(this, schrift)) adjustSize();
}

void Label::showEvent(QShowEvent* e)
{
    if (wartend_.anwenden(this) || std::exchange(groesseOffen_, false)) adjustSize();
    QLabel::showEvent(e);
}

void Label::setzeFarbe(const QColor& farbe) { setzeHintergrund(this, farbe); }

QColor Label::farbe() const { return palette().color(QPalette::Window); }

Panel::Panel(QWidget* eltern) : QFrame(eltern)
{
    zugangEinrichten();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setzeFarbe(buttonFarbe());
}

void Panel::setzeFarbe(const QColor& farbe) { setzeHintergrund(this, farbe); }

QColor Panel::farbe() const { return palette().color(QPalette::Window); }

Zeile::Zeile(const QString& text, QWidget* eltern) : QLineEdit(text, eltern) {}

Ansage::Ansage(QWidget* eltern) : QWidget(eltern)
{
    zugangEinrichten();
    setGeometry(0, 0, 0, 0);
    hide();
}

void Ansage::sagen(const QString& text)
{
    hide();
    setAccessibleName(text.trimmed());
    // A screen reader that meets a window coming to the front speaks the
    // window and its focus first and drops what came before: the message
    // waits until its window is active.
    wartend_ = !window()->isActiveWindow();
    if (wartend_) {
        // Qt keeps one entry for a filter installed twice, so several messages before the
        // activation end in one announcement, with the last text.
        window()->installEventFilter(this);
        return;
    }
    // Hidden and shown again, so that the same verdict twice is heard twice.
    show();
}

void Ansage::verstummen()
{
    // The filter may still be installed; with the flag cleared, the next activation merely removes
    // it.
    wartend_ = false;
    hide();
}

bool Ansage::eventFilter(QObject* o, QEvent* e)
{
    if (o == window() && e->type() == QEvent::WindowActivate) {
        o->removeEventFilter(this);
        if (wartend_) {
            wartend_ = false;
            show();
        }
    }
    return QWidget::eventFilter(o, e);
}

QString satzMitZahl(const QLabel* satz, const QString& zahl)
{
    const QString t = satz->text();
    const auto [anfang, ende] = luecke(t);
    if (anfang < 0) return t.simplified();
    return (t.left(anfang) + QLatin1Char(' ') + zahl + QLatin1Char(' ') + t.mid(ende)).simplified();
}

Satzfeld::Satzfeld(const QString& text, QWidget* eltern) : QPlainTextEdit(text, eltern)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // One line then sits in the height of a single-line edit.
    document()->setDocumentMargin(1);
}

void Satzfeld::setText(const QString& text) { setPlainText(text); }

QString Satzfeld::text() const { return toPlainText(); }

void Satzfeld::hoeheAnpassen(int mindestens)
{
    const qreal rand = document()->documentMargin();
    const int breite = contentsRect().width() - int(2 * rand);
    QTextLayout satz(text(), font());
    QTextOption umbruch;
    umbruch.setWrapMode(wordWrapMode());
    satz.setTextOption(umbruch);
    int zeilen = 0;
    satz.beginLayout();
    for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
        z.setLineWidth(breite);
        ++zeilen;
    }
    satz.endLayout();
    // An empty text still counts as one line. Two lines at a spacing of 16 with margin 1 and frame
    // 2 need 32 + 2 + 4 = 38 pixels, which wins over a mindestens of 21. setText does not repeat
    // this: call it again after a change of text, font or width.
    const int noetig = std::max(zeilen, 1) * fontMetrics().lineSpacing() + int(2 * rand) + 2 * frameWidth();
    resize(width(), std::max(mindestens, noetig));
}

void laeuftMit(QAbstractScrollArea* kopf, QAbstractScrollArea* fuehrend)
{
    kopf->setProperty("qavoFuehrend", QVariant::fromValue<QObject*>(fuehrend));
    QScrollBar* k = kopf->horizontalScrollBar();
    QScrollBar* f = fuehrend->horizontalScrollBar();
    // The two connections do not chase each other: setValue emits valueChanged only on a change,
    // so once f has moved k to 40, k's call back with 40 ends there.
    QObject::connect(f, &QScrollBar::valueChanged, k, &QScrollBar::setValue);
    QObject::connect(k, &QScrollBar::valueChanged, f, &QScrollBar::setValue);
}

QAbstractScrollArea* fuehrendeLeiste(const QAbstractScrollArea* kopf)
{
    return qobject_cast<QAbstractScrollArea*>(kopf->property("qavoFuehrend").value<QObject*>());
}

Memo::Memo(QWidget* eltern) : QPlainTextEdit(eltern) {}

void Memo::leeren()
{
    clear();
    zeilenDa_ = false;
}

void Memo::zeileHinzufuegen(const QString& zeile)
{
    wartend_.anwenden(this);
    appendPlainText(zeile);
    // An empty line added to an empty memo leaves the document as it was; this flag then makes
    // zeilen() return one empty line instead of none.
    zeilenDa_ = true;
}

void Memo::setzeSchrift(const QFont& schrift) { wartend_.setzen(this, schrift); }

int Memo::hoeheFuerZeilen(int anzahl)
{
    // A waiting font is taken even while hidden, since the height must fit the font the memo will
    // show. Three lines at spacing 15, margin 4 and frame 1 give 45 + 8 + 2 = 55.
    wartend_.anwenden(this);
    return anzahl * fontMetrics().lineSpacing() + 2 * int(document()->documentMargin()) + 2 * frameWidth();
}

void Memo::showEvent(QShowEvent* e)
{
    wartend_.anwenden(this);
    QPlainTextEdit::showEvent(e);
}

QStringList Memo::zeilen() const
{
    QStringList z;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) z << b.text();
    // An empty document still has one empty block; it is a line only if one
    // was added.
    if (!zeilenDa_ && document()->isEmpty()) z.clear();
    return z;
}

}  // namespace qavo::ui
