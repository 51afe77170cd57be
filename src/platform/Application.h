#pragma once

#include "platform/base/StringMap.h"
#include "platform/events/EventDispatcher.h"

#include <string>
#include <string_view>

namespace tobrik::platform {

/// The running program, as the operating system sees it.
class Application : public EventDispatcher {
public:
    /// Sent by whoever means to call `exit`; a listener may prevent it.
    static constexpr EventType EXITING = "exiting";

    enum class IdleMode { NORMAL, KEEP_AWAKE };

    /// The XML document that holds the application's `id` and `versionNumber`.
    virtual std::string_view descriptor() const = 0;
    virtual const StringMap<std::string>& launchParameters() const = 0;

    virtual void setIdleMode(IdleMode mode) = 0;

    /// Whether the program runs inside a web page, which it can leave for another one.
    virtual bool hasHostPage() const = 0;

    /// Opens an http or https address in the browser; anything else is ignored.
    virtual void openLink(std::string_view url) = 0;

    /// Writes one line to the debug output.
    virtual void trace(std::string_view line) = 0;

    /// The bytes of memory that the program occupies.
    virtual std::size_t memoryInUse() const = 0;

    /// Ends the program in order once the current event has been handled.
    virtual void exit() = 0;

    /// Like `exit`, but tells the player why the game cannot go on, and ends with a failure status.
    virtual void fail(std::string_view message) = 0;
};

} // namespace tobrik::platform
