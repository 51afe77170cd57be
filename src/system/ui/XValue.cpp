#include "system/ui/XValue.h"

#include "platform/base/Numbers.h"
#include "system/ui/XUtils.h"
#include "system/utils/Text.h"

namespace tobrik {

XValue XValue::read(std::string_view wording) {
    XValue value = wording == "true" || wording == "false" ? XValue(wording == "true") : XUtils::parseValue(wording);
    if (!value.as<std::string>()) {
        value.mWording = wording;
    }
    return value;
}

double XValue::number() const {
    return as<double>() ? *as<double>() : 0;
}

std::uint32_t XValue::color() const {
    const auto whole = toInt<std::uint32_t>(number());
    return whole == number() ? whole : 0;
}

bool XValue::truth() const {
    if (const auto* truth = as<bool>()) {
        return *truth;
    }
    if (const auto* text = as<std::string>()) {
        return !text->empty();
    }
    return as<Rectangle>() || number() != 0;
}

std::optional<double> XValue::fraction() const {
    const auto* text = as<std::string>();
    if (!text || text->find('%') == std::string::npos) {
        return std::nullopt;
    }
    return text::toNumber(text::split(*text, '%').front()).value_or(0) / 100;
}

std::string XValue::text() const {
    return mWording.empty() ? XUtils::writeValueAsString(*this) : mWording;
}

} // namespace tobrik
