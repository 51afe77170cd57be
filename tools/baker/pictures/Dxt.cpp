#include "baker/pictures/Dxt.h"

#include "baker/pictures/TextureFormat.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

// A block's colours lie on a line: two ends of 5, 6 and 5 bits, and for each texel one of four steps between them.
// Squish fits the line well to outlines and detail. In a gentle gradient, though, it rounds the ends so coarsely that
// blocks miss their mean colour and show as bands, so there the ends are searched for here.

namespace tobrik::baker {

namespace {

constexpr int TEXELS = DXT_BLOCK_SIDE * DXT_BLOCK_SIDE;
constexpr int LAST_STEP = 3;
constexpr int ALPHA_BYTES = 8;

/// In a gentle block no channel varies by more than this.
constexpr int GENTLE_RANGE = 20;

/// How far from the block's mean an end is looked for, in units of its last bit.
constexpr int SEARCH_RADIUS = 3;

/// The eye forgives scatter within a block far sooner than a wrong mean.
constexpr int MEAN_ERROR_WEIGHT = 3;

struct Channel {
    uint8_t Pixel::*value;
    int bits;
    int shift; // within an end's 16 bits
};

constexpr std::array<Channel, 3> CHANNELS = {{{&Pixel::red, 5, 11}, {&Pixel::green, 6, 5}, {&Pixel::blue, 5, 0}}};

using Texels = std::array<Pixel, TEXELS>;
using Steps = std::array<int, TEXELS>;

struct Line {
    int first = 0;
    int last = 0;
    int error = 0;
};

Texels texelsAt(const Bitmap& bitmap, Point corner) {
    Texels texels;
    for (int row = 0; row < DXT_BLOCK_SIDE; ++row) {
        std::copy_n(&bitmap.at(corner.x, corner.y + row), DXT_BLOCK_SIDE, &texels[row * DXT_BLOCK_SIDE]);
    }
    return texels;
}

int rangeOf(const Texels& texels, const Channel& channel) {
    const auto [least, most] = std::ranges::minmax(texels, {}, channel.value);
    return most.*channel.value - least.*channel.value;
}

const Channel& widestChannel(const Texels& texels) {
    return *std::ranges::max_element(CHANNELS, {}, [&](const Channel& channel) { return rangeOf(texels, channel); });
}

/// Spreads the texels over the steps from `low` to `high`, by their value in one channel.
Steps spread(const Texels& texels, const Channel& channel, int low, int high) {
    const int least = std::ranges::min(texels, {}, channel.value).*channel.value;
    const int range = rangeOf(texels, channel);
    Steps steps;
    std::ranges::transform(texels, steps.begin(), [&](const Pixel& texel) {
        return low + (texel.*channel.value - least) * (high - low + 1) / (range + 1);
    });
    return steps;
}

Line fitChannel(const Texels& texels, const Steps& steps, const Channel& channel) {
    std::array<int, LAST_STEP + 1> counts{};
    std::array<int, LAST_STEP + 1> sums{};
    for (int index = 0; index < TEXELS; ++index) {
        ++counts[steps[index]];
        sums[steps[index]] += texels[index].*channel.value;
    }
    const auto widened = [&](int end) { return end << (8 - channel.bits) | end >> (2 * channel.bits - 8); };
    const int mean = std::reduce(sums.begin(), sums.end()) / TEXELS >> (8 - channel.bits);
    const int lowest = std::max(mean - SEARCH_RADIUS, 0);
    const int highest = std::min(mean + SEARCH_RADIUS, (1 << channel.bits) - 1);

    Line best{0, 0, std::numeric_limits<int>::max()};
    for (int first = lowest; first <= highest; ++first) {
        for (int last = lowest; last <= highest; ++last) {
            int squares = 0; // the squared errors, less a term that is the same for every line
            int drift = 0;
            for (int step = 0; step <= LAST_STEP; ++step) {
                const int value = (widened(first) * (LAST_STEP - step) + widened(last) * step) / LAST_STEP;
                squares += value * (counts[step] * value - 2 * sums[step]);
                drift += counts[step] * value - sums[step];
            }
            if (const int error = squares + MEAN_ERROR_WEIGHT * drift * drift / TEXELS; error < best.error) {
                best = {first << channel.shift, last << channel.shift, error};
            }
        }
    }
    return best;
}

Line fitLine(const Texels& texels, const Steps& steps) {
    Line line;
    for (const Channel& channel : CHANNELS) {
        const Line part = fitChannel(texels, steps, channel);
        line = {line.first | part.first, line.last | part.last, line.error + part.error};
    }
    return line;
}

void writeColours(const Line& line, const Steps& steps, uint8_t* block) {
    // The greater end must come first, or DXT1 takes the block for one with a transparent step.
    constexpr std::array<uint64_t, LAST_STEP + 1> CODES = {0, 2, 3, 1};
    const auto [lesser, greater] = std::minmax(line.first, line.last);
    uint64_t bits = greater | static_cast<uint64_t>(lesser) << 16;
    for (int index = 0; index < TEXELS && lesser != greater; ++index) {
        bits |= CODES[line.first == greater ? steps[index] : LAST_STEP - steps[index]] << (32 + 2 * index);
    }
    for (size_t byte = 0; byte < sizeof bits; ++byte) {
        block[byte] = static_cast<uint8_t>(bits >> (8 * byte));
    }
}

void encodeGentleColours(const Texels& texels, const Channel& widest, uint8_t* block) {
    // The inner steps are finer than the ends, so a block may do better by using only some.
    constexpr std::array<std::pair<int, int>, 6> STEP_SPANS = {{{1, 1}, {1, 2}, {0, 1}, {0, 2}, {1, 3}, {0, 3}}};
    int leastError = std::numeric_limits<int>::max();
    for (const auto& [low, high] : STEP_SPANS) {
        const Steps steps = spread(texels, widest, low, high);
        if (const Line line = fitLine(texels, steps); line.error < leastError) {
            leastError = line.error;
            writeColours(line, steps, block);
        }
    }
}

void encode(const Texels& texels, int squishFlags, uint8_t* block, int colourOffset) {
    const Channel& widest = widestChannel(texels);
    const bool isGentle = rangeOf(texels, widest) <= GENTLE_RANGE;
    squish::Compress(&texels[0].red, block,
                     squishFlags | (isGentle ? squish::kColourRangeFit : squish::kColourClusterFit));
    if (isGentle) {
        encodeGentleColours(texels, widest, block + colourOffset);
    }
}

} // namespace

void encodeDxt1(const Bitmap& bitmap, Point corner, uint8_t* block) {
    Texels texels = texelsAt(bitmap, corner);
    for (Pixel& texel : texels) {
        texel.alpha = 255;
    }
    encode(texels, squish::kDxt1, block, 0);
}

void encodeDxt5(const Bitmap& bitmap, Point corner, uint8_t* block) {
    encode(texelsAt(bitmap, corner), squish::kDxt5 | squish::kWeightColourByAlpha, block, ALPHA_BYTES);
}

} // namespace tobrik::baker
