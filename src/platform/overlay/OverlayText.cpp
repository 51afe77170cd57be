/*
 * Keeps text as separate lines, each with its colour and a picture that the first paint renders
 * and later ones reuse. Replacing the text drops the pictures too.
 */
#include "platform/overlay/OverlayText.h"

#include "platform/Bitmap.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/overlay/OverlayPainter.h"

namespace tobrik::platform {

std::string OverlayText::text() const {
    std::string text;
    for (const Line& line : mLines) {
        text += line.text + '\n';
    }
    return text;
}

void OverlayText::setText(std::string_view text) {
    mLines.clear();
    appendLines(text, mFormat.color);
}

void OverlayText::appendLines(std::string_view text, std::uint32_t color) {
    // "a\n\nb" gives "a", "" and "b"; a final line break adds no further line.
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        mLines.push_back({std::string(line), color, nullptr});
        // The last line may have no break after it, and removing more than is left would be
        // undefined.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
}

double OverlayText::textHeight() const {
    return static_cast<double>(mLines.size()) * Platform::get().stage().typesetter().lineHeight(mFormat);
}

void OverlayText::paint(OverlayPainter& painter, Point origin) {
    Typesetter& typesetter = Platform::get().stage().typesetter();
    for (Line& line : mLines) {
        if (!line.picture) {
            line.picture = typesetter.render(line.text, mFormat);
        }
        // A line without a picture still takes up its height below.
        if (line.picture) {
            const double lineWidth = line.picture->width();
            const double lineHeight = line.picture->height();
            // Whole pixels keep the unsmoothed picture sharp: 81 pixels centred in 200 start at
            // 60, not 59.5.
            const double left = std::round(origin.x + mFormat.indent(width() - lineWidth));
            painter.drawBitmap(*line.picture, {0, 0, lineWidth, lineHeight},
                               {left, std::round(origin.y), lineWidth, lineHeight}, line.color, false);
        }
        origin.y += typesetter.lineHeight(mFormat);
    }
}

} // namespace tobrik::platform
