#pragma once

#include "platform/sdl/SdlSubsystem.h"

#include <chrono>

namespace tobrik::platform {

class Application;
class SdlStage;

/// SDL's queue of events: what the main loop sleeps on. SIGINT and SIGTERM arrive through it like a closed window.
class SdlEventQueue final {
public:
    SdlEventQueue();

    void deliver(SdlStage& stage, Application& application);

    /// Sleeps until then, or until there is an event.
    void waitUntil(std::chrono::steady_clock::time_point deadline);

    /// Ends the wait. Any thread may call it.
    void wake();

private:
    SdlSubsystem mEvents;
};

} // namespace tobrik::platform
