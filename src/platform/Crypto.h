#pragma once

#include <string>
#include <string_view>

namespace tobrik::platform {

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string md5(std::string_view data);

/// A number in [0, 1) that nobody can predict, for secrets.
double secureRandom();

/// As many bytes that nobody can predict, as twice as many lowercase hexadecimal digits.
std::string secureRandomHex(std::size_t bytes);

} // namespace tobrik::platform
