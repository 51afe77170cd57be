/*
 * Parses a request body once into a flat JSON object, from which the typed getters then read. Each
 * getter looks its key up through the same member lookup, checks the JSON type and converts only
 * after that, so every failure ends in the same refusal.
 */
#include "server/Params.h"

#include "server/Refusal.h"

#include <cmath>

namespace tobrik::server {

Params::Params(std::string_view body) {
    // No parameter nests, and copying a deeply nested value would run out of stack.
    const auto refuseNesting = [](int depth, Json::parse_event_t, const Json&) {
        // The members of the outer object have depth 1. In {"a":{"b":1}} the key b has depth 2,
        // which ends the parse at once.
        require(depth <= 1, Errors::WRONG_PARAMS);
        return true;
    };
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // fails the next check.
    mBody = Json::parse(body, refuseNesting, false);
    require(mBody.is_object(), Errors::WRONG_PARAMS);
}

std::string Params::text(const char* key) const {
    const Json& value = member(key);
    require(value.is_string(), Errors::WRONG_PARAMS);
    std::string text = value.get<std::string>();
    // JSON can spell a zero byte as an escape, and whatever reads the text as a C string would
    // stop there.
    require(text.find('\0') == std::string::npos, Errors::WRONG_PARAMS);
    return text;
}

bool Params::flag(const char* key) const {
    const Json& value = member(key);
    require(value.is_boolean(), Errors::WRONG_PARAMS);
    return value.get<bool>();
}

int Params::integer(const char* key, int min, int max) const {
    const Json& value = member(key);
    require(value.is_number(), Errors::WRONG_PARAMS);
    const double number = value.get<double>();
    // 3.0 and 1e3 pass, 3.5 does not. The range must be checked before the cast, which is
    // undefined for a double that an int cannot hold.
    require(number >= min && number <= max && number == std::trunc(number), Errors::WRONG_PARAMS);
    return static_cast<int>(number);
}

const Json& Params::member(const char* key) const {
    const auto found = mBody.find(key);
    require(found != mBody.end(), Errors::WRONG_PARAMS);
    return *found;
}

} // namespace tobrik::server
