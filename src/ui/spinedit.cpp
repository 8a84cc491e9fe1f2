#include "ui/spinedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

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
    connect(this, &QAbstractSpinBox::editingFinished, this, &SpinEdit::bereichErzwingen);
}

void SpinEdit::setzeGrenzen(std::int32_t minimum, std::int32_t maximum)
{
    min_ = minimum;
    max_ = maximum;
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
    static const QRegularExpression erlaubt(QStringLiteral("^[+-]?[0-9]*$"));
    return erlaubt.match(eingabe).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void SpinEdit::fixup(QString&) const {}

void SpinEdit::focusOutEvent(QFocusEvent* e)
{
    QAbstractSpinBox::focusOutEvent(e);
    bereichErzwingen();
}

void SpinEdit::bereichErzwingen()
{
    if (!begrenzt()) return;
    std::int32_t v = 0;
    if (!leseGanzzahl(text(), v) || v < min_ || v > max_) setzeWert(wert());
}

}  // namespace qavo::ui
