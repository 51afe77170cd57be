#pragma once

#include "baker/Files.h"

namespace tobrik::baker {

/// Stereo sound in memory, in which 1 is full scale.
class Wave final {
public:
    static constexpr int RATE = 44100; // frames per second
    static constexpr int CHANNELS = 2;

    Wave() = default;

    /// From and to interleaved 32-bit floats.
    explicit Wave(const Bytes& raw);
    Bytes toRaw() const;

    void add(const Wave& other, double startSeconds);
    void amplify(double decibels);

    /// Adds whatever rings on past the end of a loop to its beginning, where it is heard the next time round.
    void foldIntoLoop(double seconds);

    void trimSilentEnd();

    /// In decibels of full scale.
    double peak() const;

    /// The mean power of the loudest stretch of that length, in decibels of full scale, both channels summed.
    double power(double seconds) const;

private:
    static size_t samplesIn(double seconds);

    std::vector<float> mSamples;
};

} // namespace tobrik::baker
