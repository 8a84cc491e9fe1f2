#include "ui/rahmen.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qavo::ui {

namespace {

constexpr int kVersuche = 4;

QMargins rahmenVon(const QWidget* fenster)
{
    const QWindow* w = fenster->windowHandle();
    return w ? w->frameMargins() : QMargins();
}

void anwenden(QWidget* fenster, const std::function<QRect(QMargins)>& ziel)
{
    const QMargins m = rahmenVon(fenster);
    const QRect innen = ziel(m).marginsRemoved(m);
    QWindow* w = fenster->windowHandle();
    // A window manager busy framing the window may drop the request, while
    // the widget keeps the geometry it asked for and so would not ask again.
    if (w && fenster->geometry() == innen && w->geometry() != innen)
        w->setGeometry(innen);
    else
        fenster->setGeometry(innen);
}

// Watches the native window: the window manager's reparenting and placing
// arrive as moves and resizes of the QWindow, not always of the widget.
class RahmenWaechter : public QObject {
public:
    RahmenWaechter(QWidget* fenster, std::function<QRect(QMargins)> ziel)
        : QObject(fenster->windowHandle()), fenster_(fenster), ziel_(std::move(ziel))
    {
        fenster->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Expose) &&
            !rahmenVon(fenster_).isNull() && !angestossen_) {
            // Queued: the widget takes the new frame from this very event.
            angestossen_ = true;
            QMetaObject::invokeMethod(
                this, [this] { pruefen(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The first placement is not counted, so up to four corrections follow it and the fifth check
    // ends the watcher even if the window stands elsewhere.
    void pruefen()
    {
        angestossen_ = false;
        const QWindow* w = fenster_->windowHandle();
        const QRect soll = ziel_(w->frameMargins());
        if (w->frameGeometry() == soll || versuche_ >= kVersuche) {
            deleteLater();
            return;
        }
        ++versuche_;
        anwenden(fenster_, ziel_);
    }

    QWidget* fenster_;
    std::function<QRect(QMargins)> ziel_;
    int versuche_ = 0;
    bool angestossen_ = false;
};

}  // namespace

void aussenPlatzieren(QWidget* fenster, std::function<QRect(QMargins)> ziel)
{
    anwenden(fenster, ziel);
    if (fenster->windowHandle() && rahmenVon(fenster).isNull()) new RahmenWaechter(fenster, std::move(ziel));
}

void elternAktivierenNachSchliessen(QDialog& dialog)
{
    // Single-shot: a dialog that is run again needs another call.
    QObject::connect(
        &dialog, &QDialog::finished, &dialog,
        [&dialog](int) {
            if (QWidget* eltern = dialog.parentWidget()) eltern->window()->activateWindow();
        },
        Qt::SingleShotConnection);
}

namespace {

QRect mittig(QSize schirm, QSize aussen)
{
    return QRect(QPoint((schirm.width() - aussen.width()) / 2, (schirm.height() - aussen.height()) / 2),
                 aussen);
}

}  // namespace

void zentriertPlatzieren(QWidget* fenster, QSize schirm)
{
    // The client size is taken now; only the margins may still change the outer size.
    const QSize innen = fenster->size();
    aussenPlatzieren(fenster,
                     [schirm, innen](QMargins rahmen) { return mittig(schirm, innen.grownBy(rahmen)); });
}

void zentriertPlatzieren(QWidget* fenster, QSize schirm, QSize aussen)
{
    aussenPlatzieren(fenster, [schirm, aussen](QMargins) { return mittig(schirm, aussen); });
}

}  // namespace qavo::ui
