#pragma once

#include "display/QuadBatch.h"

namespace tobrik {

class RenderObject;

/// Gives a particle field a place in the display list's drawing order, and nothing else: the position, scale and alpha
/// of its layer don't reach the field. It disposes the field with itself.
class ParticleRenderHelper final : public display::QuadBatch {
public:
    /// Without a field it draws nothing.
    explicit ParticleRenderHelper(Ref<RenderObject> pr) : mPR(std::move(pr)) {}

    void render(display::RenderSupport& support, double parentAlpha) override;

private:
    void onDispose() override;

    Ref<RenderObject> mPR;
};

} // namespace tobrik
