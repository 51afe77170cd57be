#pragma once

#include "display/RenderSupport.h"
#include "platform/base/IDisposable.h"

#include <optional>

namespace tobrik::platform {
class Stage;
}

namespace tobrik::display {

class DisplayObject;
class Sprite;

/// Owns a display list and draws it into a GPU surface that others clear and present. A unit of the root's coordinates
/// is a pixel, counted from the top left corner of the viewport. The display list takes no input, and it always
/// recovers from a lost context by itself.
class Host : public IDisposable {
public:
    using RootFactory = Ref<DisplayObject> (*)();

    /// The host that was made last, unless `makeCurrent` has chosen another; null if there is none.
    static Host* current() { return sCurrent.get(); }

    /// The root is made and put on the stage later, between two frames. The viewport is by default the whole stage, and
    /// the surface the platform's.
    Host(RootFactory createRoot, const platform::Stage& stage, std::optional<Rectangle> viewPort = {},
         platform::GpuSurface* gpuSurface = nullptr);

    void makeCurrent() { sCurrent = this; }

    /// Null until it has been made.
    DisplayObject* root() const;

    const Rectangle& viewPort() const { return mViewPort; }
    void setViewPort(const Rectangle& viewPort) { mViewPort = viewPort; }

    /// Whether the game is in the foreground. A stopped host still draws: a window without the focus is still seen.
    bool isStarted() const { return mStarted; }
    void start() { mStarted = true; }
    void stop() { mStarted = false; }

    void nextFrame();

protected:
    void onDispose() override;

private:
    void addRoot();

    static inline Weak<Host> sCurrent;

    const RootFactory mCreateRoot;
    Weak<platform::GpuSurface> mGpuSurface;
    Rectangle mViewPort;
    Ref<Sprite> mStage;
    RenderSupport mSupport;
    bool mStarted = false;
};

} // namespace tobrik::display
