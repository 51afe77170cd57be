/*
 * Reads JSON values without throwing, by testing the type before each conversion. The lookups give
 * a shared null value when nothing is found, which the typed readers then turn into the fallback,
 * so the two can be chained freely.
 */
#include "system/utils/Json.h"

#include "platform/base/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tobrik::json {
namespace {

constexpr double MAX_NUMBER = 9007199254740992.0; // 2^53

// Lets the lookups return a reference even when they find nothing.
const Json NOTHING;

} // namespace

const Json& member(const Json& object, std::string_view key) {
    // On anything but an object, find gives the end as well.
    const auto found = object.find(key);
    return found == object.end() ? NOTHING : *found;
}

const Json& element(const Json& list, int index) {
    return index >= 0 && index < length(list) ? list[index] : NOTHING;
}

// A key whose value is null counts as present, unlike in isSet.
bool has(const Json& object, std::string_view key) {
    return object.contains(key);
}

int length(const Json& list) {
    return list.is_array() ? static_cast<int>(list.size()) : 0;
}

bool isSet(const Json& value) {
    if (value.is_string()) {
        return !value.get_ref<const std::string&>().empty();
    }
    // Lists and objects count as set even when empty.
    return value.is_structured() || boolean(value) || number(value) != 0;
}

double number(const Json& value, double fallback) {
    // NaN has to be caught here, because clamp would let it through. A value of 1e300 comes out as
    // 2^53.
    if (!value.is_number() || std::isnan(value.get<double>())) {
        return fallback;
    }
    return std::clamp(value.get<double>(), -MAX_NUMBER, MAX_NUMBER);
}

int integer(const Json& value, int fallback) {
    return toInt(number(value, fallback));
}

bool boolean(const Json& value, bool fallback) {
    return value.is_boolean() ? value.get<bool>() : fallback;
}

std::string text(const Json& value, std::string_view fallback) {
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

double numberAt(const Json& object, std::string_view key, double fallback) {
    return number(member(object, key), fallback);
}

int integerAt(const Json& object, std::string_view key, int fallback) {
    return integer(member(object, key), fallback);
}

bool booleanAt(const Json& object, std::string_view key, bool fallback) {
    return boolean(member(object, key), fallback);
}

std::string textAt(const Json& object, std::string_view key, std::string_view fallback) {
    return text(member(object, key), fallback);
}

} // namespace tobrik::json
