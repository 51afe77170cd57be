#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tobrik {

/// What goes into a text's placeholder: a text, a number, or nothing.
class TextParam final {
public:
    TextParam() = default;
    TextParam(double number);
    template <std::integral Whole>
    TextParam(Whole number) : TextParam(static_cast<double>(number)) {}
    template <std::convertible_to<std::string_view> Text>
    TextParam(const Text& text) : mText(std::string(text)) {}

    const std::optional<std::string>& text() const { return mText; }

    /// 0 for a text that is no number.
    double number() const;

private:
    std::optional<std::string> mText;
};

using TextParams = std::initializer_list<TextParam>;

/// Shortcuts to the `LocalisationManager`.
class Locale final {
public:
    Locale() = delete;

    static std::string translate(std::string_view key, TextParams params = {});
    static std::string replace(std::string_view text, TextParams params = {});
    static std::string number(double value, int precision = 0);
    static std::string percentage(double value, int precision = 0);
    static std::string ordinal(int value);
};

} // namespace tobrik
