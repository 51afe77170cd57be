/*
 * Fills a table of 55 numbers from the seed, then draws by subtracting one entry from another and
 * storing the result back. Every draw changes the table, so the number and order of draws are part
 * of the sequence.
 */
#include "system/math/Random.h"

#include "platform/base/Numbers.h"

#include <cstdlib>

namespace tobrik {

Random::Random(std::int32_t seed) : mSeed(seed == -1 ? 0 : seed) {
    // In 64 bits even the smallest seed has an absolute value. A seed and its negative fill the
    // same table.
    auto mj = static_cast<std::int32_t>(SEED - std::abs(std::int64_t{seed}));
    std::int32_t mk = 1;
    mSeedArray[TABLE_SIZE] = mj;
    for (int i = 1; i < TABLE_SIZE; ++i) {
        // 21 and 55 share no factor, so the entries 1 to 54 are each filled once: 21, 42, 8 and so
        // on.
        std::int32_t& entry = mSeedArray[21 * i % TABLE_SIZE];
        entry = mk;
        mk = subtract(mj, mk);
        mj = entry;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= TABLE_SIZE; ++i) {
            mSeedArray[i] = subtract(mSeedArray[i], mSeedArray[1 + (i + 30) % TABLE_SIZE]);
        }
    }
}

std::int32_t Random::nextMax(std::int32_t maxValue) {
    return toInt(sample() * maxValue);
}

std::int32_t Random::nextMinMax(std::int32_t minValue, std::int32_t maxValue) {
    const double range = static_cast<double>(maxValue) - minValue;
    const double fraction = range <= BIG ? sample() : getSampleForLargeRange();
    // Truncating before the addition rounds towards minValue: 2.7 above -5 gives -3.
    return toInt(std::trunc(fraction * range) + minValue);
}

double Random::sample() {
    return internalSample() * (1.0 / BIG);
}

std::int32_t Random::subtract(std::int64_t a, std::int64_t b) {
    const auto difference = static_cast<std::int32_t>(a - b);
    // For example, 3 - 5 becomes 2147483645.
    return difference < 0 ? difference + BIG : difference;
}

std::int32_t Random::internalSample() {
    mNext = mNext % TABLE_SIZE + 1;
    mNextP = mNextP % TABLE_SIZE + 1;
    return mSeedArray[mNext] = subtract(mSeedArray[mNext], mSeedArray[mNextP]);
}

double Random::getSampleForLargeRange() {
    // Two draws, magnitude first and then sign; the shift by BIG - 1 makes the sum non-negative.
    const double magnitude = internalSample();
    const bool negative = internalSample() % 2 == 0;
    return ((negative ? -magnitude : magnitude) + (BIG - 1)) / (2.0 * BIG - 1);
}

} // namespace tobrik
