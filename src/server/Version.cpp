/*
 * Splits a dotted text into numbers and refuses it whole if one part is not entirely a number.
 */
#include "server/Version.h"

#include <charconv>
#include <ranges>

namespace tobrik::server {

std::optional<Version> parseVersion(std::string_view text) {
    // An empty text has no parts and would otherwise pass as version 0.
    if (text.empty()) {
        return std::nullopt;
    }
    Version version;
    for (const auto part : std::views::split(text, '.')) {
        const char* const end = part.data() + part.size();
        const auto [stop, error] = std::from_chars(part.data(), end, version.emplace_back());
        if (error != std::errc() || stop != end) {
            return std::nullopt;
        }
    }
    // Thus "1.0" and "1" both give {1}, and "0.0" an empty list.
    while (!version.empty() && version.back() == 0) {
        version.pop_back();
    }
    return version;
}

} // namespace tobrik::server
