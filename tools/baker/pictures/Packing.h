#pragma once

#include "baker/pictures/Bitmap.h"

namespace tobrik::baker {

/// Rectangles laid side by side on a texture.
struct Packing {
    Size page;
    std::vector<Point> corners;

    /// Finds the smallest page with sides that are powers of two. Corners lie on the grid of compressed blocks, and
    /// `gap`, a whole number of blocks, parts the rectangles from each other but not from the page's edges.
    static Packing of(const std::vector<Size>& sizes, int gap);
};

/// The length rounded up to whole compressed blocks.
int wholeBlocks(int texels);

} // namespace tobrik::baker
