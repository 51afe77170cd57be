#pragma once

#include <string_view>

namespace tobrik {

class XText;

/// Shows a text of unknown length, such as a player's name, on one line: at `textSize` if it fits into `width`, and
/// else as much smaller as it takes, but never below `smallestSize`. All are in UI units.
void fitText(XText& label, std::string_view text, double textSize, double width, double smallestSize = 0);

} // namespace tobrik
