#pragma once

#include "support/ScriptedServer.h"

#include <atomic>
#include <cstdint>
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

    void holdBack(bool hold) { mFront.holdBack(hold); }

private:
    ScriptedServer::Answer answer(const ScriptedServer::Call& call) const;
    std::string forward(const ScriptedServer::Call& call) const;

    const std::string mServerAddress;
    std::atomic<std::uint32_t> mSeed = 0; // 0 while it behaves
    ScriptedServer mFront;
};

} // namespace tobrik::test
