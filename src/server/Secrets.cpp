/*
 * Wraps libsodium for two kinds of secret. Passwords get a slow, salted hash that can only be
 * checked by verifying against it, while digests are fast and unsalted, so that equal input can be
 * found again by its digest. The constructor initialises the library and fixes the cost of new
 * password hashes.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace tobrik::server {
namespace {

// OWASP's recommendation for Argon2id. Every start of the game waits for one hash.
constexpr unsigned HASH_PASSES = 2;
// 19 MiB, which is 19,922,944 bytes, taken for the duration of each hash.
constexpr std::size_t HASH_MEMORY_BYTES = 19 << 20;

using Bits256 = std::array<unsigned char, 32>;

// Two digits to a byte, with leading zeros kept, so 10 becomes "0a" and 32 bytes always give 64
// characters.
std::string toHex(const Bits256& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

Secrets::Secrets(HashCost cost)
    : mPasses(cost == HashCost::MINIMAL ? crypto_pwhash_OPSLIMIT_MIN : HASH_PASSES),
      mMemoryBytes(cost == HashCost::MINIMAL ? crypto_pwhash_MEMLIMIT_MIN : HASH_MEMORY_BYTES) {
    // A repeated initialisation returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("No secure random source");
    }
}

// The result is text that carries its own salt and cost. The same password gives a different text
// each time, and hashes made at an earlier cost still verify.
std::string Secrets::hashPassword(std::string_view password) const {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), mPasses, mMemoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("Out of memory for a password hash");
    }
    return hash.data();
}

bool Secrets::matches(std::string_view password, const std::string& hash) const {
    // A failed check and a lack of memory return the same value, and only errno tells them apart,
    // so an older ENOMEM must be cleared first.
    errno = 0;
    const bool matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    // Taken for a wrong password, this would make the game give up a good account.
    if (!matches && errno == ENOMEM) {
        throw std::runtime_error("Out of memory for a password check");
    }
    return matches;
}

std::string Secrets::newToken() const {
    Bits256 token{};
    randombytes_buf(token.data(), token.size());
    return toHex(token);
}

std::string Secrets::digest(std::string_view bytes) {
    Bits256 digest{};
    // No key and no salt: stored digests are compared with fresh ones, so a change of algorithm or
    // length would leave the stored ones unmatched.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return toHex(digest);
}

std::uint32_t Secrets::randomBelow(std::uint32_t limit) const {
    // Uniform from 0 to limit - 1, without the bias that a plain remainder would give; a limit of
    // 0 or 1 gives 0.
    return randombytes_uniform(limit);
}

} // namespace tobrik::server
