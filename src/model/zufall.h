#pragma once

#include <cstdint>
#include <random>

namespace qavo {

// The program's one uniform random source. zahl(n) is uniform in 0 .. n-1
// for n >= 1.
class Zufall {
public:
    virtual ~Zufall() = default;
    virtual std::int32_t zahl(std::int32_t n) = 0;
};

// Production source and seeded test source alike: a Mersenne twister.
class MersenneZufall final : public Zufall {
public:
    explicit MersenneZufall(std::uint64_t saat) : gen_(saat) {}
    std::int32_t zahl(std::int32_t n) override
    {
        if (n <= 1) return 0;
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(gen_);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace qavo
