#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

namespace qavo::ui {

// An integer spin edit whose text is the truth. The text may be anything the
// user types on the way to a number ("", "-"); it reads as 0, or as the
// minimum of a bounded edit, until it is a whole 32-bit number. Both limits 0
// mean unbounded. A bounded range is enforced when the program writes a value
// and when the user leaves the field, never while typing, on Return or while
// a menu is open. Every key and wheel steps by 1.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Read by Qt's accessibility for the value interface a screen reader uses.
    Q_PROPERTY(int value READ wert WRITE setzeWert NOTIFY geaendert)
    Q_PROPERTY(int minimum READ untereGrenze)
    Q_PROPERTY(int maximum READ obereGrenze)
    Q_PROPERTY(int singleStep READ schritt)

public:
    explicit SpinEdit(QWidget* eltern = nullptr);

    void setzeGrenzen(std::int32_t minimum, std::int32_t maximum);
    std::int32_t minimum() const { return min_; }
    std::int32_t maximum() const { return max_; }
    bool begrenzt() const { return min_ != 0 || max_ != 0; }
    // The range as a number line: the 32-bit limits when unbounded.
    std::int32_t untereGrenze() const;
    std::int32_t obereGrenze() const;
    std::int32_t schritt() const { return 1; }

    std::int32_t wert() const;
    // Writes the value's text (pulled into a bounded range); raises geaendert
    // only if the text changes.
    void setzeWert(std::int32_t wert);
    QString text() const;

    void stepBy(int schritte) override;
    using QAbstractSpinBox::lineEdit;  // the text field, for selection and focus

signals:
    // Every change of the text, typed or written by the program.
    void geaendert();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& eingabe, int& pos) const override;
    void fixup(QString& eingabe) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    std::int32_t begrenze(std::int64_t v) const;
    // Typing as a learner writes a number: a minus or a digit replaces the
    // lone 0 of an empty answer. True if it took the key.
    bool vorzeichenOderErsteZiffer(const QString& getippt);
    void bereichErzwingen();

    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
};

// Reads a spin edit's text as a whole 32-bit number; false if it is none.
bool leseGanzzahl(const QString& text, std::int32_t& wert);

}  // namespace qavo::ui
