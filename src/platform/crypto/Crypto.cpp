#include "platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace tobrik::platform {

std::string md5(std::string_view data) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

double secureRandom() {
    if (sodium_init() < 0) {
        throw std::runtime_error("This system has no secure random source");
    }
    return std::ldexp(randombytes_random(), -32);
}

} // namespace tobrik::platform
