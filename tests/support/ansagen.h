#pragma once

#include <QAccessible>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace qavo::test {

// What a screen reader is told through the announcing control: its accessible
// name each time it is shown, as the accessibility bridge reports a
// notification that appears. A control that is not a notification records a
// marker instead.
class Ansagen : public QObject {
public:
    explicit Ansagen(QWidget* ansage) { ansage->installEventFilter(this); }

    QStringList gesagt;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
            gesagt << (i && i->role() == QAccessible::Notification ? i->text(QAccessible::Name)
                                                                   : QStringLiteral("(kein Hinweis)"));
        }
        return false;
    }
};

}  // namespace qavo::test
