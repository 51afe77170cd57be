/*
 * Breaks a text greedily in one pass, remembering the last space of the open line so that it can
 * go back and end the line there.
 */
#include "system/ui/font/XTextLines.h"

#include "platform/base/Numbers.h"
#include "system/ui/font/XBitmapFont.h"

namespace tobrik {

void breakLines(std::u32string_view text, const XBitmapFont& font, double scale, int maxWidth,
                std::vector<XTextLine>& lines) {
    using End = XTextLine::End;

    lines.clear();
    XTextLine line; // ends, for the time being, at the last place where it may
    double pen = 0;
    const auto endAt = [&](int index, double width, End reason) {
        line.end = index;
        line.width = toInt(width);
        line.endsAt = reason;
    };
    // Takes off the stored whole width, so the pen keeps what already follows the break, along
    // with any fraction that toInt dropped. The character at a space or line break is skipped; one
    // inside a word opens the next line.
    const auto close = [&] {
        lines.push_back(line);
        pen -= line.width;
        line = {.start = line.endsAt == End::INSIDE_WORD ? line.end : line.end + 1};
    };

    const int length = static_cast<int>(text.size());
    for (int index = 0; index < length; ++index) {
        const char32_t code = text[index];
        const double advance = font.advanceOf(code) * scale;
        pen += advance;
        if (code == XBitmapFont::CHARCODE_NEWLINE || code == XBitmapFont::CHARCODE_CARRIAGE_RETURN) {
            endAt(index, pen, End::LINE_BREAK);
            close();
            continue;
        }
        if (code == XBitmapFont::CHARCODE_SPACE) {
            endAt(index, pen, End::SPACE);
            ++line.spaces;
        }
        if (pen > maxWidth && line.endsAt == End::SPACE) {
            close();
        }
        // Demanding one character per line keeps a very narrow width from producing empty lines.
        // With glyphs 10 wide and a limit of 25, abcd breaks before c, at width 20.
        if (pen > maxWidth && index > line.start) {
            endAt(index, pen - advance, End::INSIDE_WORD);
            close();
        }
    }

    // A space that hangs over the edge at the very end opens no line.
    if (line.start < length || (!lines.empty() && lines.back().endsAt == End::LINE_BREAK)) {
        // A text that ends in a line break gets a last, empty line; an empty text gets none.
        endAt(length, pen, End::TEXT);
        close();
    }
}

} // namespace tobrik
