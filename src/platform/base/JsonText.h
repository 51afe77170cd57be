#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace tobrik {

using Json = nlohmann::ordered_json;

/// JSON to and from text, without ever throwing.
namespace json {

/// Nothing if the text is no JSON or nests unreasonably deep.
std::optional<Json> parse(std::string_view text);

/// Broken UTF-8 is replaced.
std::string dump(const Json& value);

} // namespace json
} // namespace tobrik
