/*
 * Loads the language file into a dictionary and writes texts and numbers from it. A lookup fills
 * its placeholders through mReplacerFunc, by default replaceTags, and the numeric tags lead on to
 * number, percentage and ordinal. These call translate in turn, since separators, signs and
 * ordinal forms are dictionary entries too, so they need the loaded texts.
 */
#include "system/locale/LocalisationManager.h"

#include "platform/Hardware.h"
#include "platform/Platform.h"
#include "system/load/BatchLoader.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/XMLLoader.h"
#include "system/utils/Text.h"
#include "system/utils/Utils.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

using Manager = LocalisationManager;

constexpr std::string_view LANGUAGE_FILE = "lang/lang.xml";
constexpr std::size_t INDEX_DIGITS = 2;
constexpr std::size_t GROUP_DIGITS = 3;

// Only a string tag can come out without a value, when its parameter is empty. With "," and "." as
// separators, 1234.5 becomes "1,234.50" for the number tag and "1,235" for the value tag.
std::optional<std::string> format(std::string_view tag, const TextParam& param) {
    if (tag == Manager::TAG_STRING) {
        return param.text();
    }
    if (tag == Manager::TAG_ENUM) {
        return Locale::ordinal(toInt(param.number()));
    }
    if (tag == Manager::TAG_PERCENTAGE) {
        return Locale::percentage(param.number(), 1);
    }
    return Locale::number(param.number(), tag == Manager::TAG_NUMBER ? 2 : 0);
}

/// If the text begins with a placeholder that can be filled, takes it off and gives its value.
std::optional<std::string> takePlaceholder(std::string_view& text, TextParams params) {
    const auto* tag = std::ranges::find_if(Manager::TAGS, [&](std::string_view t) { return text.starts_with(t); });
    if (tag == std::end(Manager::TAGS)) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < params.size(); ++index) {
        const std::string suffix = Utils::ndigits(index, INDEX_DIGITS);
        if (text.substr(tag->size()).starts_with(suffix)) {
            auto value = format(*tag, params.begin()[index]);
            // Without a value nothing is taken off, and the placeholder stays in the text as it
            // is. "_STRING00" with a value takes off 7 + 2 characters.
            text.remove_prefix(value ? tag->size() + suffix.size() : 0);
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

// A known code is kept as it is; otherwise the part before the dash decides, so "de-AT" gives
// "de-DE" and "fr-FR" gives "en-US".
std::string LocalisationManager::getDefaultLanguage() const {
    const std::vector<std::string> languages = Platform::get().hardware().languages();
    const std::string_view favourite = languages.empty() ? Languages::ENGLISH : languages.front();
    const std::string_view shortCode = favourite.substr(0, favourite.find('-'));
    return std::string(Languages::contains(favourite) ? favourite : Languages::getMatchingLanguage(shortCode));
}

void LocalisationManager::load() {
    mBatch = registerChild(make<BatchLoader>());
    mBatch->addLoader(make<XMLLoader>(LANGUAGE_FILE));
    // Registered before the start, as the batch may finish inside it.
    registerXEventListener(*mBatch, FINISHED_EVENT, {this, &Manager::onLoaded});
    mBatch->startTask();
}

std::string LocalisationManager::translate(std::string_view key, TextParams params) const {
    const auto found = mLangDic.find(key);
    std::string text = found == mLangDic.end() ? "" : replace(found->second, params);
    if (text.empty()) {
        text = key;
    }
    return mExtraTextFunction ? mExtraTextFunction(text) : text;
}

std::string LocalisationManager::replace(std::string_view text, TextParams params) const {
    return text.empty() || params.size() == 0 ? std::string(text) : mReplacerFunc(text, params);
}

std::string LocalisationManager::replaceTags(std::string_view text, TextParams params) {
    std::string result;
    while (!text.empty()) {
        if (const auto value = takePlaceholder(text, params)) {
            // Filled values are not scanned again, so a parameter that itself contains a tag is
            // shown literally.
            result += *value;
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string LocalisationManager::number(double value, int precision) const {
    const double scaled = roundHalfUp(value * std::pow(10, precision));
    if (value == 0 || !std::isfinite(scaled)) {
        return "0";
    }
    if (value < 0) {
        // The text's own tag decides how the number is written, as the precision is not passed on.
        // The negated value is positive, so number does not come back to this branch.
        return translate("IDS_NEG", {-value});
    }
    // Whole numbers below 1 are not rounded up: 0.7 gives "0", although scaled is 1.
    if (precision <= 0 && value < 1) {
        return "0";
    }
    // Zeros pad the digits to one more than the decimal places: 0.05 with precision 2 is scaled to
    // 5, written "005" and split into "0" and "05".
    std::string digits = fmt::format("{:0{}.0f}", scaled, std::max(precision, 0) + 1);
    std::size_t position = digits.size();
    if (precision > 0) {
        digits.insert(position -= precision, translate("IDS_DECIMAL_SEP"));
    }
    // Works leftwards from the decimal separator, so an insertion does not shift the positions
    // still to come: 1234567 is cut at 4, then at 1.
    while (position > GROUP_DIGITS) {
        digits.insert(position -= GROUP_DIGITS, translate("IDS_THOUSAND_SEP"));
    }
    return digits;
}

std::string LocalisationManager::percentage(double value, int precision) const {
    // The number goes in as finished text, which a string tag takes over unchanged. The value is
    // not multiplied: 50 stands for 50 percent.
    return translate("IDS_PERCENTAGE", {number(value, precision)});
}

std::string LocalisationManager::ordinal(int value) const {
    if (mLanguage != Languages::GERMAN && mLanguage != Languages::ENGLISH) {
        return std::to_string(value);
    }
    // German has one form for all numbers. In English 1, 2 and 3 have their own, and 4 and above
    // share the last, so 21 uses IDS_ENUM4.
    const int form = mLanguage == Languages::GERMAN ? 1 : Utils::iClamp(value, 1, 4);
    return translate(fmt::format("IDS_ENUM{}", form), {value});
}

void LocalisationManager::onLoaded() {
    mBatch = kill(mBatch);
    const XmlNode root = LoadingManager::getInstance().getXML(LANGUAGE_FILE)->root();
    readTexts(root, mLanguage);
    // English steps in only if the language has no text at all. A single missing text is not
    // filled in, and translate returns its id.
    if (mLangDic.empty()) {
        readTexts(root, Languages::ENGLISH);
    }
    LoadingManager::getInstance().disposeData(LANGUAGE_FILE);
    dispatchSimpleXEvent(FINISHED_EVENT);
}

void LocalisationManager::readTexts(const XmlNode& root, std::string_view language) {
    for (const XmlNode& entry : root.children()) {
        const std::string_view content = text::trim(entry.child(std::string(language).c_str()).text());
        // Empty entries are left out, so that hasTranslation does not count them. A backslash
        // followed by n in the file becomes a line break.
        if (!content.empty()) {
            mLangDic[std::string(entry.attribute("id"))] = text::replaceAll(content, "\\n", "\n");
        }
    }
}

} // namespace tobrik
