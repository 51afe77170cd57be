/*
 * Checks that printable turns any bytes into text that can be shown: valid UTF-8 and line feeds
 * stay, while other control characters and malformed bytes become visible escapes. With a limit,
 * the result is shortened and ends in three dots.
 */
#include "platform/base/Printable.h"

#include <gtest/gtest.h>

namespace tobrik {
namespace {

using namespace std::string_literals;

TEST(Printable, EscapesWhatATerminalWouldObeyOrGarble) {
    // A backslash is doubled, so that one in the text cannot be taken for an escape.
    const std::pair<std::string, std::string> cases[] = {
        {"Cannot load ui/Root.xml", "Cannot load ui/Root.xml"},
        {"Grüße, 日本, 🦇", "Grüße, 日本, 🦇"},
        {"bat\x1b[2J\x07\x7f", R"(bat\x1b[2J\x07\x7f)"},
        {"two\nlines\r\tand \\", "two\nlines\\r\\tand \\\\"},
        {"nul\0byte"s, R"(nul\x00byte)"},
        {"cut \xc3 lone \xa9 overlong \xc0\xaf", R"(cut \xc3 lone \xa9 overlong \xc0\xaf)"},
        {"C1 \xc2\x85 surrogate \xed\xa0\x80 beyond \xf4\x90\x80\x80",
         R"(C1 \xc2\x85 surrogate \xed\xa0\x80 beyond \xf4\x90\x80\x80)"},
        {"short \xe6\x97", R"(short \xe6\x97)"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(printable(text), expected);
    }
}

TEST(Printable, CutsBetweenCharactersAndEscapes) {
    EXPECT_EQ(printable(std::string(5000, 'x')), std::string(5000, 'x'));
    EXPECT_LE(printable(std::string(5000, '\x01'), READABLE_LENGTH).size(), READABLE_LENGTH);
    // Two escapes of four characters and three dots make 11.
    EXPECT_EQ(printable(std::string(5000, '\x01'), 11), R"(\x01\x01...)");
    EXPECT_EQ(printable("abcdefgh", 8), "abcdefgh");
    EXPECT_EQ(printable("abcdefghi", 8), "abcde...");
    // Whole, the text would take 9 characters. The dots leave room for 5, and "ab" with the escape
    // needs 6, so the escape goes entirely.
    EXPECT_EQ(printable("ab\x01xyz", 8), "ab...");
    // The limit counts characters: five of two bytes each and the dots make 8.
    EXPECT_EQ(printable("üüüüüüüüü", 8), "üüüüü...");
}

} // namespace
} // namespace tobrik
