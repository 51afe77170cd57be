#pragma once

#include "platform/base/Rectangle.h"

#include <cstdint>
#include <span>

namespace tobrik::platform {

class Bitmap;

/// Puts the overlay on the screen. Positions are in stage pixels, and colours are 0xRRGGBB.
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;

    /// Draws a part of a bitmap, multiplied by a colour. A bitmap's pixels must not change once it has been drawn.
    virtual void drawBitmap(const Bitmap& bitmap, const Rectangle& source, const Rectangle& target, std::uint32_t tint,
                            bool smooth) = 0;

    /// Fills a convex polygon.
    virtual void fill(std::span<const Point> corners, Point origin, std::uint32_t color, double alpha) = 0;

    /// Joins points with a line one pixel wide.
    virtual void stroke(std::span<const Point> points, Point origin, std::uint32_t color) = 0;
};

} // namespace tobrik::platform
