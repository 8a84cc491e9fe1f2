#include "ui/rahmen.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qavo::ui {

namespace {

// Watches the native window: the window manager's reparenting arrives as a
// move or resize of the QWindow, never of the widget, whose client geometry
// stays the same.
class RahmenWaechter : public QObject {
public:
    RahmenWaechter(QWindow* w, std::function<void()> tun) : QObject(w), fenster_(w), tun_(std::move(tun))
    {
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == fenster_ && !erledigt_ &&
            (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Expose) &&
            !fenster_->frameMargins().isNull()) {
            erledigt_ = true;
            fenster_->removeEventFilter(this);
            deleteLater();
            // Queued: the widget takes the new frame from this very event.
            QMetaObject::invokeMethod(fenster_, std::move(tun_), Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWindow* fenster_;
    std::function<void()> tun_;
    bool erledigt_ = false;
};

}  // namespace

void wennGerahmt(QWidget* fenster, std::function<void()> tun)
{
    QWindow* w = fenster->windowHandle();
    if (!w || !w->frameMargins().isNull()) return;
    new RahmenWaechter(w, std::move(tun));
}

void elternAktivierenNachSchliessen(QDialog& dialog)
{
    QObject::connect(
        &dialog, &QDialog::finished, &dialog,
        [&dialog](int) {
            if (QWidget* eltern = dialog.parentWidget()) eltern->window()->activateWindow();
        },
        Qt::SingleShotConnection);
}

}  // namespace qavo::ui
