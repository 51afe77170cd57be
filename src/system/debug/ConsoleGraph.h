#pragma once

#include "system/debug/ConsoleTab.h"

#include <deque>
#include <string>

namespace tobrik {

namespace platform {
class OverlayShape;
class OverlayText;
} // namespace platform

/// The recent course of a value as a line, scaled to the largest value so far. With a unit, a label names that value.
class ConsoleGraph final : public ConsoleTab {
public:
    static constexpr std::size_t HISTORY_DEPTH = 800;

    ConsoleGraph(std::string title, std::uint32_t color, std::string unit = "");

    const std::string& title() const { return mTitle; }

    void addValue(double value, bool draw = true);
    void redraw();

private:
    const std::string mTitle;
    const std::uint32_t mColor;
    const std::string mUnit;
    double mMaxValue = 1;
    std::deque<double> mHistory; // oldest first
    Ref<platform::OverlayShape> mLine;
    Ref<platform::OverlayText> mLabel;
};

} // namespace tobrik
