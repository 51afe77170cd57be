/*
 * Keeps a bounded history of values and draws it as a line across the tab's area, oldest at the
 * left.
 */
#include "system/debug/ConsoleGraph.h"

#include "platform/overlay/OverlayShape.h"
#include "platform/overlay/OverlayText.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

using platform::TextFormat;

constexpr double LABEL_SIZE = 14; // pixels

} // namespace

ConsoleGraph::ConsoleGraph(std::string title, std::uint32_t color, std::string unit)
    : mTitle(std::move(title)), mColor(color), mUnit(std::move(unit)), mLine(make<platform::OverlayShape>()) {
    addChild(mLine);
    if (!mUnit.empty()) {
        mLabel = make<platform::OverlayText>(TextFormat{"", LABEL_SIZE, color, TextFormat::Align::RIGHT});
        addChild(mLabel);
    }
}

void ConsoleGraph::addValue(double value, bool draw) {
    // The maximum starts at 1 and never falls, so redraw never divides by zero, and a peak still
    // sets the scale after it has left the history.
    mMaxValue = std::max(mMaxValue, value);
    mHistory.push_back(value);
    if (mHistory.size() > HISTORY_DEPTH) {
        mHistory.pop_front();
    }
    if (draw) {
        redraw();
    }
}

void ConsoleGraph::redraw() {
    const Rectangle& area = rect();
    if (mLabel) {
        mLabel->setPosition(area.x, area.y);
        mLabel->setSize(area.width, area.height);
        mLabel->setText(fmt::format("{:.0f}{}", mMaxValue, mUnit));
    }
    std::vector<Point> points;
    for (const double value : mHistory) {
        // The number of points so far is the index of the next: with 400 placed, it lies halfway
        // across. A line with a short history therefore ends partway along the area.
        const double across = static_cast<double>(points.size()) / HISTORY_DEPTH;
        points.push_back({area.x + across * area.width, area.bottom() - value / mMaxValue * area.height});
    }
    mLine->clear();
    mLine->drawLine(std::move(points), mColor);
}

} // namespace tobrik
