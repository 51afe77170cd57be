/*
 * Builds ATF files in memory and checks what AtfFile reads from them, which damage it refuses and
 * how it decodes an area. The chain from smallChain() serves the first two tests, whole at first
 * and then with bytes removed or changed. Damage is reported as text from error(), not as an
 * exception.
 */
#include "platform/gpu/AtfFile.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace tobrik::test {
namespace {

using platform::AtfFile;
using platform::TextureFormat;

constexpr std::size_t FORMAT_BYTE = 12;

// The 8x4 level takes two blocks of 16 bytes, so 32. The levels 4x2, 2x1 and 1x1 still fill a
// block each.
Bytes smallChain() {
    return atfFile(5, 8, 4, {noise(32), noise(16), noise(16), noise(16)});
}

TEST(AtfFile, ReadsBothHeaderForms) {
    Bytes shortForm = smallChain();
    // Without bytes 6 to 11 the format byte moves from index 12 to index 6.
    shortForm.erase(shortForm.begin() + 6, shortForm.begin() + FORMAT_BYTE);

    for (const Bytes& bytes : {smallChain(), shortForm}) {
        const AtfFile file(bytes);
        ASSERT_EQ(file.error(), "");
        EXPECT_EQ(file.format(), TextureFormat::COMPRESSED_ALPHA);
        EXPECT_EQ(std::tuple(file.width(), file.height(), file.numLevels()), std::tuple(8, 4, 4));
        EXPECT_EQ(std::pair(file.width(3), file.height(3)), std::pair(1, 1));
    }
    EXPECT_EQ(AtfFile(atfFile(1, 4, 4, {noise(64)})).format(), TextureFormat::BGRA);
    EXPECT_EQ(AtfFile(atfFile(3, 4, 4, {noise(8)})).format(), TextureFormat::COMPRESSED);
}

TEST(AtfFile, RefusesDamagedFiles) {
    const Bytes whole = smallChain();
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        const Bytes truncated(whole.begin(), end);
        EXPECT_NE(AtfFile(truncated).error(), "") << truncated.size();
        EXPECT_EQ(AtfFile(truncated).numLevels(), 0);
    }

    // 8x4 halves down to 1x1 in four levels, so a count of 5 is refused. A 12 after the format
    // byte passes as a size, but then the data are too short for it.
    const std::tuple<std::size_t, std::uint8_t, const char*> changes[] = {
        {0, 'X', "Not ATF data"},
        {FORMAT_BYTE, 6, "Invalid ATF format"},
        {FORMAT_BYTE + 1, 200, "Invalid ATF size"},
        {FORMAT_BYTE + 1, 12, "Truncated ATF data"},
        {FORMAT_BYTE + 3, 0, "Invalid ATF size"},
        {FORMAT_BYTE + 3, 5, "Invalid ATF size"},
        {FORMAT_BYTE + 4, 255, "Invalid ATF level length"},
    };
    for (const auto& [index, value, error] : changes) {
        Bytes bytes = whole;
        bytes[index] = value;
        EXPECT_EQ(AtfFile(bytes).error(), error) << index;
    }
}

TEST(AtfFile, DecodesALargeAreaOnSeveralThreadsLikeItsPartsOnOne) {
    const Bytes bytes = atfFile(5, 1024, 512, {noise(1024 * 512)});
    const AtfFile file(bytes);
    // The area ends inside a block, as 8 + 1013 = 1021 and 4 + 501 = 505 are no multiples of 4.
    // The last strip below therefore has one row.
    const AtfFile::Area area{8, 4, 1013, 501};
    std::vector<std::uint32_t> atOnce(area.width * area.height);
    file.decode(0, area, atOnce);

    std::vector<std::uint32_t> inParts(atOnce.size());
    for (int y = 0; y < area.height; y += AtfFile::BLOCK_SIDE) {
        const int rows = std::min(AtfFile::BLOCK_SIDE, area.height - y);
        file.decode(0, {area.x, area.y + y, area.width, rows},
                    std::span(inParts).subspan(y * area.width, rows * area.width));
    }
    EXPECT_TRUE(atOnce == inParts);
}

} // namespace
} // namespace tobrik::test
