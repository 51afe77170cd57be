/*
 * Records figures as lists of points and replays them in the order they were added on each paint.
 * Rounded corners are worked out once, when the figure is recorded.
 */
#include "platform/overlay/OverlayShape.h"

#include "platform/overlay/OverlayPainter.h"

#include <numbers>

namespace tobrik::platform {
namespace {

constexpr int STEPS_PER_CORNER = 4;
constexpr double QUARTER_TURN = std::numbers::pi / 2;

} // namespace

void OverlayShape::drawLine(std::vector<Point> points, std::uint32_t color) {
    mFigures.push_back({std::move(points), color, 1, false});
}

void OverlayShape::drawRoundRect(const Rectangle& area, double radius, std::uint32_t color, double alpha) {
    const Rectangle inner{area.x + radius, area.y + radius, area.width - 2 * radius, area.height - 2 * radius};
    std::vector<Point> outline;
    double startAngle = 0;
    // Starts at the bottom right because y grows downwards: angles 0 to 90 degrees point right and
    // down. Keeping this order makes the outline run round once, as the convex fill needs.
    for (const Point centre : {Point{inner.right(), inner.bottom()}, Point{inner.left(), inner.bottom()},
                               Point{inner.left(), inner.top()}, Point{inner.right(), inner.top()}}) {
        // Both ends are included, so a corner has five points, 22.5 degrees apart. The straight
        // sides come from joining one corner to the next.
        for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
            const double angle = startAngle + QUARTER_TURN * step / STEPS_PER_CORNER;
            outline.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        }
        startAngle += QUARTER_TURN;
    }
    mFigures.push_back({std::move(outline), color, alpha, true});
}

void OverlayShape::paint(OverlayPainter& painter, Point origin) {
    for (const Figure& figure : mFigures) {
        if (figure.filled) {
            painter.fill(figure.points, origin, figure.color, figure.alpha);
        } else {
            painter.stroke(figure.points, origin, figure.color);
        }
    }
}

} // namespace tobrik::platform
