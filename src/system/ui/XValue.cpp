/*
 * Reads attribute wordings into typed values and converts these to the kind an element asks for.
 * read leaves the parsing to XUtils::parseValue and keeps the wording beside a value that is no
 * text; readAttribute adds the check for finite numbers.
 */
#include "system/ui/XValue.h"

#include "platform/base/Numbers.h"
#include "system/ui/XUtils.h"
#include "system/utils/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tobrik {
namespace {

/// Whether the wording is a number in any form, "nan", "-inf" and "1e999" among them.
bool readsAsNumber(std::string_view wording) {
    std::string_view text = text::trim(wording);
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole wording must be used up, so "12px" is no number.
    return !text.empty() && end == text.data() + text.size() &&
           (error == std::errc() || error == std::errc::result_out_of_range);
}

} // namespace

XValue XValue::read(std::string_view wording) {
    XValue value = wording == "true" || wording == "false" ? XValue(wording == "true") : XUtils::parseValue(wording);
    // A text is its own wording. Equality ignores the wording, so "+10" and "10" can be equal and
    // still print differently.
    if (!value.as<std::string>()) {
        value.mWording = wording;
    }
    return value;
}

XValue XValue::readAttribute(std::string_view key, std::string_view wording) {
    XValue value = read(wording);
    const auto* rectangle = value.as<Rectangle>();
    // A wording that reads as a number must have become one; if it was left as a text, it is
    // refused. Plain words such as "left" pass.
    const bool isFinite = rectangle ? std::isfinite(rectangle->x) && std::isfinite(rectangle->y) &&
                                          std::isfinite(rectangle->width) && std::isfinite(rectangle->height)
                                    : !readsAsNumber(wording) || value.as<double>();
    if (!isFinite) {
        throw std::runtime_error(fmt::format("{}=\"{}\" is not a finite number", key, wording));
    }
    return value;
}

double XValue::number() const {
    return as<double>() ? *as<double>() : 0;
}

std::uint32_t XValue::color() const {
    const auto whole = toInt<std::uint32_t>(number());
    // 1.5 becomes 1, which differs from it, so the result is 0.
    return whole == number() ? whole : 0;
}

bool XValue::truth() const {
    if (const auto* truth = as<bool>()) {
        return *truth;
    }
    if (const auto* text = as<std::string>()) {
        return !text->empty();
    }
    // A rectangle is true even if all its sides are 0; an empty value has the number 0 and is
    // false.
    return as<Rectangle>() || number() != 0;
}

std::optional<double> XValue::fraction() const {
    const auto* text = as<std::string>();
    if (!text || text->find('%') == std::string::npos) {
        return std::nullopt;
    }
    // Only what precedes the first percent sign counts, and 0 stands in if that is no number.
    return text::toNumber(text::split(*text, '%').front()).value_or(0) / 100;
}

std::string XValue::text() const {
    return mWording.empty() ? XUtils::writeValueAsString(*this) : mWording;
}

} // namespace tobrik
