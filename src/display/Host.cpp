/*
 * Ties a display list to a GPU surface: the constructor queues the making of the root, and
 * nextFrame then draws the tree below a private stage sprite. Until the queued call runs, that
 * sprite is empty and root() gives null.
 */
#include "display/Host.h"

#include "display/Sprite.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/Worker.h"
#include "platform/gpu/GpuSurface.h"

namespace tobrik::display {
namespace {

class StageSprite final : public Sprite {
public:
    // Ends the climb through the parents that DisplayObject::isOnStage makes.
    bool isOnStage() const override { return true; }
};

Rectangle areaOf(const platform::Stage& stage) {
    return {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

} // namespace

// The stage's size is read once here, so a later resize reaches the viewport only through
// setViewPort.
Host::Host(RootFactory createRoot, const platform::Stage& stage, std::optional<Rectangle> viewPort,
           platform::GpuSurface* gpuSurface)
    : mCreateRoot(createRoot),
      mGpuSurface(gpuSurface ? gpuSurface : &Platform::get().gpuSurface()),
      mViewPort(viewPort.value_or(areaOf(stage))),
      mStage(make<StageSprite>()) {
    makeCurrent();
    Platform::get().worker().callLater({this, &Host::addRoot});
}

DisplayObject* Host::root() const {
    return mStage->numChildren() > 0 ? mStage->getChildAt(0) : nullptr;
}

void Host::nextFrame() {
    if (!mGpuSurface || !mGpuSurface->context()) {
        return;
    }
    // Keeps the host alive until endFrame, even if something called while drawing lets go of it.
    const Ref hold(this);
    mSupport.beginFrame(*mGpuSurface, mViewPort);
    if (mSupport.beginOpaquePass()) {
        // Both walks must meet the same pictures in the same order, since each pass counts depths
        // from zero.
        mStage->render(mSupport, 1);
        mSupport.beginBlendedPass();
    }
    mStage->render(mSupport, 1);
    mSupport.endFrame();
}

void Host::onDispose() {
    mStage->dispose();
    IDisposable::onDispose();
}

void Host::addRoot() {
    mStage->addChild(mCreateRoot());
}

} // namespace tobrik::display
