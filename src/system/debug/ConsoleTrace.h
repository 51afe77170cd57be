#pragma once

#include "platform/base/StringMap.h"
#include "system/debug/ConsoleTab.h"

#include <deque>
#include <set>

namespace tobrik {

namespace platform {
class OverlayText;
}

/// Writes log lines to the debug output, and shows the last of them in their tags' colours.
class ConsoleTrace final : public ConsoleTab {
public:
    static constexpr std::size_t MAX_LINES = 10;

    struct Line {
        std::string text;
        std::uint32_t color;
    };

    ConsoleTrace();

    void log(std::string_view text, std::string_view tag = "APP");

    /// The oldest first.
    const std::deque<Line>& lines() const { return mLines; }

    /// A disabled tag still reaches the debug output.
    bool isTagEnabled(std::string_view tag) const { return !mDisabledTags.contains(tag); }
    void enableTag(std::string_view tag, bool enable);

    /// Six hexadecimal digits, RRGGBB.
    void setTagHexColor(std::string_view tag, std::string_view hexColor);

    void resize(const Rectangle& rect) override;

private:
    void showLines();

    const Ref<platform::OverlayText> mField;
    std::deque<Line> mLines;
    std::set<std::string, std::less<>> mDisabledTags;
    StringMap<std::uint32_t> mTagColors;
};

} // namespace tobrik
