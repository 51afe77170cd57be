#pragma once

#include <optional>
#include <string>

namespace tobrik::platform {

/// Protected storage for passwords and tokens. Its entries belong to one user folder and one game server.
class CredentialStore {
public:
    struct Lookup {
        /// False if the store cannot be read just now, like a locked keyring: the secret may well exist.
        bool readable = true;
        std::optional<std::string> secret;
    };

    virtual ~CredentialStore() = default;

    virtual Lookup read(const std::string& key) = 0;

    /// Stores the secret, or removes the entry if there is none. Returns whether that worked.
    virtual bool write(const std::string& key, const std::optional<std::string>& secret) = 0;

    /// Why the last write failed, naming where the secrets are kept and the system's reason.
    virtual std::string failure() const = 0;
};

} // namespace tobrik::platform
