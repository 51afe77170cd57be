/*
 * Turns the wording of attributes into values and back, and combines packed colours channel by
 * channel. parseValue tries the narrower kinds first and falls back to the text, while ToNumber
 * works on a value's text, so it takes numbers and wordings alike.
 */
#include "system/ui/XUtils.h"

#include "system/utils/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace tobrik::XUtils {
namespace {

constexpr std::uint32_t CHANNEL_MAX = 0xFF;

std::uint32_t channel(std::uint32_t color, int shift) {
    return color >> shift & CHANNEL_MAX;
}

// The top byte comes out 0. Each result of `combine` must fit 8 bits, or it would spill into the
// channel above.
std::uint32_t combineColors(std::uint32_t col1, std::uint32_t col2, auto combine) {
    std::uint32_t result = 0;
    for (const int shift : {16, 8, 0}) {
        result |= combine(channel(col1, shift), channel(col2, shift)) << shift;
    }
    return result;
}

} // namespace

XValue parseValue(std::string_view value) {
    if (const auto number = text::toNumber(value)) {
        return *number;
    }
    // Reached only if toNumber refused the wording, which with this prefix becomes the number 0,
    // not a text.
    if (value.starts_with("0x")) {
        return 0;
    }
    // A part without a digit counts as 0: "10,x,30,40" gives y 0.
    if (const auto parts = text::split(value, ','); parts.size() == 4) {
        return ToRectangle(parts[0], parts[1], parts[2], parts[3]);
    }
    return value;
}

std::string writeValueAsString(const XValue& value) {
    if (const auto* rectangle = value.as<Rectangle>()) {
        return fmt::format("{}, {}, {}, {}", rectangle->x, rectangle->y, rectangle->width, rectangle->height);
    }
    if (const auto* number = value.as<double>()) {
        return text::fromNumber(*number);
    }
    if (const auto* truth = value.as<bool>()) {
        return *truth ? "true" : "false";
    }
    return value.as<std::string>() ? *value.as<std::string>() : "";
}

Rectangle ToRectangle(const XValue& x, const XValue& y, const XValue& width, const XValue& height) {
    return {ToNumber(x), ToNumber(y), ToNumber(width), ToNumber(height)};
}

double ToNumber(const XValue& value, double defaultValue) {
    const std::string wording = value.text();
    if (!IsNumeric(wording)) {
        return defaultValue;
    }
    // XValue::readAttribute relies on this NaN to refuse a rectangle with such a part.
    return text::toNumber(wording).value_or(std::numeric_limits<double>::quiet_NaN());
}

bool IsNumeric(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

std::uint32_t multiplyColor(std::uint32_t col1, std::uint32_t col2) {
    // 0xFF leaves the other channel as it is; the rest rounds down: 0x80 by 0x80 is 16384 / 255,
    // so 0x40.
    return combineColors(col1, col2, [](std::uint32_t a, std::uint32_t b) { return a * b / CHANNEL_MAX; });
}

std::uint32_t addColor(std::uint32_t col1, std::uint32_t col2) {
    // 0xC0 and 0x80 make 320, which is held at 255.
    return combineColors(col1, col2, [](std::uint32_t a, std::uint32_t b) { return std::min(a + b, CHANNEL_MAX); });
}

Channels channelsOf(std::uint32_t color) {
    constexpr double COLOR_FACTOR = 1.0 / CHANNEL_MAX;
    return {channel(color, 16) * COLOR_FACTOR, channel(color, 8) * COLOR_FACTOR, channel(color, 0) * COLOR_FACTOR};
}

} // namespace tobrik::XUtils
