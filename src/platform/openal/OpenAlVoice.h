#pragma once

#include "platform/openal/Mp3Decoder.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

namespace tobrik::platform {

/// One OpenAL source with a ring of buffers that an MP3 file is decoded into. The main thread steers it while the
/// feeder's thread keeps it filled; it is silent until it is first fed.
class OpenAlVoice final {
public:
    OpenAlVoice(Mp3File file, double position, int repetitions);

    void setVolume(double volume);

    /// In milliseconds.
    double position();

    /// Also gives back what the voice holds of OpenAL, so it must come before the device is closed.
    void stop();
    bool hasEnded() const { return mHasEnded; }

    void feed();

private:
    static constexpr int NUM_BUFFERS = 8;
    static constexpr int FRAMES_PER_BUFFER = 4096;

    /// Which of the file's frames a buffer holds.
    struct Stretch {
        std::int64_t first = 0;
        int length = 0;
    };

    bool open();
    bool queueNextBuffer();
    void updatePosition();
    void release();

    const Mp3File mFile;
    std::atomic<bool> mHasEnded = false;

    std::mutex mMutex;
    double mPosition;
    int mRepetitions;
    float mVolume = 1;
    std::optional<Mp3Decoder> mDecoder;
    unsigned mSource = 0;
    std::array<unsigned, NUM_BUFFERS> mBuffers{};
    std::array<Stretch, NUM_BUFFERS> mStretches;
    int mOldest = 0;
    int mNumQueued = 0;
};

} // namespace tobrik::platform
