/*
 * Passes the calls on to the one LocalisationManager, and converts placeholder parameters between
 * number and text. A parameter holds text only, so a number is written out when it is made and
 * parsed again when a numeric tag asks for it.
 */
#include "system/locale/Locale.h"

#include "system/locale/LocalisationManager.h"
#include "system/utils/Text.h"

namespace tobrik {

TextParam::TextParam(double number) : mText(text::fromNumber(number)) {}

double TextParam::number() const {
    return text::toNumber(mText.value_or("")).value_or(0);
}

std::string Locale::translate(std::string_view key, TextParams params) {
    return LocalisationManager::getInstance().translate(key, params);
}

std::string Locale::replace(std::string_view text, TextParams params) {
    return LocalisationManager::getInstance().replace(text, params);
}

std::string Locale::number(double value, int precision) {
    return LocalisationManager::getInstance().number(value, precision);
}

std::string Locale::percentage(double value, int precision) {
    return LocalisationManager::getInstance().percentage(value, precision);
}

std::string Locale::ordinal(int value) {
    return LocalisationManager::getInstance().ordinal(value);
}

} // namespace tobrik
