#pragma once
// Ends the program once the first modal dialog has painted: the moment a
// learner sees the window with its dialog in front. Both start programs use
// it, so their difference is what the program's own start costs.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>

class ErstesBild : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!fertig_ && e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* d = qobject_cast<QDialog*>(static_cast<QWidget*>(o)->window());
            if (d && d->isModal()) {
                fertig_ = true;
                QTimer::singleShot(0, qApp, &QApplication::quit);
            }
        }
        return false;
    }

private:
    bool fertig_ = false;
};
