#pragma once

#include "baker/pictures/Bitmap.h"

namespace tobrik::baker {

constexpr int MAX_TEXTURE_SIDE = 4096; // texels
constexpr int DXT_BLOCK_SIDE = 4;      // texels

/// How the texels of an ATF file are stored: row by row, in square blocks of a fixed number of bytes.
struct TextureFormat {
    std::string_view name;
    uint8_t atfCode;
    int blockSide; // texels
    int blockBytes;
    void (*encodeBlock)(const Bitmap& bitmap, Point corner, uint8_t* block);

    /// "bgra", "dxt1" or "dxt5".
    static const TextureFormat& named(std::string_view name);

    /// Where the block at a texel begins, in the data of a texture of that width.
    size_t offsetOf(Point texel, int width) const;

    /// The bitmap's sides must be whole numbers of blocks.
    Bytes encode(const Bitmap& bitmap) const;

    /// A file with `data` as its only mip level.
    Bytes toAtf(Size size, std::string_view data) const;
};

} // namespace tobrik::baker
