/*
 * Makes MD5 digests with OpenSSL and random values with libsodium, and throws where the system
 * cannot provide them.
 */
#include "platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tobrik::platform {

std::string md5(std::string_view data) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

namespace {

void openRandomSource() {
    // Only a negative result is a failure; later calls return 1, so each draw may call this first.
    if (sodium_init() < 0) {
        throw std::runtime_error("This system has no secure random source");
    }
}

} // namespace

double secureRandom() {
    openRandomSource();
    // Scales 32 random bits to the range from 0 to just below 1: 0x80000000 gives 0.5.
    return std::ldexp(randombytes_random(), -32);
}

std::string secureRandomHex(std::size_t bytes) {
    openRandomSource();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    // Two digits a byte, so 16 bytes give 32 characters.
    return fmt::format("{:02x}", fmt::join(random, ""));
}

} // namespace tobrik::platform
