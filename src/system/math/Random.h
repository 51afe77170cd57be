#pragma once

#include <array>
#include <cstdint>

namespace tobrik {

/// Knuth's subtractive generator. A seed gives the same sequence on every machine, and so the same courses.
class Random {
public:
    explicit Random(std::int32_t seed = -1);
    virtual ~Random() = default;

    std::int32_t seed() const { return mSeed; }

    /// From 0 to 2147483646.
    std::int32_t randomInt() { return internalSample(); }

    /// In [0, 1).
    double randomNumber() { return sample(); }

    /// Up to, but not including, `maxValue`.
    std::int32_t nextMax(std::int32_t maxValue);
    std::int32_t nextMinMax(std::int32_t minValue, std::int32_t maxValue);

protected:
    virtual double sample();

private:
    static constexpr std::int32_t BIG = 2147483647;
    static constexpr std::int32_t SEED = 161803398;
    static constexpr int TABLE_SIZE = 55;

    static std::int32_t subtract(std::int64_t a, std::int64_t b);

    std::int32_t internalSample();
    double getSampleForLargeRange();

    std::array<std::int32_t, TABLE_SIZE + 1> mSeedArray{}; // entry 0 is unused
    int mNext = 0;
    int mNextP = 21;
    std::int32_t mSeed;
};

} // namespace tobrik
