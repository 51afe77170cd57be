/*
 * Stores pixels in one buffer of unpadded rows, which getPixel32, copyPixels and halved address
 * through offsetOf. The constructor uses it too, since the offset of the row past the last is the
 * buffer's size. halved averages blocks of two by two pixels into a new picture.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <array>

namespace tobrik::platform {
namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;

} // namespace

Bitmap::Bitmap(int width, int height) : mWidth(width), mHeight(height), mPixels(offsetOf(0, height)) {}

std::uint32_t Bitmap::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return 0;
    }
    const std::uint8_t* pixel = &mPixels[offsetOf(x, y)];
    // Alpha is widened first, as an int shifted by 24 could reach its sign bit.
    return std::uint32_t{pixel[ALPHA]} << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

void Bitmap::copyPixels(const Bitmap& source) {
    const int rowBytes = std::min(mWidth, source.mWidth) * CHANNELS;
    for (int y = 0; y < std::min(mHeight, source.mHeight); ++y) {
        std::copy_n(source.mPixels.begin() + source.offsetOf(0, y), rowBytes, mPixels.begin() + offsetOf(0, y));
    }
}

Ref<Bitmap> Bitmap::halved() const {
    auto half = make<Bitmap>(std::max(mWidth / 2, 1), std::max(mHeight / 2, 1));
    // Along a side of 1 the step is 0, so the block takes the same pixels twice and stays inside
    // the buffer. A longer odd side loses its last row or column: 5 becomes 2.
    const std::size_t right = mWidth > 1 ? CHANNELS : 0;
    const std::size_t below = mHeight > 1 ? offsetOf(0, 1) : 0;
    std::uint8_t* target = half->mPixels.data();
    for (int y = 0; y < half->mHeight; ++y) {
        const std::uint8_t* source = &mPixels[offsetOf(0, 2 * y)];
        for (int x = 0; x < half->mWidth; ++x, source += 2 * right, target += CHANNELS) {
            const std::array block{source, source + right, source + below, source + below + right};
            // Colours count by their alpha, so that transparent black does not darken the edges.
            const int alpha = block[0][ALPHA] + block[1][ALPHA] + block[2][ALPHA] + block[3][ALPHA];
            // With no alpha at all, the division below would be by zero.
            if (alpha == 0) {
                std::copy_n(source, CHANNELS, target);
                continue;
            }
            for (int channel = 0; channel < ALPHA; ++channel) {
                int sum = 0;
                for (const std::uint8_t* pixel : block) {
                    sum += pixel[channel] * pixel[ALPHA];
                }
                // Adding half the divisor rounds: one opaque pixel of 200 beside three clear ones
                // gives (51000 + 127) / 255 = 200, and alpha (255 + 2) / 4 = 64.
                target[channel] = (sum + alpha / 2) / alpha;
            }
            target[ALPHA] = (alpha + 2) / 4;
        }
    }
    return half;
}

std::size_t Bitmap::offsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * mWidth + x) * CHANNELS;
}

} // namespace tobrik::platform
