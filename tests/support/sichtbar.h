#pragma once

// What a learner sees of a window, checked the way a reader would: every
// control inside the client area, every sentence wholly on the screen, and no
// control lying over another's text. Text is located by its ink: each text is
// rendered with the control's own font and alignment into a mask, and every
// dark pixel of the mask must be visible where the control shows it.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/steuerelemente.h"

#include <algorithm>

#include <vector>

namespace qavo::test {

namespace sichtbar_detail {

inline QString name(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty()) n = w->accessibleName();
    if (n.isEmpty()) {
        if (const auto* l = qobject_cast<const QLabel*>(w)) n = l->text().left(30);
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) n = b->text();
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) n = e->text().left(30);
    }
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), n);
}

// The controls a learner sees: composite controls count as one (the parts of
// a spin edit or of a text box are not looked at on their own).
inline bool teilEinesSteuerelements(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// Where a text's ink lies, in the control's own coordinates: dark pixels of
// the text drawn as the control draws it, over a margin around the control so
// that ink beyond its edges is found too.
struct Tinte {
    QImage maske;    // Format_Grayscale8, black ink on white
    QPoint versatz;  // control coordinates of the mask's top-left pixel
    QRect sichtbar;  // where the control itself shows the text
    bool leer = true;
};

inline Tinte tinte(const QWidget* w, const QString& text, const QRect& rahmen, int flags,
                   const QFont& schrift)
{
    Tinte t;
    if (text.trimmed().isEmpty()) return t;
    const QFontMetrics fm(schrift);
    const QRect grenze = fm.boundingRect(rahmen, flags | Qt::TextDontClip, text);
    const int rand = 4;
    t.versatz = rahmen.united(grenze).topLeft() - QPoint(rand, rand);
    const QSize groesse = rahmen.united(grenze).size() + QSize(2 * rand, 2 * rand);
    t.maske = QImage(groesse, QImage::Format_Grayscale8);
    t.maske.fill(Qt::white);
    {
        QPainter p(&t.maske);
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.translate(-t.versatz);
        // Drawn unclipped: ink beyond the control's own rectangle is what
        // the control cuts off.
        p.drawText(rahmen, flags | Qt::TextDontClip, text);
    }
    t.sichtbar = rahmen;
    t.leer = false;
    (void)w;
    return t;
}

inline Tinte tinteVon(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->textFormat() == Qt::RichText) return {};
        int flags = int(l->alignment());
        if (l->wordWrap()) flags |= Qt::TextWordWrap;
        QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        return tinte(w, l->text(), r, flags, l->font());
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.features = b->isDefault() || b->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                          : QStyleOptionButton::None;
        const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        return tinte(w, b->text(), r, Qt::AlignCenter | Qt::TextShowMnemonic, b->font());
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->contentsRect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        r = r.marginsRemoved(e->textMargins());
        // QLineEdit keeps two pixels free on either side of its text.
        r.adjust(2, 0, -2, 0);
        return tinte(w, e->text(), r, int(e->alignment() | Qt::AlignVCenter) | Qt::TextSingleLine, e->font());
    }
    return {};
}

// The part of w that is on the screen as far as its ancestors go: each
// ancestor clips to its rectangle, a framed one to the inside of its frame.
inline QRect sichtbarerTeil(const QWidget* w, const QWidget* fenster, const QRect& client)
{
    QRect r = QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget()) {
        QRect innen = p->rect();
        if (const auto* f = qobject_cast<const QFrame*>(p)) innen = f->contentsRect();
        r &= QRect(p->mapTo(fenster, innen.topLeft()), innen.size());
    }
    return r & client;
}

// Whether oben is painted over unten: the later of the two sibling branches
// below their nearest common ancestor lies on top.
inline bool liegtUeber(const QWidget* oben, const QWidget* unten)
{
    std::vector<const QWidget*> pfadOben, pfadUnten;
    for (const QWidget* p = oben; p; p = p->parentWidget()) pfadOben.insert(pfadOben.begin(), p);
    for (const QWidget* p = unten; p; p = p->parentWidget()) pfadUnten.insert(pfadUnten.begin(), p);
    std::size_t i = 0;
    while (i < pfadOben.size() && i < pfadUnten.size() && pfadOben[i] == pfadUnten[i]) ++i;
    if (i == pfadOben.size() || i == pfadUnten.size()) return false;  // one contains the other
    const QObjectList& kinder = pfadOben[i - 1]->children();
    return kinder.indexOf(const_cast<QWidget*>(pfadOben[i])) >
           kinder.indexOf(const_cast<QWidget*>(pfadUnten[i]));
}

// The lines a text box shows, wrapped as it wraps them, against the room it
// has: without a scroll bar in a direction, everything must fit. A box that
// scrolls sideways with another (a table's heading) has that one's bar.
inline QString textkastenFehler(const QPlainTextEdit* m)
{
    const QTextDocument* d = m->document();
    const int rand = int(d->documentMargin());
    const QFontMetrics fm(m->font());
    int zeilen = 0;
    int breite = 0;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        zeilen += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
        breite = std::max(breite, fm.horizontalAdvance(b.text()));
    }
    const QWidget* v = m->viewport();
    const QAbstractScrollArea* seitlich = ui::fuehrendeLeiste(m);
    if (!seitlich) seitlich = m;
    if (m->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        zeilen * fm.lineSpacing() > v->height() - 2 * rand)
        return QStringLiteral("its %1 lines do not fit and it has no scroll bar").arg(zeilen);
    if (m->lineWrapMode() == QPlainTextEdit::NoWrap &&
        seitlich->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && breite > v->width() - 2 * rand)
        return QStringLiteral("its lines are wider than it and it has no scroll bar");
    return {};
}

}  // namespace sichtbar_detail

// The faults a learner would see in fenster (a main window or a dialog), one
// line each; empty when every control and sentence is whole.
inline QStringList sichtbarFehler(QWidget* fenster)
{
    using namespace sichtbar_detail;
    QStringList fehler;
    QRect client = fenster->rect();
    if (auto* hw = qobject_cast<QMainWindow*>(fenster); hw && hw->centralWidget())
        client = QRect(hw->centralWidget()->mapTo(fenster, QPoint(0, 0)), hw->centralWidget()->size());

    std::vector<QWidget*> steuer;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // A dialog made with the window as parent is a window of its own.
        if (!w->isVisible() || w->window() != fenster || w->width() <= 0 || w->height() <= 0) continue;
        if (teilEinesSteuerelements(w, fenster)) continue;
        if (auto* hw = qobject_cast<QMainWindow*>(fenster)) {
            if (w == hw->centralWidget() || w == hw->menuWidget() || hw->menuWidget()->isAncestorOf(w))
                continue;
        }
        // A background that takes no input and shows nothing.
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        steuer.push_back(w);
    }

    for (QWidget* w : steuer) {
        const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
        if (!client.contains(r))
            fehler << QStringLiteral("%1 at (%2, %3) %4 x %5 lies outside the client area %6 x %7")
                          .arg(name(w))
                          .arg(r.x() - client.x())
                          .arg(r.y() - client.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(client.width())
                          .arg(client.height());
        // A sentence broken so that a mark stands alone on a line (" ?").
        if (auto* l = qobject_cast<QLabel*>(w))
            for (const QString& zeile : l->text().split(QLatin1Char('\n')))
                if (l->text().contains(QLatin1Char('\n')) && zeile.trimmed().size() == 1 &&
                    zeile.trimmed().at(0).isPunct())
                    fehler
                        << QStringLiteral("%1: \"%2\" stands alone on a line").arg(name(w), zeile.trimmed());
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            const QString f = textkastenFehler(m);
            if (!f.isEmpty()) fehler << QStringLiteral("%1: %2").arg(name(w), f);
        }
    }

    // Every ink pixel must be inside the control's text area, inside what its
    // ancestors show, and under no control that lies above it.
    for (QWidget* w : steuer) {
        const Tinte t = tinteVon(w);
        if (t.leer) continue;
        const QPoint ursprung = w->mapTo(fenster, QPoint(0, 0));
        const QRect zeigt = sichtbarerTeil(w, fenster, client);
        const QRect eigen(ursprung + t.sichtbar.topLeft(), t.sichtbar.size());
        struct Darueber {
            QWidget* o;
            QRect rect;
            Tinte tinte;  // set for a label without background: only its ink hides
            QPoint ursprung;
        };
        std::vector<Darueber> darueber;
        for (QWidget* o : steuer) {
            if (o == w || w->isAncestorOf(o) || o->isAncestorOf(w) || !liegtUeber(o, w)) continue;
            Darueber d{o, sichtbarerTeil(o, fenster, client), {}, o->mapTo(fenster, QPoint(0, 0))};
            if (qobject_cast<QLabel*>(o) && !o->autoFillBackground()) {
                d.tinte = tinteVon(o);
                if (d.tinte.leer) continue;
            }
            darueber.push_back(std::move(d));
        }
        auto verdecktVon = [&](const Darueber& d, QPoint p) {
            if (!d.rect.contains(p)) return false;
            if (d.tinte.leer) return true;
            const QPoint q = p - d.ursprung - d.tinte.versatz;
            return d.tinte.maske.valid(q) && qGray(d.tinte.maske.pixel(q)) < 128;
        };
        int abgeschnitten = 0;
        QWidget* verdeckt = nullptr;
        int verdecktZahl = 0;
        for (int y = 0; y < t.maske.height(); ++y) {
            const uchar* zeile = t.maske.constScanLine(y);
            for (int x = 0; x < t.maske.width(); ++x) {
                if (zeile[x] >= 128) continue;
                const QPoint p = ursprung + t.versatz + QPoint(x, y);
                if (!eigen.contains(p) || !zeigt.contains(p)) {
                    ++abgeschnitten;
                    continue;
                }
                for (const Darueber& d : darueber)
                    if (verdecktVon(d, p)) {
                        verdeckt = d.o;
                        ++verdecktZahl;
                        break;
                    }
            }
        }
        if (abgeschnitten > 0)
            fehler << QStringLiteral("%1: %2 pixels of its text are cut off").arg(name(w)).arg(abgeschnitten);
        if (verdecktZahl > 0)
            fehler << QStringLiteral("%1: %2 pixels of its text lie under %3")
                          .arg(name(w))
                          .arg(verdecktZahl)
                          .arg(name(verdeckt));
    }
    return fehler;
}

}  // namespace qavo::test
