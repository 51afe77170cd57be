#pragma once

#include "platform/overlay/OverlayObject.h"

#include <cstdint>
#include <vector>

namespace tobrik::platform {

/// A drawing of thin lines and filled, rounded rectangles. Colours are 0xRRGGBB.
class OverlayShape final : public OverlayObject {
public:
    void clear() { mFigures.clear(); }
    void drawLine(std::vector<Point> points, std::uint32_t color);
    void drawRoundRect(const Rectangle& area, double radius, std::uint32_t color, double alpha);

    void paint(OverlayPainter& painter, Point origin) override;

private:
    struct Figure {
        std::vector<Point> points;
        std::uint32_t color;
        double alpha;
        bool filled;
    };

    std::vector<Figure> mFigures;
};

} // namespace tobrik::platform
