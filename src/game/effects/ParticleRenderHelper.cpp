/*
 * Brackets the field's own draw with `beginOwnDraw` and `endOwnDraw`; when `beginOwnDraw` returns
 * false, neither the draw nor `endOwnDraw` runs.
 */
#include "game/effects/ParticleRenderHelper.h"

#include "display/RenderSupport.h"
#include "system/gfx/RenderObject.h"

namespace tobrik {

void ParticleRenderHelper::render(display::RenderSupport& support, double) {
    if (mPR && support.beginOwnDraw()) {
        mPR->draw();
        support.endOwnDraw();
    }
}

void ParticleRenderHelper::onDispose() {
    mPR = BaseObject::kill(mPR);
    QuadBatch::onDispose();
}

} // namespace tobrik
