/*
 * Holds sound as interleaved samples and does the arithmetic on them: mixing, gain, looping,
 * trimming and measuring. Times in seconds are turned into sample positions in one place, which
 * keeps them on whole frames.
 */
#include "baker/sound/Wave.h"

#include <algorithm>
#include <cmath>

namespace tobrik::baker {

namespace {

constexpr float INAUDIBLE = 0.0005F; // of full scale

} // namespace

Wave::Wave(const Bytes& raw) : mSamples(raw.size() / sizeof(float)) {
    raw.copy(reinterpret_cast<char*>(mSamples.data()), mSamples.size() * sizeof(float));
}

Bytes Wave::toRaw() const {
    return Bytes(reinterpret_cast<const char*>(mSamples.data()), mSamples.size() * sizeof(float));
}

// The sound grows as needed, and any gap before the start is filled with silence.
void Wave::add(const Wave& other, double startSeconds) {
    const size_t start = samplesIn(startSeconds);
    mSamples.resize(std::max(mSamples.size(), start + other.mSamples.size()));
    for (size_t index = 0; index < other.mSamples.size(); ++index) {
        mSamples[start + index] += other.mSamples[index];
    }
}

void Wave::amplify(double decibels) {
    const auto factor = static_cast<float>(std::pow(10, decibels / 20));
    for (float& sample : mSamples) {
        sample *= factor;
    }
}

// With a length of 10 samples, sample 23 is added to sample 3, so a long tail may wrap several
// times. The length is at least one frame, which keeps the modulo from dividing by zero; a shorter
// sound is padded with silence.
void Wave::foldIntoLoop(double seconds) {
    const size_t length = std::max<size_t>(samplesIn(seconds), CHANNELS);
    for (size_t index = length; index < mSamples.size(); ++index) {
        mSamples[index % length] += mSamples[index];
    }
    mSamples.resize(length);
}

void Wave::trimSilentEnd() {
    while (!mSamples.empty() && std::abs(mSamples.back()) < INAUDIBLE) {
        mSamples.pop_back();
    }
    // Samples are dropped singly, so half a frame may be left: 7 samples become 8 again.
    mSamples.resize((mSamples.size() + CHANNELS - 1) / CHANNELS * CHANNELS);
}

// Pure silence gives minus infinity, which compares as below any threshold.
double Wave::peak() const {
    float peak = 0;
    for (const float sample : mSamples) {
        peak = std::max(peak, std::abs(sample));
    }
    return 20 * std::log10(peak);
}

double Wave::power(double seconds) const {
    const size_t window = samplesIn(seconds);
    const auto energyAt = [this](size_t index) { return 1.0 * mSamples[index] * mSamples[index]; };
    double energy = 0;
    double greatest = 0;
    for (size_t index = 0; index < mSamples.size(); ++index) {
        // A running sum: each sample enters, and the one that falls out of the window leaves.
        energy += energyAt(index) - (index >= window ? energyAt(index - window) : 0);
        greatest = std::max(greatest, energy);
    }
    // Divides by frames, not samples, which sums the channels: full scale on both gives 2, about 3
    // decibels. A sound shorter than the window counts as if silence followed.
    return 10 * std::log10(greatest / (seconds * RATE));
}

size_t Wave::samplesIn(double seconds) {
    return std::lround(seconds * RATE) * CHANNELS;
}

} // namespace tobrik::baker
