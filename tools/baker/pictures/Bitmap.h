#pragma once

#include "baker/Files.h"

#include <cstdint>
#include <vector>

namespace tobrik::baker {

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

/// Straight alpha: the colour is not multiplied by it.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
};

/// A picture in memory, transparent at first.
class Bitmap final {
public:
    explicit Bitmap(Size size);

    Size size() const { return mSize; }
    int width() const { return mSize.width; }
    int height() const { return mSize.height; }
    Pixel& at(int x, int y) { return mPixels[y * mSize.width + x]; }
    const Pixel& at(int x, int y) const { return mPixels[y * mSize.width + x]; }
    std::vector<Pixel>& pixels() { return mPixels; }
    const std::vector<Pixel>& pixels() const { return mPixels; }

    /// Gives transparent pixels the colour of what is visible nearby, which filtering would otherwise mix with black.
    void bleed();

    /// This picture at `origin` of a larger one, its outermost pixels repeated to the edges.
    Bitmap extruded(Point origin, Size size) const;

    Bytes toPng() const;
    Bytes toJpeg() const;

private:
    Bitmap halved() const;

    Size mSize;
    std::vector<Pixel> mPixels;
};

} // namespace tobrik::baker
