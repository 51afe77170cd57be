#pragma once

#include <string_view>

/// The language codes that the game knows.
namespace tobrik::Languages {

constexpr std::string_view GERMAN = "de-DE";
constexpr std::string_view ENGLISH = "en-US";
constexpr std::string_view RUSSIAN = "ru-RU";

constexpr bool contains(std::string_view code) {
    return code == GERMAN || code == ENGLISH || code == RUSSIAN;
}

/// The language to show for a two-letter code.
constexpr std::string_view getMatchingLanguage(std::string_view shortCode) {
    return shortCode == "de" ? GERMAN : ENGLISH;
}

} // namespace tobrik::Languages
