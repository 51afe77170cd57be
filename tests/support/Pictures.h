#pragma once

#include "platform/Bitmap.h"

#include <functional>

namespace tobrik::test {

/// Gives the pixel at (x, y) as 0xAARRGGBB.
using Painter = std::function<std::uint32_t(int x, int y)>;

Ref<platform::Bitmap> paintBitmap(int width, int height, const Painter& painter);

/// An uncompressed texture file; the sides are powers of two.
Bytes paintAtf(int width, int height, const Painter& painter);

/// A texture file of these header fields and levels, with the long header.
Bytes atfFile(int format, int width, int height, const std::vector<Bytes>& levels);

/// The same bytes at every call. Any bytes are valid DXT blocks.
Bytes noise(std::size_t size);

/// The largest difference in any channel.
int difference(std::uint32_t color1, std::uint32_t color2);
int difference(const platform::Bitmap& picture1, const platform::Bitmap& picture2);

} // namespace tobrik::test
