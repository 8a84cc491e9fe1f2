#pragma once

#include <QList>
#include <QString>

#include <cstdint>

#include "model/zufall.h"

namespace qavo::test {

// One scripted draw: the value v that a draw in [-k, k] shall give.
struct Zug {
    std::int32_t k = 0;
    std::int32_t v = 0;
};

// Plays back draws from symmetric ranges, which is all the generator uses.
// A draw from another range, a value outside its range or a draw past the
// end of the script is recorded in `fehler` and answered with 0.
class SkriptZufall final : public Zufall {
public:
    explicit SkriptZufall(QList<Zug> skript) : skript_(std::move(skript)) {}

    std::int32_t zahl(std::int32_t n) override
    {
        if (pos_ >= skript_.size()) {
            fehler += QStringLiteral("draw %1 of %2 values past the script; ").arg(pos_).arg(n);
            return 0;
        }
        const Zug z = skript_.at(pos_++);
        if (n != 2 * z.k + 1 || z.v < -z.k || z.v > z.k) {
            fehler += QStringLiteral("draw %1: asked for %2 values, script has %3 in [-%4, %4]; ")
                          .arg(pos_ - 1)
                          .arg(n)
                          .arg(z.v)
                          .arg(z.k);
            return 0;
        }
        return z.v + z.k;
    }

    bool verbraucht() const { return pos_ == skript_.size(); }

    QString fehler;

private:
    QList<Zug> skript_;
    qsizetype pos_ = 0;
};

// A seeded source that remembers every range size it was asked for.
class ProtokollierenderZufall final : public Zufall {
public:
    explicit ProtokollierenderZufall(std::uint64_t saat) : quelle_(saat) {}
    std::int32_t zahl(std::int32_t n) override
    {
        groessen.append(n);
        return quelle_.zahl(n);
    }
    QList<std::int32_t> groessen;

private:
    MersenneZufall quelle_;
};

}  // namespace qavo::test

Q_DECLARE_METATYPE(QList<qavo::test::Zug>)
