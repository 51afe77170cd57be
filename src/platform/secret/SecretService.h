#pragma once

#include "platform/CredentialStore.h"

#include <chrono>

namespace tobrik::platform {

/// The desktop's keyring, through libsecret. It is given only a moment to answer, and once it has missed that, every
/// further call fails at once.
class SecretService final {
public:
    struct Entry {
        std::string owner;
        std::string key;
    };

    explicit SecretService(std::chrono::milliseconds patience = std::chrono::seconds(2)) : mPatience(patience) {}

    /// If the entry is locked, the desktop asks the player to unlock it, once in a run.
    CredentialStore::Lookup read(const Entry& entry);

    bool store(const Entry& entry, const std::string& secret);
    void remove(const Entry& entry);

private:
    /// What `call` returns for a `GCancellable*`; nothing if that takes too long.
    template <class Call>
    auto ask(std::chrono::milliseconds patience, Call call);

    const std::chrono::milliseconds mPatience;
    bool mHangs = false;
    bool mHasAskedToUnlock = false;
};

} // namespace tobrik::platform
