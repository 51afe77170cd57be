/*
 * Streams one MP3 file through an OpenAL source whose buffers form a ring. The first `feed` opens
 * decoder and source; each one takes back the played buffers, refills them and restarts a source
 * that has run dry. When nothing is left to queue, the voice releases all it holds and has ended
 * for good. The private methods expect `mMutex` to be held by their caller, since two threads
 * share this state.
 */
#include "platform/openal/OpenAlVoice.h"

#include "platform/base/Numbers.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace tobrik::platform {
namespace {

ALint stateOf(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace

OpenAlVoice::OpenAlVoice(Mp3File file, double position, int repetitions)
    : mFile(std::move(file)), mPosition(std::max(0.0, position)), mRepetitions(repetitions) {}

void OpenAlVoice::setVolume(double volume) {
    const std::lock_guard lock(mMutex);
    mVolume = static_cast<float>(std::min(std::max(0.0, volume), 1.0));
    // Before the first `feed` there is no source; `open` applies the stored volume later.
    if (mSource) {
        alSourcef(mSource, AL_GAIN, mVolume);
    }
}

double OpenAlVoice::position() {
    const std::lock_guard lock(mMutex);
    updatePosition();
    return mPosition;
}

void OpenAlVoice::stop() {
    const std::lock_guard lock(mMutex);
    // Must precede `release`, which empties the queue: the last position stays readable after the
    // end.
    updatePosition();
    release();
}

void OpenAlVoice::feed() {
    const std::lock_guard lock(mMutex);
    if (mHasEnded || (!mSource && !open())) {
        release();
        return;
    }
    // Must come before buffers are unqueued, because the source counts its offset from the oldest
    // buffer still in the queue.
    updatePosition();
    // Asked first: a source that runs dry a moment later is restarted next time, with its played buffers gone.
    const bool isPlaying = stateOf(mSource, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = stateOf(mSource, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(mSource, 1, &buffer);
        mOldest = (mOldest + 1) % NUM_BUFFERS;
        --mNumQueued;
    }
    while (mNumQueued < NUM_BUFFERS && queueNextBuffer()) {
    }
    if (mNumQueued == 0) {
        release();
    } else if (!isPlaying) {
        alSourcePlay(mSource);
    }
}

bool OpenAlVoice::open() {
    if (mDecoder.emplace(mFile).sampleRate() == 0) {
        return false;
    }
    alGenSources(1, &mSource);
    if (!mSource) {
        return false;
    }
    alGenBuffers(NUM_BUFFERS, mBuffers.data());
    alSourcei(mSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(mSource, AL_GAIN, mVolume);
    // The position is in milliseconds: 1500 at 44100 frames a second is frame 66150.
    mDecoder->seek(toInt(mPosition * mDecoder->sampleRate() / 1000));
    return true;
}

bool OpenAlVoice::queueNextBuffer() {
    std::array<std::int16_t, FRAMES_PER_BUFFER * Mp3Decoder::NUM_CHANNELS> samples;
    // Braces evaluate from left to right, so the position is taken before `read` moves it on.
    Stretch stretch{mDecoder->position(), mDecoder->read(samples)};
    // The count is of extra passes: 0 plays the file once, 2 three times. Each extra pass starts
    // at frame 0, wherever the first one began.
    if (stretch.length == 0 && mRepetitions > 0) {
        --mRepetitions;
        mDecoder->seek(0);
        stretch = {0, mDecoder->read(samples)};
    }
    if (stretch.length == 0) {
        return false;
    }
    // With the oldest buffer in slot 6 and three queued, the next slot is (6 + 3) % 8 = 1.
    const int slot = (mOldest + mNumQueued++) % NUM_BUFFERS;
    mStretches[slot] = stretch;
    alBufferData(mBuffers[slot], AL_FORMAT_STEREO16, samples.data(),
                 stretch.length * Mp3Decoder::NUM_CHANNELS * static_cast<int>(sizeof(std::int16_t)),
                 mDecoder->sampleRate());
    alSourceQueueBuffers(mSource, 1, &mBuffers[slot]);
    return true;
}

void OpenAlVoice::updatePosition() {
    if (mNumQueued == 0) {
        return;
    }
    int offset = stateOf(mSource, AL_SAMPLE_OFFSET);
    if (stateOf(mSource, AL_SOURCE_STATE) == AL_STOPPED) {
        // A stopped source reports offset 0 although it has played everything. An offset as long
        // as the full ring leads the loop to the end of the last stretch.
        offset = NUM_BUFFERS * FRAMES_PER_BUFFER;
    }
    // Walks the queue to the stretch being played. With offset 5000 and stretches of 4096 frames,
    // the first leaves 904, and the position becomes the second's first frame plus 904. After a
    // repetition this leads back to the start of the file.
    for (int i = 0; i < mNumQueued && offset >= 0; ++i) {
        const Stretch& stretch = mStretches[(mOldest + i) % NUM_BUFFERS];
        mPosition =
            1000.0 * static_cast<double>(stretch.first + std::min(offset, stretch.length)) / mDecoder->sampleRate();
        offset -= stretch.length;
    }
}

void OpenAlVoice::release() {
    if (mSource) {
        // The source goes first, as OpenAL refuses to delete buffers that are still attached to
        // one.
        alSourceStop(mSource);
        alDeleteSources(1, &mSource);
        alDeleteBuffers(NUM_BUFFERS, mBuffers.data());
    }
    mSource = 0;
    mNumQueued = 0;
    mDecoder.reset();
    // Set last, since `hasEnded` is read without the lock: whoever sees true knows that the OpenAL
    // objects are gone.
    mHasEnded = true;
}

} // namespace tobrik::platform
