/*
 * Sends each line to the platform's debug output, then keeps the latest ones whose tags are
 * enabled and fits as many as it can into the tab's height.
 */
#include "system/debug/ConsoleTrace.h"

#include "platform/Application.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/overlay/OverlayText.h"

#include <fmt/core.h>

#include <charconv>

namespace tobrik {
namespace {

constexpr std::uint32_t DEFAULT_COLOR = 0xFFFFFF;
constexpr std::size_t MIN_SHOWN_LINES = 2;
constexpr double BOTTOM_MARGIN = 10; // pixels

} // namespace

ConsoleTrace::ConsoleTrace() : mField(make<platform::OverlayText>(platform::TextFormat())) {
    addChild(mField);
}

void ConsoleTrace::log(std::string_view text, std::string_view tag) {
    std::string line = fmt::format("[{}] {}", tag, text);
    Platform::get().application().trace(line);
    if (!isTagEnabled(tag)) {
        return;
    }
    const auto color = mTagColors.find(tag);
    // The colour is stored with the line, so a later setTagHexColor changes new lines only.
    mLines.push_back({std::move(line), color == mTagColors.end() ? DEFAULT_COLOR : color->second});
    if (mLines.size() > MAX_LINES) {
        mLines.pop_front();
    }
    // Measuring needs a font, which is not worth loading for an overlay that nobody has asked for.
    if (parent()) {
        showLines();
    }
}

void ConsoleTrace::enableTag(std::string_view tag, bool enable) {
    if (enable) {
        mDisabledTags.erase(std::string(tag));
    } else {
        mDisabledTags.emplace(tag);
    }
}

void ConsoleTrace::setTagHexColor(std::string_view tag, std::string_view hexColor) {
    std::uint32_t color = DEFAULT_COLOR;
    // Text that does not start with a hexadecimal digit leaves the default colour in place.
    std::from_chars(hexColor.data(), hexColor.data() + hexColor.size(), color, 16);
    mTagColors[std::string(tag)] = color;
}

void ConsoleTrace::resize(const Rectangle& rect) {
    // The base class has to store the area first, because showLines reads it back through rect().
    ConsoleTab::resize(rect);
    showLines();
}

void ConsoleTrace::showLines() {
    std::size_t numShown = mLines.size();
    do {
        mField->setText("");
        for (std::size_t i = mLines.size() - numShown; i < mLines.size(); ++i) {
            mField->appendLines(mLines[i].text, mLines[i].color);
        }
    } while (mField->textHeight() > rect().height && --numShown >= MIN_SHOWN_LINES);
    mField->setSize(rect().width, rect().height);
    // Placed by the height of its text, so the last line ends 10 pixels above the stage's bottom
    // edge.
    mField->setPosition(rect().x, Platform::get().stage().stageHeight() - BOTTOM_MARGIN - mField->textHeight());
}

} // namespace tobrik
