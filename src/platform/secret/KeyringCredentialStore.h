#pragma once

#include "platform/base/StringMap.h"
#include "platform/posix/FileCredentialStore.h"
#include "platform/secret/SecretService.h"

namespace tobrik::platform {

/// Keeps each secret in the desktop's keyring, or in a private file if the keyring does not take it.
///
/// The file also notes which secrets went to the keyring. So a keyring that is away today does not make them look
/// lost, and a player without any never waits for it.
class KeyringCredentialStore final : public CredentialStore {
public:
    /// `owner` sets this store's entries apart from all others in the keyring.
    KeyringCredentialStore(LocalStore& file, std::string owner, SecretService keyring = SecretService())
        : mFile(file), mOwner(std::move(owner)), mKeyring(keyring) {}

    Lookup read(const std::string& key) override;
    bool write(const std::string& key, const std::optional<std::string>& secret) override;

    /// Only the file can fail a write: a secret that the keyring refuses goes to the file.
    std::string failure() const override { return mFile.failure(); }

private:
    FileCredentialStore mFile;
    const std::string mOwner;
    SecretService mKeyring;
    StringMap<std::string> mKnownInKeyring; // spares a frame the round trip for a secret that has not changed
};

} // namespace tobrik::platform
