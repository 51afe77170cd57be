/*
 * Turns painter functions into bitmaps and texture files, and measures how far two pictures
 * differ. One loop paints both kinds row by row from the top left; bitmaps swap red and blue on
 * the way, while textures keep the painter's order and are then wrapped in a header.
 */
#include "support/Pictures.h"

#include "platform/gpu/AtfFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>

namespace tobrik::test {
namespace {

// Four bytes, highest first: 300 becomes 0, 0, 1, 44.
void appendLength(Bytes& bytes, std::size_t length) {
    for (const int shift : {24, 16, 8, 0}) {
        bytes.push_back(static_cast<std::uint8_t>(length >> shift));
    }
}

void paint(std::span<std::uint8_t> pixels, int width, const Painter& painter) {
    for (int index = 0; index < std::ssize(pixels) / 4; ++index) {
        const std::uint32_t pixel = painter(index % width, index / width);
        std::memcpy(&pixels[index * sizeof(pixel)], &pixel, sizeof(pixel));
    }
}

} // namespace

Ref<platform::Bitmap> paintBitmap(int width, int height, const Painter& painter) {
    auto bitmap = make<platform::Bitmap>(width, height);
    paint(bitmap->pixels(), width, [&](int x, int y) { return platform::swapRedAndBlue(painter(x, y)); });
    return bitmap;
}

Bytes paintAtf(int width, int height, const Painter& painter) {
    Bytes texels(sizeof(std::uint32_t) * width * height);
    paint(texels, width, painter);
    return atfFile(0, width, height, {texels});
}

Bytes atfFile(int format, int width, int height, const std::vector<Bytes>& levels) {
    // Counts trailing zero bits, which is the logarithm only for a power of two: 8 gives 3.
    const auto log2 = [](unsigned side) { return static_cast<std::uint8_t>(std::countr_zero(side)); };
    Bytes rest{static_cast<std::uint8_t>(format), log2(width), log2(height), static_cast<std::uint8_t>(levels.size())};
    for (const Bytes& level : levels) {
        appendLength(rest, level.size());
        rest.insert(rest.end(), level.begin(), level.end());
    }
    // The length counts what follows it, including each level's own length field. A 4 by 2 picture
    // from `paintAtf` has 32 bytes of texels, so the length is 4 + 4 + 32 = 40 and the file has 52
    // bytes.
    Bytes file{'A', 'T', 'F', 0, 0, 0, 255, 1};
    appendLength(file, rest.size());
    file.insert(file.end(), rest.begin(), rest.end());
    return file;
}

Bytes noise(std::size_t size) {
    Bytes bytes(size);
    // A default-constructed generator starts from a fixed seed, hence the same bytes at every
    // call.
    std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return static_cast<std::uint8_t>(random()); });
    return bytes;
}

int difference(std::uint32_t color1, std::uint32_t color2) {
    int largest = 0;
    for (const int shift : {24, 16, 8, 0}) {
        // The unsigned difference may wrap, and the cast brings back its sign: 0x10 - 0x30 becomes
        // -32, then 32.
        largest = std::max(largest, std::abs(static_cast<int>((color1 >> shift & 0xFF) - (color2 >> shift & 0xFF))));
    }
    return largest;
}

int difference(const platform::Bitmap& picture1, const platform::Bitmap& picture2) {
    int largest = 0;
    // Runs over the larger of both sizes, so a smaller picture is also read beyond its edges.
    for (int y = 0; y < std::max(picture1.height(), picture2.height()); ++y) {
        for (int x = 0; x < std::max(picture1.width(), picture2.width()); ++x) {
            largest = std::max(largest, difference(picture1.getPixel32(x, y), picture2.getPixel32(x, y)));
        }
    }
    return largest;
}

} // namespace tobrik::test
