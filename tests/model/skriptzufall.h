#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <stdexcept>

#include "model/zufall.h"

namespace qavo::test {

// One scripted draw: the value v that a draw in [-k, k] shall give.
struct Zug {
    std::int32_t k = 0;
    std::int32_t v = 0;
};

// Plays back draws from symmetric ranges, which is all the generator uses.
// A draw from another range, a value outside its range or a draw past the
// end of the script throws, so a wrong step cannot spin in a rejection loop.
class ZugZufall final : public Zufall {
public:
    explicit ZugZufall(QList<Zug> skript) : skript_(std::move(skript)) {}

    std::int32_t zahl(std::int32_t n) override
    {
        if (pos_ >= skript_.size()) {
            throw std::logic_error(
                qPrintable(QStringLiteral("draw %1 from %2 values is past the script").arg(pos_).arg(n)));
        }
        const Zug z = skript_.at(pos_++);
        if (n != 2 * z.k + 1 || z.v < -z.k || z.v > z.k) {
            throw std::logic_error(
                qPrintable(QStringLiteral("draw %1 asks for %2 values; the script has %3 in [-%4, %4]")
                               .arg(pos_ - 1)
                               .arg(n)
                               .arg(z.v)
                               .arg(z.k)));
        }
        return z.v + z.k;
    }

    bool verbraucht() const { return pos_ == skript_.size(); }

private:
    QList<Zug> skript_;
    qsizetype pos_ = 0;
};

// A seeded source that throws once it has given `grenze` numbers: a
// rejection loop without an allowed value ends the test instead of hanging.
class BegrenzterZufall final : public Zufall {
public:
    BegrenzterZufall(std::uint64_t saat, qsizetype grenze) : quelle_(saat), rest_(grenze) {}
    std::int32_t zahl(std::int32_t n) override
    {
        if (rest_-- <= 0) throw std::runtime_error("no end in sight: too many draws");
        return quelle_.zahl(n);
    }

private:
    MersenneZufall quelle_;
    qsizetype rest_;
};

}  // namespace qavo::test

Q_DECLARE_METATYPE(QList<qavo::test::Zug>)
