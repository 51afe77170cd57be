#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text.
namespace tobrik::text {

/// These two know the letters of Latin-1, which are all that the game's font has.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

std::string_view trim(std::string_view text);
std::vector<std::string_view> split(std::string_view text, char separator);

/// What was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The code points of a text. Broken UTF-8 is skipped.
std::u32string decode(std::string_view text);

/// The same into a string that keeps its storage.
void decode(std::string_view text, std::u32string& codePoints);

/// Escapes everything that has a meaning in a URL.
std::string percentEncode(std::string_view text);

/// A decimal number, or a hexadecimal one after "0x", with nothing but white space around it.
std::optional<double> toNumber(std::string_view text);

/// The shortest text that reads back as the number: "3", "10.5".
std::string fromNumber(double value);

} // namespace tobrik::text
