/*
 * Pins down how the small helpers treat odd input: negative and overflowing numbers, touching
 * rectangles, recycled objects, broken UTF-8 and unusable settings. The pool and FastMem are used
 * through static calls, so their tests depend on the order of the calls within them.
 */
#include "system/utils/Utils.h"

#include "support/TemporaryFolder.h"
#include "system/config/Settings.h"
#include "system/pool/Pool.h"
#include "system/utils/FastMem.h"
#include "system/utils/RectangleUtils.h"
#include "system/utils/Text.h"

#include <gtest/gtest.h>

namespace tobrik {
namespace {

TEST(Utils, Arithmetic) {
    // The result takes the divisor's sign, where std::fmod would give -1.
    EXPECT_DOUBLE_EQ(Utils::fmod(-1, 3), 2);
    EXPECT_EQ(Utils::ndigits(42, 6), "000042");
    EXPECT_EQ(Utils::ndigits(1000000, 6), "1000000");
    EXPECT_EQ(toInt(-3.9), -3);
    // Conversion saturates instead of being undefined: NaN gives 0, and what is out of range gives
    // the nearest limit.
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt(1e300), INT32_MAX);
    EXPECT_EQ(toInt<std::uint32_t>(-1), 0U);

    const Rectangle square{0, 0, 10, 10};
    EXPECT_EQ(RectangleUtils::intersect(square, {5, 5, 10, 10}), (Rectangle{5, 5, 5, 5}));
    // Rectangles that only touch keep their place with a width of zero; a gap between them gives
    // an all-zero rectangle.
    EXPECT_EQ(RectangleUtils::intersect(square, {10, 0, 5, 5}), (Rectangle{10, 0, 0, 5}));
    EXPECT_EQ(RectangleUtils::intersect(square, {20, 20, 5, 5}), Rectangle{});
}

TEST(Pool, OnlyMatricesComeBackReset) {
    Pool::recycleM3D(std::make_unique<M3D>(M3D{.m41 = 5}));
    Pool::recycleRectangle(std::make_unique<Rectangle>(Rectangle{1, 2, 3, 4}));
    EXPECT_EQ(*Pool::getM3D(), M3D());
    // A rectangle comes back with its old values, so whoever takes one must set all four. The
    // second call finds the pool used up and gets a fresh one.
    EXPECT_EQ(*Pool::getRectangle(), (Rectangle{1, 2, 3, 4}));
    EXPECT_EQ(*Pool::getRectangle(), Rectangle{});
}

TEST(FastMem, WritesLittleEndianAtTheCursor) {
    const auto buffer = FastMem::beginWithNewByteArray(16);
    FastMem::position = 0;
    FastMem::writeShort(0x123456);
    FastMem::writeV3D({0, 3, 4});
    FastMem::writeFloat(0.1);

    // 2 bytes for the short, 12 for the vector and 4 for the float.
    EXPECT_EQ(FastMem::position, 18);
    EXPECT_EQ(buffer->bytes[0], 0x56);
    EXPECT_EQ(FastMem::readShortAt(0), 0x3456);
    // Returns the old length, the root of 9 + 16, and scales the vector in place: its z, at 2 + 8
    // = 10, turns from 4 into 0.8.
    EXPECT_EQ(FastMem::normalizeV3DAt(2), 5);
    EXPECT_EQ(FastMem::readFloatAt(10), 0.8F);
    EXPECT_EQ(FastMem::readFloatAt(14), 0.1F);
    FastMem::endByteArray();
}

TEST(Text, KnowsGermanLettersAndSkipsBrokenUtf8) {
    // "÷" and "×" lie 0x20 apart among the Latin-1 letters, just like a pair of cases, and must
    // not be swapped.
    EXPECT_EQ(text::toUpper("Größe ÷ 2 für_é€"), "GRÖßE ÷ 2 FÜR_É€");
    EXPECT_EQ(text::toLower("ÄRGER × Z["), "ärger × z[");
    // Skipped are a lead byte without its continuation, a stray continuation, an overlong slash, a
    // surrogate and a sequence cut off at the end.
    EXPECT_EQ(text::decode("a\xC3ö\x80\xC0\xAF\xED\xA0\x80€\xF0\x9F"), U"aö€");
    EXPECT_EQ(text::percentEncode("1/../ä?"), "1%2F%2E%2E%2F%C3%A4%3F");
}

// The whole text must be a number, though fractions are fine. Overflow gives no value rather than
// infinity.
TEST(Text, ReadsWholeNumbersOnly) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" -25 ", -25}, {".33", 0.33}, {"1.", 1},  {"+1e3", 1000}, {"0x202020", 0x202020}, {"", {}},
        {"100%", {}},   {"nan", {}},   {"0x", {}}, {"--1", {}},    {"1e999", {}},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(text::toNumber(input), expected) << input;
    }
}

TEST(Settings, FileOverridesWhatItNamesWithTheRightType) {
    const test::TemporaryFolder folder;
    Settings settings;
    EXPECT_EQ(settings.load(folder.path("none.json")), "");
    EXPECT_NE(settings.load(folder.write("bad.json", "{")), "");
    // A value of the wrong type or range is passed over without an error, and the rest of the file
    // still counts.
    EXPECT_EQ(settings.load(folder.write("ok.json", R"({"termsUrl": "t", "storeUrl": 3, "requestTimeout": -1})")), "");
    EXPECT_EQ(settings.termsUrl, "t");
    EXPECT_EQ(settings.storeUrl, "");
    EXPECT_EQ(settings.requestTimeout, Settings().requestTimeout);
}

} // namespace
} // namespace tobrik
