#pragma once

#include "baker/pictures/Bitmap.h"

namespace tobrik::baker {

/// Rectangles laid side by side on a texture.
struct Packing {
    Size page;
    std::vector<Point> corners;

    /// Finds the smallest page with sides that are powers of two. Corners lie on the grid of compressed blocks.
    static Packing of(const std::vector<Size>& sizes);
};

/// The length rounded up to whole compressed blocks.
int wholeBlocks(int texels);

} // namespace tobrik::baker
