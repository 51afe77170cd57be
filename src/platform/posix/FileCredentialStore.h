#pragma once

#include "platform/CredentialStore.h"

namespace tobrik::platform {

class LocalStore;

/// Keeps secrets in a store of their own, whose file only the user can read.
class FileCredentialStore final : public CredentialStore {
public:
    explicit FileCredentialStore(LocalStore& store) : mStore(store) {}

    Lookup read(const std::string& key) override;
    bool write(const std::string& key, const std::optional<std::string>& secret) override;
    std::string failure() const override;

private:
    LocalStore& mStore;
};

} // namespace tobrik::platform
