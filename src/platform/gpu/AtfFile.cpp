/*
 * Checks a texture file held in memory and decodes its mip levels to BGRA texels. The constructor
 * parses the header and records a view of each level without copying it. Decoding then copies
 * plain texels, or unpacks DXT blocks on several threads if the area is large. It relies on the
 * parser having matched every level's length to its dimensions, and does not check the data again.
 */
#include "platform/gpu/AtfFile.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <thread>

namespace tobrik::platform {
namespace {

constexpr std::string_view SIGNATURE = "ATF";
constexpr std::size_t SHORT_HEADER = 6; // bytes before the fields
constexpr std::size_t LONG_HEADER = 12;
constexpr std::uint8_t LONG_HEADER_MARK = 255;
constexpr std::size_t NUM_FIELDS = 4;
constexpr std::size_t LENGTH_SIZE = 4; // bytes
constexpr int MAX_LOG2_SIDE = 13;
constexpr int MIN_TEXELS_PER_THREAD = 128 * 1024;

// Two format numbers stand for each of them.
constexpr std::array FORMATS{TextureFormat::BGRA, TextureFormat::COMPRESSED, TextureFormat::COMPRESSED_ALPHA};

constexpr std::string_view TRUNCATED = "Truncated ATF data";

using Block = std::array<std::uint32_t, AtfFile::BLOCK_SIDE * AtfFile::BLOCK_SIDE>;

std::size_t readLength(std::span<const std::uint8_t> bytes) {
    // Widening the first byte keeps a value of 128 or more from being shifted into the sign bit of
    // an int.
    return std::size_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// Rounds up, since a partly covered block is stored whole: 1 texel takes 1 block, and 5 take 2.
int blocksFor(int texels) {
    return (texels + AtfFile::BLOCK_SIDE - 1) / AtfFile::BLOCK_SIDE;
}

std::size_t bytesPerBlock(TextureFormat format) {
    return format == TextureFormat::COMPRESSED ? 8 : 16;
}

void decodeBlock(const std::uint8_t* data, TextureFormat format, Block& block) {
    const bool hasAlpha = format == TextureFormat::COMPRESSED_ALPHA;
    squish::Decompress(reinterpret_cast<squish::u8*>(block.data()), data, hasAlpha ? squish::kDxt5 : squish::kDxt1);
    // DXT1 can encode transparent texels, but this format counts as opaque, so their alpha is
    // forced to 255.
    const std::uint32_t opaque = hasAlpha ? 0 : 0xFF000000;
    for (std::uint32_t& texel : block) {
        texel = swapRedAndBlue(texel) | opaque;
    }
}

} // namespace

bool AtfFile::isAtfData(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= SIGNATURE.size() && std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes.begin());
}

AtfFile::AtfFile(std::span<const std::uint8_t> bytes) {
    mError = read(bytes);
    if (!mError.empty()) {
        // A file can fail after some levels were accepted, and those must not stay usable.
        mLevels.clear();
    }
}

int AtfFile::width(int level) const {
    // The shorter side reaches 1 first and stays there: level 7 of 256 by 64 is 2 by 1.
    return std::max(mWidth >> level, 1);
}

int AtfFile::height(int level) const {
    return std::max(mHeight >> level, 1);
}

void AtfFile::decode(int level, Area area, std::span<std::uint32_t> texels) const {
    assert(area.x + area.width <= width(level) && area.y + area.height <= height(level));
    assert(std::ssize(texels) == area.width * area.height);
    if (mFormat == TextureFormat::BGRA) {
        copyTexels(level, area, texels.data());
        return;
    }

    const int numCores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    const int numThreads = std::clamp(area.width * area.height / MIN_TEXELS_PER_THREAD, 1, numCores);
    // Rounded up to whole blocks so that no two threads split one. With 1024 rows and 3 threads,
    // 342 becomes 344, and the parts are 344, 344 and 336 rows.
    const int share = blocksFor((area.height + numThreads - 1) / numThreads) * BLOCK_SIDE; // rows
    std::uint32_t* next = texels.data();
    std::vector<std::jthread> threads;
    for (; area.height > share; area.y += share, area.height -= share, next += share * area.width) {
        // Captures copies, because the loop moves `area` and `next` on while the thread runs.
        threads.emplace_back([=, this] { decodeBlocks(level, {area.x, area.y, area.width, share}, next); });
    }
    // The calling thread takes the last part. The destructors of `threads` then join the others,
    // so `texels` is complete on return.
    decodeBlocks(level, area, next);
}

std::string_view AtfFile::read(std::span<const std::uint8_t> bytes) {
    if (!isAtfData(bytes)) {
        return "Not ATF data";
    }
    // In a short header this byte is the format, where 255 would be invalid, so the two layouts
    // cannot be confused.
    const bool isLong = bytes.size() > SHORT_HEADER && bytes[SHORT_HEADER] == LONG_HEADER_MARK;
    const std::size_t start = isLong ? LONG_HEADER : SHORT_HEADER;
    if (bytes.size() < start + NUM_FIELDS) {
        return TRUNCATED;
    }
    const auto fields = bytes.subspan(start, NUM_FIELDS);
    if (fields[0] / 2u >= FORMATS.size()) {
        return "Invalid ATF format";
    }
    const int log2Side = std::max(fields[1], fields[2]);
    const int count = fields[3];
    // A full chain has one level more than log2 of the longer side: at most 9 for 256 texels.
    if (log2Side > MAX_LOG2_SIDE || count < 1 || count > log2Side + 1) {
        return "Invalid ATF size";
    }
    mFormat = FORMATS[fields[0] / 2];
    mWidth = 1 << fields[1];
    mHeight = 1 << fields[2];

    auto rest = bytes.subspan(start + NUM_FIELDS);
    for (int level = 0; level < count; ++level) {
        // Needs the format and dimensions set above. The length is read only once the bytes are
        // known to be there.
        const std::size_t size = sizeOfLevel(level);
        if (rest.size() < LENGTH_SIZE + size) {
            return TRUNCATED;
        }
        if (readLength(rest) != size) {
            return "Invalid ATF level length";
        }
        mLevels.push_back(rest.subspan(LENGTH_SIZE, size));
        rest = rest.subspan(LENGTH_SIZE + size);
    }
    return {};
}

std::size_t AtfFile::sizeOfLevel(int level) const {
    if (mFormat == TextureFormat::BGRA) {
        return sizeof(std::uint32_t) * width(level) * height(level);
    }
    return bytesPerBlock(mFormat) * blocksFor(width(level)) * blocksFor(height(level));
}

void AtfFile::copyTexels(int level, const Area& area, std::uint32_t* texels) const {
    for (int y = 0; y < area.height; ++y) {
        const std::size_t first = (area.y + y) * width(level) + area.x;
        std::memcpy(texels + y * area.width, &data(level)[first * sizeof(*texels)], area.width * sizeof(*texels));
    }
}

void AtfFile::decodeBlocks(int level, const Area& area, std::uint32_t* texels) const {
    const std::size_t blockSize = bytesPerBlock(mFormat);
    const std::uint8_t* decoded = nullptr;
    Block block{};
    for (int y = 0; y < area.height; y += BLOCK_SIDE) {
        // Both edges must lie on block boundaries for these divisions to be exact. In a level 64
        // texels wide, row 8 and column 4 give 2 * 16 + 1 = block 33.
        const int firstBlock = (area.y + y) / BLOCK_SIDE * blocksFor(width(level)) + area.x / BLOCK_SIDE;
        const std::uint8_t* next = &data(level)[firstBlock * blockSize];
        const int numRows = std::min(area.height - y, BLOCK_SIDE);
        for (int x = 0; x < area.width; x += BLOCK_SIDE, next += blockSize) {
            // Most of a sprite sheet is runs of the same empty block.
            if (!decoded || std::memcmp(decoded, next, blockSize) != 0) {
                decodeBlock(next, mFormat, block);
                decoded = next;
            }
            // Blocks at the right and bottom can reach past the area, so a level of 2 by 1 takes
            // just two texels of its block.
            const int numColumns = std::min(area.width - x, BLOCK_SIDE);
            for (int row = 0; row < numRows; ++row) {
                std::copy_n(block.data() + row * BLOCK_SIDE, numColumns, texels + (y + row) * area.width + x);
            }
        }
    }
}

} // namespace tobrik::platform
