#include "platform/base/JsonText.h"

#include <nlohmann/json.hpp>

namespace tobrik::json {
namespace {

constexpr int MAX_DEPTH = 32;

} // namespace

std::optional<Json> parse(std::string_view text) {
    // The parser itself needs no stack, but copying and writing a value do.
    bool tooDeep = false;
    const auto keepShallow = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > MAX_DEPTH;
        return !tooDeep;
    };
    Json value = Json::parse(text, keepShallow, false);
    if (tooDeep || value.is_discarded()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tobrik::json
