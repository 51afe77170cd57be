#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tobrik {

/// Enough for a name and what is wrong with it, in a line of the log or in a message box.
constexpr std::size_t READABLE_LENGTH = 300; // characters

/// Outside text made fit for a terminal or a message box. Control characters, backslashes and whatever is not UTF-8
/// become escapes ("\n", "\\", "\x1b"), and a text longer than `maxLength` characters is cut to end in "...".
std::string printable(std::string_view text, std::size_t maxLength = READABLE_LENGTH);

} // namespace tobrik
