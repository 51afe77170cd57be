#include "display/QuadBatch.h"

#include "display/Bounds.h"
#include "display/Image.h"
#include "display/RenderSupport.h"

namespace tobrik::display {

void QuadBatch::addImage(const Image& image) {
    if (!image.texture()) {
        return;
    }
    // Finding the patches takes a moment, which belongs to the loading of a level and not to one of its frames.
    image.texture()->visiblePatches();
    const Transform placement =
        Transform{.a = image.area().width, .d = image.area().height} * image.transformToParent();
    mQuads.push_back({image.texture(), placement, image.colorOffset(), image.alpha()});
}

void QuadBatch::render(RenderSupport& support, double parentAlpha) {
    for (const Quad& quad : mQuads) {
        support.batchVisiblePatches(*quad.texture, quad.placement * support.transform(),
                                    {quad.colorOffset, parentAlpha * alpha() * quad.alpha});
    }
}

void QuadBatch::onDispose() {
    mQuads.clear();
    DisplayObject::onDispose();
}

void QuadBatch::addContentTo(Bounds& bounds, const Transform& transform) const {
    for (const Quad& quad : mQuads) {
        bounds.add((quad.placement * transform).boundsOf({0, 0, 1, 1}));
    }
}

} // namespace tobrik::display
