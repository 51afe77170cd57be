#pragma once

#include "display/Texture.h"

#include <cstdint>
#include <vector>

namespace tobrik::platform {
class AtfFile;
}

namespace tobrik::display {

/// Finds the few rectangles of a picture that are worth drawing. Scenery is mostly transparent, and a software renderer
/// takes as long over a transparent pixel as over any other. Where a picture is solid, it also finds large rectangles
/// that hide whatever lies behind them.
class Coverage final {
public:
    /// `region` is in texels and lies inside the file's picture; `density` is its texels per unit.
    Coverage(const platform::AtfFile& file, const Rectangle& region, double density);

    Patches patches() const;

    /// Only those that hold all that can be seen, which is quicker to find.
    std::vector<Patch> visiblePatches() const;

private:
    /// A range of cells, without its right and bottom edge.
    struct Cells {
        int left;
        int top;
        int right;
        int bottom;
    };

    using Grid = std::vector<std::uint8_t>; // a flag for each cell

    void markRow(const std::uint32_t* texels, int y);
    bool isEmpty(const Grid& grid, const Cells& cells) const;
    Cells shrunk(const Grid& grid, Cells cells) const;
    double cover(const Grid& grid, Cells cells, std::vector<Cells>& chosen) const;
    std::vector<Cells> solidRectangles(Grid& solid) const;
    Patch patchOf(const Cells& cells) const;
    std::vector<Patch> patchesOf(const std::vector<Cells>& cells) const;

    const int mWidth; // texels
    const int mHeight;
    const int mColumns;
    const int mRows;
    const double mEdgeCost;  // cells
    const double mPatchCost; // square cells
    Grid mVisible;
    Grid mSolid; // every texel that filtering may read for it is opaque
};

} // namespace tobrik::display
