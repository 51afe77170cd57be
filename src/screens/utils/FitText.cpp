/*
 * Sums a line's character advances in its bitmap font and scales the text down if the line is too
 * wide.
 */
#include "screens/utils/FitText.h"

#include "system/ui/XText.h"
#include "system/ui/font/XBitmapFont.h"
#include "system/utils/Text.h"

#include <algorithm>
#include <cmath>

namespace tobrik {
namespace {

/// At the font's own size.
double lineWidth(const XBitmapFont& font, std::string_view line) {
    double width = 0;
    for (const char32_t character : text::decode(line)) {
        width += font.advanceOf(character);
    }
    return width;
}

} // namespace

void fitText(XText& label, std::string_view text, double textSize, double width, double smallestSize) {
    label.setPlainText(text);
    // Without a bitmap font there is nothing to measure with, and the size stays as it was.
    if (const XBitmapFont* font = XText::getBitmapFont(label.font())) {
        const double largestSize = std::floor(font->size() * (width - 1) / lineWidth(*font, label.text()));
        label.setTextSize(std::max(smallestSize, std::min(textSize, largestSize)));
    }
}

} // namespace tobrik
