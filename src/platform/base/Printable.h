#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tobrik {

/// Enough for a name and what is wrong with it in a message box, which has room for no more.
constexpr std::size_t READABLE_LENGTH = 300; // characters

/// No cut at all.
constexpr std::size_t WHOLE_LENGTH = std::string_view::npos;

/// Outside text made fit for a terminal or a message box. Line feeds stay; other control characters, backslashes and
/// whatever is not UTF-8 become escapes ("\t", "\\", "\x1b"), and a text longer than `maxLength` characters is cut to
/// end in "...".
std::string printable(std::string_view text, std::size_t maxLength = WHOLE_LENGTH);

} // namespace tobrik
