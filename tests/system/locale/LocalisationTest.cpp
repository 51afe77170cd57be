/*
 * Checks which language the texts come from and how numbers and placeholders are written.
 * `loadFor` restarts the singletons for a device language and loads a small language file, after
 * which the static Locale functions answer in that language. Calls to Locale therefore have to
 * follow it.
 */
#include "system/locale/LocalisationManager.h"

#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace tobrik {
namespace {

// As this is a raw string, the `\n` in IDS_LINES is a backslash and a letter, which loading turns
// into a line break while trimming the spaces around the text. The `note` element is no language
// and is passed over.
constexpr std::string_view TEXTS = R"(<data>
    <string id="IDS_THOUSAND_SEP"><de-DE>.</de-DE><en-US>,</en-US></string>
    <string id="IDS_DECIMAL_SEP"><de-DE>,</de-DE><en-US>.</en-US></string>
    <string id="IDS_PERCENTAGE"><de-DE>_STRING00%</de-DE><en-US>_STRING00%</en-US></string>
    <string id="IDS_NEG"><de-DE>-_VALUE00</de-DE><en-US>-_VALUE00</en-US></string>
    <string id="IDS_ENUM1"><de-DE>_VALUE00.</de-DE><en-US>_VALUE00st</en-US></string>
    <string id="IDS_ENUM4"><en-US>_VALUE00th</en-US></string>
    <!-- only in English -->
    <string id="IDS_LINES"><note>x</note><en-US>  one\ntwo  </en-US></string>
</data>)";

class LocalisationTest : public testing::Test {
protected:
    void loadFor(const std::string& deviceLanguage) {
        mData.write("lang/lang.xml", TEXTS);
        // Drops the manager of the previous language, so that the next `getInstance` makes one
        // that reads the new preference.
        Singletons::shutDown();
        // German is always the second preference, yet `fr` must lead to English, so only the first
        // one counts.
        mHost.hardware().preferredLanguages = {deviceLanguage, "de-DE"};
        LocalisationManager::setLanguage(LocalisationManager::getInstance().getDefaultLanguage());
        LocalisationManager::getInstance().startTask();
        mHost.settle();
    }

    test::TemporaryFolder mData;
    test::TestHost mHost{{.dataFolder = mData.path("")}};
};

TEST_F(LocalisationTest, LanguageFallsBackToEnglishOnlyAsAWhole) {
    // German lacks IDS_LINES and returns the id, with no loan from English. French has no texts at
    // all and gets English throughout. Russian takes English texts but writes its ordinal as a
    // bare number. In English 11 ends in `th`, although it ends in 1.
    const struct {
        const char* device;
        const char* lines;
        const char* eleventh;
    } cases[] = {{"de-AT", "IDS_LINES", "11."}, {"fr", "one\ntwo", "11th"}, {"ru-RU", "one\ntwo", "11"}};
    for (const auto& [device, lines, eleventh] : cases) {
        loadFor(device);
        EXPECT_EQ(Locale::translate("IDS_LINES", {1}), lines);
        EXPECT_EQ(Locale::ordinal(11), eleventh);
    }
}

TEST_F(LocalisationTest, WritesNumbers) {
    // Rounding can add a digit and a separator, as 999.5 becomes 1.000. Zero drops its decimals,
    // 0.7 without decimals stays 0 although 2.5 becomes 3, negative values are rounded to whole
    // numbers, and NAN reads as 0.
    const struct {
        double value;
        int precision;
        const char* german;
    } cases[] = {
        {1690278, 0, "1.690.278"}, {1500, 1, "1.500,0"}, {0.05, 2, "0,05"}, {0.99, 1, "1,0"},
        {0.003, 2, "0,00"},        {0.7, 0, "0"},        {0, 2, "0"},       {2.5, 0, "3"},
        {-3.7, 2, "-4"},           {999.5, 0, "1.000"},  {NAN, 0, "0"},     {5e12, 0, "5.000.000.000.000"},
    };
    loadFor("de");
    for (const auto& [value, precision, german] : cases) {
        EXPECT_EQ(Locale::number(value, precision), german);
    }
}

TEST_F(LocalisationTest, FillsEachPlaceholderOnce) {
    loadFor("en-US");
    // The two digits pick the argument, and the word decides its form: 1234.5 is rounded as a
    // value, gets two decimals as a number and stays as it is as a string.
    EXPECT_EQ(Locale::replace("_VALUE00 _VALUE00 _NUMBER00 _STRING00 _PERCENTAGE01 _ENUM02", {1234.5, 12.5, 1}),
              "1,235 1,235 1,234.50 1234.5 12.5% 1st");
    // Inserted text is not searched again, or the first two would swap back. An empty or absent
    // argument leaves its placeholder standing.
    EXPECT_EQ(Locale::replace("_STRING00 _STRING01 _STRING02 _STRING03", {"_STRING01", "_STRING00", {}}),
              "_STRING01 _STRING00 _STRING02 _STRING03");
}

} // namespace
} // namespace tobrik
