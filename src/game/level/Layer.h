#pragma once

#include "display/Sprite.h"

#include <string_view>
#include <variant>
#include <vector>

namespace tobrik {

namespace display {
class Image;
class QuadBatch;
} // namespace display

/// One plane of the parallax. Depth 1 is that of the entities; a deeper layer moves slower, a nearer one faster.
class Layer final : public display::Sprite {
public:
    /// A picture, or a gap in units.
    using Piece = std::variant<Ref<display::Image>, int>;

    explicit Layer(std::string_view name, double depth = 0, double y = 0);

    double depth() const { return mDepth; }

    /// An offset on top of the scrolling, to make the layer drift.
    double xAdd() const { return mXAdd; }
    void setXAdd(double value) { mXAdd = value; }

    display::QuadBatch& getQuadBatch();
    bool hasQuadBatch() const { return mQuadBatch != nullptr; }

    /// Copies the picture as it now stands.
    void addImage(const display::Image& image);

    /// Lays randomly picked pieces end to end, into a strip that repeats without a seam.
    void fillLayer(const std::vector<Piece>& pieces);

    void update(double delta);

private:
    /// Returns where the next piece goes.
    double layPiece(const Piece& piece, double x);
    double tiltOffset() const;

    Ref<display::QuadBatch> mQuadBatch;
    double mDepth;
    double mYPos;
    double mXAdd = 0;
    double mTotalLength = 0; // after which the content repeats; 0 if it does not
};

} // namespace tobrik
