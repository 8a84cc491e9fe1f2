#include "ui/spinedit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <limits>

namespace qavo::ui {

bool leseGanzzahl(const QString& text, std::int32_t& wert)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    wert = static_cast<std::int32_t>(v);
    return true;
}

SpinEdit::SpinEdit(QWidget* eltern) : QAbstractSpinBox(eltern)
{
    lineEdit()->setText(QStringLiteral("0"));
    setAccelerated(false);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::geaendert);
    connect(this, &SpinEdit::geaendert, this, [this] {
        QAccessibleValueChangeEvent e(this, wert());
        QAccessible::updateAccessibility(&e);
    });
}

void SpinEdit::setzeGrenzen(std::int32_t minimum, std::int32_t maximum)
{
    min_ = minimum;
    max_ = maximum;
}

std::int32_t SpinEdit::untereGrenze() const
{
    return begrenzt() ? min_ : std::numeric_limits<std::int32_t>::min();
}

std::int32_t SpinEdit::obereGrenze() const
{
    return begrenzt() ? max_ : std::numeric_limits<std::int32_t>::max();
}

std::int32_t SpinEdit::begrenze(std::int64_t v) const
{
    if (begrenzt()) {
        if (v < min_) return min_;
        if (v > max_) return max_;
    }
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

std::int32_t SpinEdit::wert() const
{
    std::int32_t v = 0;
    if (!leseGanzzahl(text(), v)) return begrenzt() ? min_ : 0;
    return v;
}

QString SpinEdit::text() const { return lineEdit()->text(); }

void SpinEdit::setzeWert(std::int32_t wert)
{
    const QString neu = QString::number(begrenze(wert));
    if (neu != lineEdit()->text()) lineEdit()->setText(neu);
}

void SpinEdit::stepBy(int schritte)
{
    if (isReadOnly()) {
        QApplication::beep();
        return;
    }
    setzeWert(begrenze(static_cast<std::int64_t>(wert()) + schritte));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Read-only edits still take the click, to answer it with a beep.
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString& eingabe, int&) const
{
    // A sign, then ASCII digits. Checked by hand: a regular expression here
    // costs the start half a megabyte of the matcher's code.
    qsizetype i = 0;
    if (i < eingabe.size() && (eingabe[i] == u'+' || eingabe[i] == u'-')) ++i;
    for (; i < eingabe.size(); ++i)
        if (eingabe[i] < u'0' || eingabe[i] > u'9') return QValidator::Invalid;
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const {}

void SpinEdit::keyPressEvent(QKeyEvent* e)
{
    // Qt pages by 10; this edit steps by 1 on every key.
    if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
        stepBy(e->key() == Qt::Key_PageUp ? 1 : -1);
        e->accept();
        return;
    }
    if (!isReadOnly() && vorzeichenOderErsteZiffer(e->text())) {
        e->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(e);
}

bool SpinEdit::vorzeichenOderErsteZiffer(const QString& getippt)
{
    QLineEdit* feld = lineEdit();
    if (getippt.size() != 1 || feld->hasSelectedText()) return false;
    const QChar c = getippt.at(0);
    const QString t = feld->text();
    // The 0 an empty answer shows is no digit of the number typed after
    // it: a minus or a digit typed after it stands in its place.
    if (c == QLatin1Char('-') && t == QLatin1String("0")) {
        feld->setText(c);
        return true;
    }
    if (c.isDigit() && (t == QLatin1String("0") || t == QLatin1String("-0"))) {
        feld->setText(t.chopped(1) + c);
        feld->setCursorPosition(int(feld->text().size()));
        return true;
    }
    return false;
}

void SpinEdit::wheelEvent(QWheelEvent* e)
{
    // Ctrl would make Qt step by 10.
    if (e->modifiers() & Qt::ControlModifier) {
        QWheelEvent ohne(e->position(), e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(),
                         e->modifiers() & ~Qt::ControlModifier, e->phase(), e->inverted(), e->source());
        QAbstractSpinBox::wheelEvent(&ohne);
        e->setAccepted(ohne.isAccepted());
        return;
    }
    QAbstractSpinBox::wheelEvent(e);
}

void SpinEdit::focusOutEvent(QFocusEvent* e)
{
    QAbstractSpinBox::focusOutEvent(e);
    // An opened menu or another active window leaves the focus in the field:
    // the user has not left it yet.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) bereichErzwingen();
}

void SpinEdit::bereichErzwingen()
{
    if (!begrenzt()) return;
    std::int32_t v = 0;
    if (!leseGanzzahl(text(), v) || v < min_ || v > max_) setzeWert(wert());
}

}  // namespace qavo::ui
