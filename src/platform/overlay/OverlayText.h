#pragma once

#include "platform/overlay/OverlayObject.h"
#include "platform/overlay/Typesetter.h"

#include <string_view>
#include <vector>

namespace tobrik::platform {

/// Lines of text that cannot be edited, each in a colour of its own and aligned within the object's width.
class OverlayText final : public OverlayObject {
public:
    explicit OverlayText(TextFormat format) : mFormat(std::move(format)) {}

    /// The lines, each ending in a line break.
    std::string text() const;

    /// Replaces the text with one in the format's colour.
    void setText(std::string_view text);

    /// Adds one line, or several if there are line breaks in the text.
    void appendLines(std::string_view text, std::uint32_t color);

    double textHeight() const;

    void paint(OverlayPainter& painter, Point origin) override;

private:
    struct Line {
        std::string text;
        std::uint32_t color;
        Ref<Bitmap> picture; // made when first painted
    };

    const TextFormat mFormat;
    std::vector<Line> mLines;
};

} // namespace tobrik::platform
