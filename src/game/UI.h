#pragma once

#include "display/Sprite.h"
#include "system/gfx/BaseDisplayListRenderer.h"

namespace tobrik {

/// The root of the game world's display list.
class UI final : public display::Sprite {
public:
    /// Adds a host to the render list. The callback comes later, when the host has put the root on its stage.
    static void create(const Callback<>& callback);

    /// Null until the host has made it.
    static UI* getInstance() { return sInstance.get(); }

    /// Null before `create`.
    static display::Host* getDisplayListHost() { return sHost.get(); }

    UI();

private:
    void onAddedToStage();

    static inline Weak<UI> sInstance;
    static inline Weak<display::Host> sHost;
    static inline Callback<> sReadyCallback;
};

/// The host that draws the game world.
class UIRenderer final : public BaseDisplayListRenderer {
public:
    explicit UIRenderer(const platform::Stage& stage, std::optional<Rectangle> viewPort = {},
                        platform::GpuSurface* gpuSurface = nullptr);
};

} // namespace tobrik
