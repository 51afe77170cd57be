#pragma once

#include "support/ScriptedServer.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace tobrik::test {

/// Stands in front of a real game server, and loses, delays, refuses or garbles its replies.
class FaultyProxy final {
public:
    explicit FaultyProxy(std::string serverAddress);

    std::string address() const { return mFront.address(); }

    /// The seed and a request's path decide its fate, so that the order in which requests arrive does not matter.
    void misbehave(std::uint32_t seed) { mSeed = seed | 1; }
    void behave() { mSeed = 0; }

    /// Loses the reply to the next call of this function, which the server carries out all the same.
    void loseNextReply(const std::string& function);

    void holdBack(bool hold) { mFront.holdBack(hold); }

private:
    ScriptedServer::Answer answer(const ScriptedServer::Call& call) const;
    bool isToBeLost(const std::string& path) const;
    std::string forward(const ScriptedServer::Call& call) const;

    const std::string mServerAddress;
    std::atomic<std::uint32_t> mSeed = 0; // 0 while it behaves
    mutable std::mutex mMutex;
    mutable std::string mLosing; // the path of a call whose reply is to be lost
    ScriptedServer mFront;
};

} // namespace tobrik::test
