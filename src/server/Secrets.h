#pragma once

#include "server/ServerOptions.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tobrik::server {

/// Makes random secrets, and the one-way forms in which passwords and tokens are stored.
class Secrets final {
public:
    explicit Secrets(HashCost cost);

    /// A salted Argon2id hash that carries its own parameters.
    std::string hashPassword(std::string_view password) const;
    bool matches(std::string_view password, const std::string& hash) const;

    std::string newToken() const;

    /// A fast, unsalted hash, by which a token can be looked up, since it is too random to be guessed from one, and
    /// by which a request can be told from another.
    static std::string digest(std::string_view bytes);

    std::uint32_t randomBelow(std::uint32_t limit) const;

private:
    unsigned long long mPasses;
    std::size_t mMemoryBytes;
};

} // namespace tobrik::server
