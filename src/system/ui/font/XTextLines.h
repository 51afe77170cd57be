#pragma once

#include <string_view>
#include <vector>

namespace tobrik {

class XBitmapFont;

/// One line of a text.
struct XTextLine {
    enum class End { TEXT, LINE_BREAK, SPACE, INSIDE_WORD };

    int start = 0; ///< the index of the first character
    int end = 0;   ///< and of the one after the last that is drawn
    int width = 0; ///< in UI units; this and `spaces` count the space at which the line was broken
    int spaces = 0;
    End endsAt = End::TEXT;

    bool operator==(const XTextLine&) const = default;
};

/// Breaks a text into lines of at most `maxWidth` UI units: at line breaks, at spaces, and inside a word that is too
/// wide even alone. `scale` turns the font's pixels into UI units.
void breakLines(std::u32string_view text, const XBitmapFont& font, double scale, int maxWidth,
                std::vector<XTextLine>& lines);

} // namespace tobrik
