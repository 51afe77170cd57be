#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tobrik::server {

/// The numbers of a dotted version, without trailing zeros, so that versions compare as their lists do.
using Version = std::vector<unsigned>;

/// Nothing for a text that is no version; that compares below every version.
std::optional<Version> parseVersion(std::string_view text);

} // namespace tobrik::server
