#pragma once

#include "platform/base/ByteArray.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace tobrik::platform {

/// An MP3 file: its content if that is in memory, else its path.
struct Mp3File {
    std::string path;
    std::shared_ptr<const Bytes> content;
};

/// Turns an MP3 file into 16-bit stereo frames, without the encoder's padding at either end.
class Mp3Decoder final {
public:
    static constexpr int NUM_CHANNELS = 2;

    explicit Mp3Decoder(Mp3File file);

    /// Frames a second; 0 if the file cannot be read.
    int sampleRate() const { return mSampleRate; }

    /// The index of the next frame.
    std::int64_t position() const;
    void seek(std::int64_t frame);

    /// Returns how many frames it has written; fewer than fit only at the end of the file.
    int read(std::span<std::int16_t> samples);

private:
    const Mp3File mFile;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> mStream;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> mHandle;
    int mSampleRate = 0;
};

} // namespace tobrik::platform
