/*
 * Turns the alpha of a picture into a few rectangles to draw. The constructor decodes the region
 * and sums it up in two grids of cells, one for what is visible and one for what is solid. From
 * these, patches() takes large solid rectangles first and covers the remaining visible cells at
 * the least cost it finds, while visiblePatches() covers all visible cells without looking for
 * solid ones. Both leave the grids as they are, and results are fractions of the picture's width
 * and height.
 */
#include "display/Coverage.h"

#include "platform/base/Numbers.h"
#include "platform/gpu/AtfFile.h"

#include <algorithm>
#include <iterator>

namespace tobrik::display {
namespace {

constexpr int CELL_SIDE = 4; // texels

// An alpha of 1 in 255 moves no colour by more than its last bit.
constexpr std::uint32_t FAINTEST_VISIBLE_TEXEL = 2u << 24;
// Alpha is the top byte, so comparing whole texels with these two limits compares alpha, whatever
// the colour below it.
constexpr std::uint32_t SOLID_TEXEL = 0xFFu << 24;

// A solid rectangle smaller than this saves less than the patches that it cuts the rest into cost.
constexpr int LEAST_SOLID_SIDE = 2;  // cells
constexpr int LEAST_SOLID_AREA = 16; // cells
// Bounds the search, which scans the whole grid again for each rectangle.
constexpr std::size_t MAX_SOLID_PATCHES = 128;

// Pixels are shaded in blocks, along the diagonal twice, so a patch costs as much as one that is wider and higher by
// this. Setting up its two triangles costs a software renderer as long again as shading about this many pixels.
constexpr double EDGE_COST = 8;    // units
constexpr double PATCH_COST = 700; // square units

// Rounds up, so that a partly filled cell at the edge counts: 10 texels take 3 cells.
int cellsFor(int texels) {
    return (texels + CELL_SIDE - 1) / CELL_SIDE;
}

} // namespace

// The costs are converted from units to cells. At density 1 the edge cost is 8 / 4 = 2 cells and
// the patch cost 700 / 16 = 43.75 square cells; at density 2 they are 4 and 175. Cells start as
// not visible but solid, since markRow only ever sets the first flag and clears the second.
Coverage::Coverage(const platform::AtfFile& file, const Rectangle& region, double density)
    : mWidth(toInt(region.width)),
      mHeight(toInt(region.height)),
      mColumns(cellsFor(mWidth)),
      mRows(cellsFor(mHeight)),
      mEdgeCost(EDGE_COST * density / CELL_SIDE),
      mPatchCost(PATCH_COST * density * density / (CELL_SIDE * CELL_SIDE)),
      mVisible(static_cast<std::size_t>(mColumns) * mRows),
      mSolid(mVisible.size(), true) {
    // Decoding starts at a block's border, so the texels between it and the region are decoded too
    // and skipped below. With blocks of 4 texels, a region at x = 10 has a margin of 2 and
    // decoding starts at 8.
    const int marginX = toInt(region.x) % platform::AtfFile::BLOCK_SIDE;
    const int marginY = toInt(region.y) % platform::AtfFile::BLOCK_SIDE;
    const std::size_t rowLength = marginX + mWidth;
    std::vector<std::uint32_t> texels(rowLength * (marginY + mHeight));
    file.decode(0, {toInt(region.x) - marginX, toInt(region.y) - marginY, marginX + mWidth, marginY + mHeight}, texels);
    for (int y = 0; y < mHeight; ++y) {
        markRow(texels.data() + (marginY + y) * rowLength + marginX, y);
    }
}

Patch boundsOf(std::span<const Patch> patches) {
    // Starts from a real patch, as starting from zeros would pin the left and top edges to 0.
    // Without patches the bounds are all zero.
    Patch bounds = patches.empty() ? Patch{0, 0, 0, 0} : patches.front();
    for (const Patch& patch : patches) {
        bounds = {std::min(bounds.left, patch.left), std::min(bounds.top, patch.top),
                  std::max(bounds.right, patch.right), std::max(bounds.bottom, patch.bottom)};
    }
    return bounds;
}

Patches Coverage::patches() const {
    // A copy, because solidRectangles clears the cells that it takes.
    Grid solid = mSolid;
    const std::vector<Cells> opaque = solidRectangles(solid);
    Grid outside = mVisible;
    for (const Cells& cells : opaque) {
        for (int row = cells.top; row < cells.bottom; ++row) {
            std::fill_n(outside.begin() + row * mColumns + cells.left, cells.right - cells.left, false);
        }
    }
    std::vector<Cells> rest;
    // Taken cells count as empty here, yet a patch of the rest may still stretch across some of
    // them where one patch is cheaper than several.
    cover(outside, {0, 0, mColumns, mRows}, rest);

    Patches patches{.all = visiblePatches(), .opaque = patchesOf(opaque), .rest = patchesOf(rest), .bounds = {}};
    patches.bounds = boundsOf(patches.all);
    return patches;
}

std::vector<Patch> Coverage::visiblePatches() const {
    std::vector<Cells> all;
    cover(mVisible, {0, 0, mColumns, mRows}, all);
    return patchesOf(all);
}

std::vector<Patch> Coverage::patchesOf(const std::vector<Cells>& cells) const {
    std::vector<Patch> patches;
    std::ranges::transform(cells, std::back_inserter(patches), [this](const Cells& c) { return patchOf(c); });
    return patches;
}

Patch Coverage::patchOf(const Cells& cells) const {
    // The last cell may reach beyond the picture, hence the limit: at a width of 10 texels, cell
    // edge 1 lies at 0.4 and edge 3 at 1 instead of 1.2.
    const auto fraction = [](int cell, double side) { return std::min(cell * CELL_SIDE / side, 1.0); };
    return {fraction(cells.left, mWidth), fraction(cells.top, mHeight), fraction(cells.right, mWidth),
            fraction(cells.bottom, mHeight)};
}

// Filtering spreads a texel over its neighbours, so a cell counts if a visible texel lies in it or next to it.
void Coverage::markRow(const std::uint32_t* texels, int y) {
    // A row of texels next to a cell border counts for the cells on both sides: y = 3 and y = 4
    // each mark cell rows 0 and 1, while y = 5 marks row 1 alone.
    std::uint8_t* const above = mVisible.data() + std::max(y - 1, 0) / CELL_SIDE * mColumns;
    std::uint8_t* const below = mVisible.data() + std::min(y + 1, mHeight - 1) / CELL_SIDE * mColumns;
    std::uint8_t* const solidAbove = mSolid.data() + (above - mVisible.data());
    std::uint8_t* const solidBelow = mSolid.data() + (below - mVisible.data());
    for (int column = 0; column < mColumns; ++column) {
        // One texel more on either side, within the picture: column 1 looks at texels 3 to 8.
        const int first = std::max(column * CELL_SIDE - 1, 0);
        const int last = std::min((column + 1) * CELL_SIDE + 1, mWidth);
        if (std::any_of(texels + first, texels + last, [](auto texel) { return texel >= FAINTEST_VISIBLE_TEXEL; })) {
            above[column] = below[column] = true;
        }
        if (std::any_of(texels + first, texels + last, [](auto texel) { return texel < SOLID_TEXEL; })) {
            solidAbove[column] = solidBelow[column] = false;
        }
    }
}

bool Coverage::isEmpty(const Grid& grid, const Cells& cells) const {
    for (int row = cells.top; row < cells.bottom; ++row) {
        const std::uint8_t* const start = grid.data() + row * mColumns;
        if (std::find(start + cells.left, start + cells.right, true) != start + cells.right) {
            return false;
        }
    }
    return true;
}

// The grid must have a flag set within the cells, or the loops would run on past their edges;
// cover() checks that first. The names are references into cells, so each loop works on what the
// earlier ones have left.
Coverage::Cells Coverage::shrunk(const Grid& grid, Cells cells) const {
    auto& [left, top, right, bottom] = cells;
    while (isEmpty(grid, {left, top, right, top + 1})) {
        ++top;
    }
    while (isEmpty(grid, {left, bottom - 1, right, bottom})) {
        --bottom;
    }
    while (isEmpty(grid, {left, top, left + 1, bottom})) {
        ++left;
    }
    while (isEmpty(grid, {right - 1, top, right, bottom})) {
        --right;
    }
    return cells;
}

// Covers what is visible with one patch, or each half on its own if that is cheaper, and returns the cost.
double Coverage::cover(const Grid& grid, Cells cells, std::vector<Cells>& chosen) const {
    if (isEmpty(grid, cells)) {
        return 0;
    }
    cells = shrunk(grid, cells);
    const int width = cells.right - cells.left;
    const int height = cells.bottom - cells.top;
    // With the costs of density 1, 10 by 6 cells cost 12 * 8 + 43.75 = 139.75.
    const double cost = (width + mEdgeCost) * (height + mEdgeCost) + mPatchCost;

    // Small areas are not split further. The lower limit of 1 guarantees a longer side of at least
    // 2 cells, so both halves are smaller than the whole; a single cell would otherwise be halved
    // into nothing and itself, without end.
    if (std::max(width, height) > std::max(2 * mEdgeCost, 1.0)) {
        Cells first = cells;
        Cells second = cells;
        if (width > height) {
            first.right = second.left = cells.left + width / 2;
        } else {
            first.bottom = second.top = cells.top + height / 2;
        }
        const std::size_t numChosen = chosen.size();
        const double costOfFirst = cover(grid, first, chosen);
        // Halves pay off when they shrink away a gap. At density 1, two groups of 4 by 2 cells at
        // the ends of a strip of 40 by 2 cost 67.75 each, together 135.5, against 42 * 4 + 43.75 =
        // 211.75 for the whole strip.
        if (const double costOfHalves = costOfFirst + cover(grid, second, chosen); costOfHalves < cost) {
            return costOfHalves;
        }
        // Both halves have added their patches to the shared list; these go again before the
        // single patch takes their place.
        chosen.resize(numChosen);
    }
    chosen.push_back(cells);
    return cost;
}

// Takes the largest solid rectangles, one after the other, out of the grid.
std::vector<Coverage::Cells> Coverage::solidRectangles(Grid& solid) const {
    std::vector<Cells> found;
    std::vector<int> heights(mColumns);
    std::vector<int> rising; // columns of a histogram whose heights rise
    while (found.size() < MAX_SOLID_PATCHES) {
        Cells best{};
        int bestArea = 0;
        std::ranges::fill(heights, 0);
        for (int row = 0; row < mRows; ++row) {
            for (int column = 0; column < mColumns; ++column) {
                // Counts the solid cells that stand in an unbroken column upwards from this row,
                // so every solid rectangle with its bottom edge here fits under these heights.
                heights[column] = solid[row * mColumns + column] ? heights[column] + 1 : 0;
            }
            rising.clear();
            for (int column = 0; column <= mColumns; ++column) {
                // The extra column of height 0 after the last one makes every bar still waiting be
                // measured.
                const int height = column < mColumns ? heights[column] : 0;
                while (!rising.empty() && heights[rising.back()] >= height) {
                    const int top = heights[rising.back()];
                    rising.pop_back();
                    // The popped bar reaches left to just behind the next lower one still waiting,
                    // and right to the column before this one. With heights 2, 3, 3, the extra
                    // column pops the last bar with left = 1 and width = 2, an area of 6.
                    const int left = rising.empty() ? 0 : rising.back() + 1;
                    const int width = column - left;
                    if (top >= LEAST_SOLID_SIDE && width >= LEAST_SOLID_SIDE && top * width > bestArea) {
                        bestArea = top * width;
                        best = {left, row + 1 - top, column, row + 1};
                    }
                }
                rising.push_back(column);
            }
        }
        // The largest one left is too small, so all others are as well.
        if (bestArea < LEAST_SOLID_AREA) {
            break;
        }
        found.push_back(best);
        // Clearing the cells keeps later rectangles from overlapping this one and lets the next
        // pass find another.
        for (int row = best.top; row < best.bottom; ++row) {
            std::fill_n(solid.begin() + row * mColumns + best.left, best.right - best.left, false);
        }
    }
    return found;
}

} // namespace tobrik::display
