#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tobrik::platform {

class OpenAlVoice;

/// Keeps voices filled until they end. On a thread of its own it does so however long the game's frames take.
class VoiceFeeder final {
public:
    VoiceFeeder() = default;
    ~VoiceFeeder();

    void startThread();
    void add(std::shared_ptr<OpenAlVoice> voice);

    /// One round, for an owner who has not started the thread.
    void feed();

private:
    void serve();

    std::vector<std::shared_ptr<OpenAlVoice>> mVoices; // for whoever feeds

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::shared_ptr<OpenAlVoice>> mNewVoices;
    bool mStopping = false;
    std::thread mThread;
};

} // namespace tobrik::platform
