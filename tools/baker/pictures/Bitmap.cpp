/*
 * Keeps pixels row by row, fills in the colours hidden under transparency, extends pictures past
 * their edges and encodes them as PNG or JPEG. Bleeding recurses through copies of half the size,
 * then hands colours back from each copy to the next larger one.
 */
#include "baker/pictures/Bitmap.h"

#include <stb_image_write.h>

#include <algorithm>

namespace tobrik::baker {

namespace {

constexpr int JPEG_QUALITY = 95;

/// Below this alpha the renderer's rounding has left little of a pixel's true colour.
constexpr int FAINT_ALPHA = 4;

// The image writer may deliver a file in several pieces, so each is added to the Bytes passed as
// its context.
void append(void* bytes, void* data, int size) {
    static_cast<Bytes*>(bytes)->append(static_cast<const char*>(data), size);
}

/// The mean colour of the 3 by 3 pixels round one, weighted by alpha, with the greatest alpha among them.
Pixel meanAround(const Bitmap& bitmap, int centreX, int centreY) {
    int red = 0;
    int green = 0;
    int blue = 0;
    int weight = 0;
    uint8_t alpha = 0;
    // The window shrinks at the borders: round a corner pixel it holds 2 by 2.
    for (int y = std::max(centreY - 1, 0); y < std::min(centreY + 2, bitmap.height()); ++y) {
        for (int x = std::max(centreX - 1, 0); x < std::min(centreX + 2, bitmap.width()); ++x) {
            const Pixel& pixel = bitmap.at(x, y);
            red += pixel.red * pixel.alpha;
            green += pixel.green * pixel.alpha;
            blue += pixel.blue * pixel.alpha;
            weight += pixel.alpha;
            // A mean would let a lone opaque pixel fade below the faint limit as the copies
            // shrink.
            alpha = std::max(alpha, pixel.alpha);
        }
    }
    // Half the weight is added to round to nearest: red 200 at alpha 1 and red 100 at alpha 3 give
    // (500 + 2) / 4 = 125. Where all is transparent, the divisor 1 avoids a division by zero.
    const auto mean = [&](int sum) { return static_cast<uint8_t>((sum + weight / 2) / std::max(weight, 1)); };
    return {mean(red), mean(green), mean(blue), alpha};
}

} // namespace

Bitmap::Bitmap(Size size) : mSize(size), mPixels(static_cast<size_t>(size.width) * size.height) {}

void Bitmap::bleed() {
    const auto isFaint = [](const Pixel& pixel) { return pixel.alpha < FAINT_ALPHA; };
    // Sides shrink as 5, 3, 2, 1, so the recursion ends at a single pixel at the latest.
    if (mPixels.size() == 1 || std::ranges::none_of(mPixels, isFaint)) {
        return;
    }
    // Ever smaller copies carry the colour across any distance.
    Bitmap coarse = halved();
    coarse.bleed();
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (Pixel& pixel = at(x, y); isFaint(pixel)) {
                // Column 5 reads coarse column 2, which was averaged round column 4 and so
                // includes column 5. Alpha stays, so the picture's shape does not change.
                const Pixel& nearby = coarse.at(x / 2, y / 2);
                pixel = {nearby.red, nearby.green, nearby.blue, pixel.alpha};
            }
        }
    }
}

Bitmap Bitmap::halved() const {
    Bitmap half({(width() + 1) / 2, (height() + 1) / 2});
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            half.at(x, y) = meanAround(*this, 2 * x, 2 * y);
        }
    }
    return half;
}

Bitmap Bitmap::extruded(Point origin, Size size) const {
    Bitmap larger(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // With origin 2 and width 4, columns 0 to 2 read column 0, and columns from 5 on read
            // column 3.
            larger.at(x, y) = at(std::clamp(x - origin.x, 0, width() - 1), std::clamp(y - origin.y, 0, height() - 1));
        }
    }
    return larger;
}

Bytes Bitmap::toPng() const {
    Bytes file;
    stbi_write_png_to_func(append, &file, width(), height(), sizeof(Pixel), mPixels.data(), 0);
    return file;
}

Bytes Bitmap::toJpeg() const {
    Bytes file;
    stbi_write_jpg_to_func(append, &file, width(), height(), sizeof(Pixel), mPixels.data(), JPEG_QUALITY);
    return file;
}

} // namespace tobrik::baker
