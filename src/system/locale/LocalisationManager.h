#pragma once

#include "platform/base/Singleton.h"
#include "platform/base/StringMap.h"
#include "system/load/Task.h"
#include "system/locale/Languages.h"
#include "system/locale/Locale.h"

namespace tobrik {

class BatchLoader;
class XmlNode;

/// The texts of the current language, and its way of writing numbers. As a start-up task it loads the language file.
///
/// A placeholder is one of the tags and the two-digit index of its parameter, like "_VALUE00".
class LocalisationManager final : public XEventDispatcher, public ITask {
public:
    static constexpr std::string_view TAG_STRING = "_STRING";
    static constexpr std::string_view TAG_VALUE = "_VALUE";
    static constexpr std::string_view TAG_NUMBER = "_NUMBER";
    static constexpr std::string_view TAG_ENUM = "_ENUM";
    static constexpr std::string_view TAG_PERCENTAGE = "_PERCENTAGE";
    static constexpr std::string_view TAGS[] = {TAG_STRING, TAG_VALUE, TAG_NUMBER, TAG_ENUM, TAG_PERCENTAGE};

    using ExtraTextFunction = std::string (*)(std::string_view text);
    using ReplaceFunction = std::string (*)(std::string_view text, TextParams params);

    static LocalisationManager& getInstance() { return Singleton<LocalisationManager>::get(); }

    /// The language that suits the device's settings.
    std::string getDefaultLanguage() const;

    /// Call it before the load.
    static void setLanguage(std::string_view code) { getInstance().mLanguage = code; }

    void startTask() override { load(); }
    void load();

    bool hasTranslation(std::string_view key) const { return mLangDic.contains(key); }

    /// An id without a text translates to itself, so a finished text passes through unchanged.
    std::string translate(std::string_view key, TextParams params = {}) const;

    /// Fills the placeholders of a finished text.
    std::string replace(std::string_view text, TextParams params = {}) const;
    static std::string replaceTags(std::string_view text, TextParams params);

    /// `precision` counts decimal places; a negative number is written without any.
    std::string number(double value, int precision = 0) const;
    std::string percentage(double value, int precision = 0) const;
    std::string ordinal(int value) const;

    void setExtraTextFunction(ExtraTextFunction function = nullptr) { mExtraTextFunction = function; }
    void setReplaceFunction(ReplaceFunction function) { mReplacerFunc = function; }

private:
    void onLoaded();
    void readTexts(const XmlNode& root, std::string_view language);

    std::string mLanguage{Languages::ENGLISH};
    StringMap<std::string> mLangDic;
    ExtraTextFunction mExtraTextFunction = nullptr;
    ReplaceFunction mReplacerFunc = &replaceTags;
    Ref<BatchLoader> mBatch;
};

} // namespace tobrik
