#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstdint>

namespace tobrik::platform {

class Bitmap;
class GpuContext;

/// The back buffer that the game draws into, and the GPU context that goes with it.
class GpuSurface : public EventDispatcher {
public:
    /// Sent when the first context is ready, and again whenever a lost one has been replaced. All that was made with
    /// the earlier context is then empty.
    static constexpr EventType CONTEXT_CREATED = "contextCreated";

    /// Asks for the context, which arrives between two frames. If the device has none, the game ends with a message.
    virtual void requestContext() = 0;

    /// Null until the first context is ready.
    virtual GpuContext* context() const = 0;

    /// The size in pixels; zero until it has been set.
    virtual int backBufferWidth() const = 0;
    virtual int backBufferHeight() const = 0;
    virtual void configureBackBuffer(int width, int height) = 0;

    /// Begins a frame by filling it with a colour, 0xRRGGBB.
    virtual void clear(std::uint32_t color) = 0;
    virtual void present() = 0;

    /// The draw calls since the last `clear`.
    virtual int numDrawCalls() const = 0;

    /// What has been drawn since the last `clear`, as an opaque picture. Call it before `present`.
    virtual Ref<Bitmap> readBackBuffer() = 0;

    /// Destroys the context and replaces it at once, as a reset of the GPU would.
    virtual void loseContext() = 0;
};

} // namespace tobrik::platform
