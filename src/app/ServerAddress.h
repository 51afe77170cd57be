#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tobrik::ServerAddress {

constexpr const char* EXPECTED = "expected an address that begins with https:// or http://";

/// The address of a game server in the one spelling under which its account is kept: scheme and host in lower case, and
/// no slash at the end. Nothing if the text is no such address.
std::optional<std::string> parse(std::string_view text);

} // namespace tobrik::ServerAddress
