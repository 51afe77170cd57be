/*
 * Decodes an MP3 from memory or from disk through a stdio stream, which mpg123 reads by way of two
 * callbacks. The constructor opens the stream and settles the output format; a sample rate that
 * stays 0 tells the caller that a step failed, and `OpenAlVoice` checks it before it seeks or
 * reads.
 */
#include "platform/openal/Mp3Decoder.h"

#include <mpg123.h>

namespace tobrik::platform {
namespace {

std::FILE* openStream(const Mp3File& file) {
    if (file.content) {
        // The stream reads the bytes in place, so `mFile` is declared before `mStream` and
        // outlives it. The mode only reads, hence the cast.
        return fmemopen(const_cast<std::uint8_t*>(file.content->data()), file.content->size(), "rb");
    }
    return std::fopen(file.path.c_str(), "rbe");
}

ssize_t readStream(void* stream, void* buffer, std::size_t size) {
    return static_cast<ssize_t>(std::fread(buffer, 1, size, static_cast<std::FILE*>(stream)));
}

off_t seekStream(void* stream, off_t offset, int whence) {
    auto* file = static_cast<std::FILE*>(stream);
    // `fseeko` reports mere success, but mpg123 expects the new offset.
    return fseeko(file, offset, whence) == 0 ? ftello(file) : -1;
}

} // namespace

Mp3Decoder::Mp3Decoder(Mp3File file)
    : mFile(std::move(file)),
      mStream(openStream(mFile), std::fclose),
      mHandle(mpg123_new(nullptr, nullptr), mpg123_delete) {
    mpg123_handle* handle = mHandle.get();
    if (!mStream || !handle) {
        return;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears the list of formats, so that the next call leaves just one: 16-bit stereo at whatever
    // rate the file has. A mono file therefore also arrives as two channels.
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(handle, readStream, seekStream, nullptr);
    long rate = 0;
    if (mpg123_open_handle(handle, mStream.get()) == MPG123_OK &&
        mpg123_getformat(handle, &rate, nullptr, nullptr) == MPG123_OK) {
        mSampleRate = static_cast<int>(rate);
    }
}

std::int64_t Mp3Decoder::position() const {
    return mpg123_tell(mHandle.get());
}

void Mp3Decoder::seek(std::int64_t frame) {
    mpg123_seek(mHandle.get(), frame, SEEK_SET);
}

int Mp3Decoder::read(std::span<std::int16_t> samples) {
    std::size_t numBytes = 0;
    mpg123_read(mHandle.get(), samples.data(), samples.size_bytes(), &numBytes);
    // For example, 16384 bytes are 8192 samples or 4096 frames.
    return static_cast<int>(numBytes / sizeof(std::int16_t) / NUM_CHANNELS);
}

} // namespace tobrik::platform
