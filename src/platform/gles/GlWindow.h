#pragma once

#include <string>

namespace tobrik::platform {

/// What the OpenGL ES backend needs of the window that it draws into.
class GlWindow {
public:
    virtual ~GlWindow() = default;

    /// Creates a context, in place of an earlier one, and makes it current. It reports resets if the driver can.
    /// Returns the reason if there is none to be had, else the empty text.
    virtual std::string createContext() = 0;

    virtual void* getProcAddress(const char* name) = 0;

    /// Draws the stage's own pictures over the frame and shows it.
    virtual void swapBuffers() = 0;
};

} // namespace tobrik::platform
