#pragma once

#include "platform/gpu/GpuResources.h"

#include <string_view>
#include <vector>

namespace tobrik::platform {

/// Turns a texel of the order B, G, R, A into one of the order R, G, B, A, and back.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t texel) {
    return (texel & 0xFF00FF00) | (texel >> 16 & 0xFF) | (texel & 0xFF) << 16;
}

/// A view of the bytes of a texture file, which must outlive it.
///
/// The file opens with "ATF" and three more bytes. If the next byte is 255, six more follow: that one, a version and
/// the length of the rest. Then come the format, log2 of the width and of the height, and the number of mip levels, a
/// byte each. Every level is a big-endian 32-bit length and as many bytes of BGRA texels, DXT1 blocks or DXT5 blocks.
class AtfFile final {
public:
    static constexpr int BLOCK_SIDE = 4; // texels

    /// A rectangle inside a level, in texels. Its left and top edge are multiples of `BLOCK_SIDE`.
    struct Area {
        int x;
        int y;
        int width;
        int height;
    };

    static bool isAtfData(std::span<const std::uint8_t> bytes);

    explicit AtfFile(std::span<const std::uint8_t> bytes);

    /// Why the file cannot be used; empty if it can. A file with an error has no levels.
    std::string_view error() const { return mError; }

    TextureFormat format() const { return mFormat; }
    int width(int level = 0) const;
    int height(int level = 0) const;
    int numLevels() const { return static_cast<int>(mLevels.size()); }
    std::span<const std::uint8_t> data(int level) const { return mLevels[level]; }

    /// Fills `texels` row by row, in the order B, G, R, A. Large areas are spread over the processor's cores.
    void decode(int level, Area area, std::span<std::uint32_t> texels) const;

private:
    std::string_view read(std::span<const std::uint8_t> bytes);
    std::size_t sizeOfLevel(int level) const;
    void copyTexels(int level, const Area& area, std::uint32_t* texels) const;
    void decodeBlocks(int level, const Area& area, std::uint32_t* texels) const;

    TextureFormat mFormat = TextureFormat::BGRA;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::span<const std::uint8_t>> mLevels;
    std::string_view mError;
};

} // namespace tobrik::platform
