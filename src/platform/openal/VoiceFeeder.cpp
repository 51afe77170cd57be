/*
 * Passes voices from the thread that adds them to the one that feeds them. `add` leaves them in
 * `mNewVoices` under the lock; `feed` moves them to `mVoices`, tops up each one and forgets those
 * that have ended.
 */
#include "platform/openal/VoiceFeeder.h"

#include "platform/openal/OpenAlVoice.h"

namespace tobrik::platform {
namespace {

// A full ring of 8 × 4096 frames lasts about 743 ms at 44100 Hz, so many rounds fit into it.
constexpr std::chrono::milliseconds FEEDING_INTERVAL{25};

} // namespace

VoiceFeeder::~VoiceFeeder() {
    if (mThread.joinable()) {
        std::unique_lock lock(mMutex);
        mStopping = true;
        lock.unlock();
        mChanged.notify_one();
        mThread.join();
    }
}

void VoiceFeeder::startThread() {
    mThread = std::thread(&VoiceFeeder::serve, this);
}

void VoiceFeeder::add(std::shared_ptr<OpenAlVoice> voice) {
    const std::lock_guard lock(mMutex);
    mNewVoices.push_back(std::move(voice));
    mChanged.notify_one();
}

void VoiceFeeder::feed() {
    std::unique_lock lock(mMutex);
    mVoices.insert(mVoices.end(), mNewVoices.begin(), mNewVoices.end());
    mNewVoices.clear();
    // Decoding runs without the lock, so `add` need not wait for it. Only the feeding thread
    // touches `mVoices`.
    lock.unlock();
    for (const auto& voice : mVoices) {
        voice->feed();
    }
    std::erase_if(mVoices, [](const auto& voice) { return voice->hasEnded(); });
}

void VoiceFeeder::serve() {
    const auto hasNews = [this] { return mStopping || !mNewVoices.empty(); };
    while (true) {
        std::unique_lock lock(mMutex);
        if (mVoices.empty()) {
            // With nothing to feed, the thread sleeps until a voice arrives or the destructor
            // calls.
            mChanged.wait(lock, hasNews);
        } else {
            mChanged.wait_for(lock, FEEDING_INTERVAL, hasNews);
        }
        if (mStopping) {
            return;
        }
        lock.unlock();
        feed();
    }
}

} // namespace tobrik::platform
