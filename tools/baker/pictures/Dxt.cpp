#include "baker/pictures/Dxt.h"

#include "baker/pictures/TextureFormat.h"

#include <squish.h>

#include <algorithm>
#include <array>

namespace tobrik::baker {

namespace {

using Texels = std::array<Pixel, DXT_BLOCK_SIDE * DXT_BLOCK_SIDE>;

Texels texelsAt(const Bitmap& bitmap, Point corner) {
    Texels texels;
    for (int row = 0; row < DXT_BLOCK_SIDE; ++row) {
        std::copy_n(&bitmap.at(corner.x, corner.y + row), DXT_BLOCK_SIDE, &texels[row * DXT_BLOCK_SIDE]);
    }
    return texels;
}

} // namespace

void encodeDxt1(const Bitmap& bitmap, Point corner, uint8_t* block) {
    Texels texels = texelsAt(bitmap, corner);
    for (Pixel& texel : texels) {
        texel.alpha = 255;
    }
    squish::Compress(&texels[0].red, block, squish::kDxt1 | squish::kColourClusterFit);
}

void encodeDxt5(const Bitmap& bitmap, Point corner, uint8_t* block) {
    const Texels texels = texelsAt(bitmap, corner);
    squish::Compress(&texels[0].red, block, squish::kDxt5 | squish::kColourClusterFit | squish::kWeightColourByAlpha);
}

} // namespace tobrik::baker
