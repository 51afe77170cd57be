#include "display/Coverage.h"

#include "platform/base/Numbers.h"
#include "platform/gpu/AtfFile.h"

#include <algorithm>

namespace tobrik::display {
namespace {

constexpr int CELL_SIDE = 4; // texels

// An alpha of 1 in 255 moves no colour by more than its last bit.
constexpr std::uint32_t FAINTEST_VISIBLE_TEXEL = 2u << 24;

// Pixels are shaded in blocks, along the diagonal twice, so a patch costs as much as one that is wider and higher by
// this.
constexpr double EDGE_COST = 8; // units

int cellsFor(int texels) {
    return (texels + CELL_SIDE - 1) / CELL_SIDE;
}

} // namespace

Coverage::Coverage(const platform::AtfFile& file, const Rectangle& region, double density)
    : mWidth(toInt(region.width)),
      mHeight(toInt(region.height)),
      mColumns(cellsFor(mWidth)),
      mRows(cellsFor(mHeight)),
      mEdgeCost(EDGE_COST * density / CELL_SIDE),
      mVisible(static_cast<std::size_t>(mColumns) * mRows) {
    const int marginX = toInt(region.x) % platform::AtfFile::BLOCK_SIDE;
    const int marginY = toInt(region.y) % platform::AtfFile::BLOCK_SIDE;
    const std::size_t rowLength = marginX + mWidth;
    std::vector<std::uint32_t> texels(rowLength * (marginY + mHeight));
    file.decode(0, {toInt(region.x) - marginX, toInt(region.y) - marginY, marginX + mWidth, marginY + mHeight}, texels);
    for (int y = 0; y < mHeight; ++y) {
        markRow(texels.data() + (marginY + y) * rowLength + marginX, y);
    }
}

std::vector<Patch> Coverage::patches() const {
    std::vector<Cells> chosen;
    cover({0, 0, mColumns, mRows}, chosen);

    const auto fraction = [](int cell, double side) { return std::min(cell * CELL_SIDE / side, 1.0); };
    std::vector<Patch> patches;
    for (const Cells& cells : chosen) {
        patches.push_back({fraction(cells.left, mWidth), fraction(cells.top, mHeight), fraction(cells.right, mWidth),
                           fraction(cells.bottom, mHeight)});
    }
    return patches;
}

// Filtering spreads a texel over its neighbours, so a cell counts if a visible texel lies in it or next to it.
void Coverage::markRow(const std::uint32_t* texels, int y) {
    std::uint8_t* const above = mVisible.data() + std::max(y - 1, 0) / CELL_SIDE * mColumns;
    std::uint8_t* const below = mVisible.data() + std::min(y + 1, mHeight - 1) / CELL_SIDE * mColumns;
    for (int column = 0; column < mColumns; ++column) {
        const int first = std::max(column * CELL_SIDE - 1, 0);
        const int last = std::min((column + 1) * CELL_SIDE + 1, mWidth);
        if (std::any_of(texels + first, texels + last, [](auto texel) { return texel >= FAINTEST_VISIBLE_TEXEL; })) {
            above[column] = below[column] = true;
        }
    }
}

bool Coverage::isEmpty(const Cells& cells) const {
    for (int row = cells.top; row < cells.bottom; ++row) {
        const std::uint8_t* const start = mVisible.data() + row * mColumns;
        if (std::find(start + cells.left, start + cells.right, true) != start + cells.right) {
            return false;
        }
    }
    return true;
}

Coverage::Cells Coverage::shrunk(Cells cells) const {
    auto& [left, top, right, bottom] = cells;
    while (isEmpty({left, top, right, top + 1})) {
        ++top;
    }
    while (isEmpty({left, bottom - 1, right, bottom})) {
        --bottom;
    }
    while (isEmpty({left, top, left + 1, bottom})) {
        ++left;
    }
    while (isEmpty({right - 1, top, right, bottom})) {
        --right;
    }
    return cells;
}

// Covers what is visible with one patch, or each half on its own if that is cheaper, and returns the cost.
double Coverage::cover(Cells cells, std::vector<Cells>& chosen) const {
    if (isEmpty(cells)) {
        return 0;
    }
    cells = shrunk(cells);
    const int width = cells.right - cells.left;
    const int height = cells.bottom - cells.top;
    const double cost = (width + mEdgeCost) * (height + mEdgeCost);

    if (std::max(width, height) > std::max(2 * mEdgeCost, 1.0)) {
        Cells first = cells;
        Cells second = cells;
        if (width > height) {
            first.right = second.left = cells.left + width / 2;
        } else {
            first.bottom = second.top = cells.top + height / 2;
        }
        const std::size_t numChosen = chosen.size();
        const double costOfFirst = cover(first, chosen);
        if (const double costOfHalves = costOfFirst + cover(second, chosen); costOfHalves < cost) {
            return costOfHalves;
        }
        chosen.resize(numChosen);
    }
    chosen.push_back(cells);
    return cost;
}

} // namespace tobrik::display
