#pragma once

#include "display/Texture.h"

#include <cstdint>
#include <vector>

namespace tobrik::platform {
class AtfFile;
}

namespace tobrik::display {

/// Finds the few rectangles of a picture that are worth drawing. Scenery is mostly transparent, and a software renderer
/// takes as long over a transparent pixel as over any other.
class Coverage final {
public:
    /// `region` is in texels and lies inside the file's picture; `density` is its texels per unit.
    Coverage(const platform::AtfFile& file, const Rectangle& region, double density);

    std::vector<Patch> patches() const;

private:
    /// A range of cells, without its right and bottom edge.
    struct Cells {
        int left;
        int top;
        int right;
        int bottom;
    };

    void markRow(const std::uint32_t* texels, int y);
    bool isEmpty(const Cells& cells) const;
    Cells shrunk(Cells cells) const;
    double cover(Cells cells, std::vector<Cells>& chosen) const;

    const int mWidth; // texels
    const int mHeight;
    const int mColumns;
    const int mRows;
    const double mEdgeCost; // cells
    std::vector<std::uint8_t> mVisible;
};

} // namespace tobrik::display
