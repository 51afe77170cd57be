/*
 * Places rectangles on the first page that holds them all, trying pages by growing area and two
 * heuristics on each. Sizes are rounded up to whole blocks beforehand, which keeps the corners on
 * the block grid. The corners come back in the order of the sizes.
 */
#include "baker/pictures/Packing.h"

#include "baker/pictures/TextureFormat.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>

namespace tobrik::baker {

namespace {

/// Small before large, square before oblong.
std::vector<Size> possiblePages() {
    std::vector<Size> pages;
    for (int height = DXT_BLOCK_SIDE; height <= MAX_TEXTURE_SIDE; height *= 2) {
        for (int width = DXT_BLOCK_SIDE; width <= MAX_TEXTURE_SIDE; width *= 2) {
            pages.push_back({width, height});
        }
    }
    // Of equal areas, 8 by 8 (sum 16) comes before 16 by 4 (sum 20).
    std::ranges::stable_sort(pages, {},
                             [](Size page) { return std::pair(page.width * page.height, page.width + page.height); });
    return pages;
}

bool tryToPack(std::vector<stbrp_rect>& rectangles, Size area, int heuristic) {
    // With one node per texel of width, the packer need not round widths.
    std::vector<stbrp_node> nodes(area.width);
    stbrp_context context;
    stbrp_init_target(&context, area.width, area.height, nodes.data(), area.width);
    stbrp_setup_heuristic(&context, heuristic);
    // Zero means that at least one rectangle found no place; the next attempt overwrites the
    // positions.
    return stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size())) != 0;
}

} // namespace

Packing Packing::of(const std::vector<Size>& sizes) {
    std::vector<stbrp_rect> rectangles;
    for (const Size& size : sizes) {
        rectangles.push_back({0, wholeBlocks(size.width), wholeBlocks(size.height), 0, 0, 0});
    }
    for (const Size& page : possiblePages()) {
        if (tryToPack(rectangles, page, STBRP_HEURISTIC_Skyline_BL_sortHeight) ||
            tryToPack(rectangles, page, STBRP_HEURISTIC_Skyline_BF_sortHeight)) {
            Packing packing{page, {}};
            for (const stbrp_rect& rectangle : rectangles) {
                packing.corners.push_back({rectangle.x, rectangle.y});
            }
            return packing;
        }
    }
    throw std::runtime_error(
        fmt::format("does not fit on a page of {0}x{0} texels: lower a density", MAX_TEXTURE_SIDE));
}

int wholeBlocks(int texels) {
    // With blocks of 4, 5 becomes (5 + 3) / 4 * 4 = 8, while 8 stays 8.
    return (texels + DXT_BLOCK_SIDE - 1) / DXT_BLOCK_SIDE * DXT_BLOCK_SIDE;
}

} // namespace tobrik::baker
