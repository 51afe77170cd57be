#pragma once

#include "platform/base/Printable.h"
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

    /// Writes a text of one or more lines to the debug output. The text may come from a file or from the server, so
    /// what a terminal would take for its commands is escaped here, on the one way out. Any thread may call it: the
    /// built-in server reports from its own.
    void trace(std::string_view text) { writeTrace(printable(text)); }

    /// The bytes of memory that the program occupies.
    virtual std::size_t memoryInUse() const = 0;

    /// Ends the program in order once the current event has been handled.
    virtual void exit() = 0;

    /// Like `exit`, but tells the player why the game cannot go on, and ends with a failure status.
    virtual void fail(std::string_view message) = 0;

protected:
    /// Writes an escaped text to the debug output, from whichever thread calls `trace`.
    virtual void writeTrace(std::string_view text) = 0;
};

} // namespace tobrik::platform
