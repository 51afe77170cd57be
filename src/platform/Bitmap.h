#pragma once

#include "platform/base/ByteArray.h"

#include <cstdint>
#include <span>
#include <string>

namespace tobrik::platform {

/// A picture in memory: rows from the top, four bytes a pixel in the order R, G, B, A, with straight alpha.
class Bitmap final : public RefCounted {
public:
    /// Transparent black.
    Bitmap(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    std::span<std::uint8_t> pixels() { return mPixels; }
    std::span<const std::uint8_t> pixels() const { return mPixels; }

    /// A pixel as 0xAARRGGBB; 0 outside the picture.
    std::uint32_t getPixel32(int x, int y) const;

    /// Copies another picture into the top left corner, as far as it fits.
    void copyPixels(const Bitmap& source);

    /// A smoothed copy of half the width and height, each at least 1.
    Ref<Bitmap> halved() const;

private:
    std::size_t offsetOf(int x, int y) const;

    int mWidth;
    int mHeight;
    Bytes mPixels;
};

struct DecodedPicture {
    Ref<Bitmap> bitmap; ///< null if there was an error
    std::string error;
};

/// Decodes a PNG or JPEG file. One that claims sides longer than a texture's is refused before it is decoded.
DecodedPicture decodePicture(std::span<const std::uint8_t> file);

} // namespace tobrik::platform
