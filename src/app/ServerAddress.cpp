#include "app/ServerAddress.h"

#include "system/utils/Text.h"

#include <algorithm>

namespace tobrik::ServerAddress {

std::optional<std::string> parse(std::string_view text) {
    constexpr std::string_view AFTER_SCHEME = "://";
    while (text.ends_with('/')) {
        text.remove_suffix(1);
    }
    const std::size_t schemeEnd = text.find(AFTER_SCHEME);
    // Unsigned, so that the bytes of UTF-8 letters do not turn negative and count as control
    // characters.
    if (schemeEnd == text.npos || std::ranges::any_of(text, [](unsigned char byte) { return byte <= ' '; })) {
        return std::nullopt;
    }
    const std::string scheme = text::toLower(text.substr(0, schemeEnd));
    const std::size_t hostStart = schemeEnd + AFTER_SCHEME.size();
    const std::size_t hostEnd = std::min(text.find('/', hostStart), text.size());
    if ((scheme != "http" && scheme != "https") || hostEnd == hostStart) {
        return std::nullopt;
    }
    return text::toLower(text.substr(0, hostEnd)) + std::string(text.substr(hostEnd));
}

} // namespace tobrik::ServerAddress
