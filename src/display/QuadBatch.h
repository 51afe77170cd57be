#pragma once

#include "display/DisplayObject.h"

#include <cstdint>
#include <vector>

namespace tobrik::display {

class Image;
class Texture;

/// Pictures that stand still against each other, such as a strip of scenery. Of each it draws only the patches that are
/// in view and not transparent.
class QuadBatch : public DisplayObject {
public:
    /// Copies the picture as it now stands, with the batch as its parent. The image itself stays free to be moved and
    /// added again.
    void addImage(const Image& image);

    int numQuads() const { return static_cast<int>(mQuads.size()); }

    void render(RenderSupport& support, double parentAlpha) override;

protected:
    void onDispose() override;

private:
    struct Quad {
        Ref<Texture> texture;
        Transform placement; ///< of the unit square
        std::uint32_t colorOffset;
        double alpha;
    };

    void addContentTo(Bounds& bounds, const Transform& transform) const override;

    std::vector<Quad> mQuads;
};

} // namespace tobrik::display
