#pragma once

#include "platform/base/Rectangle.h"
#include "platform/sdl/SdlSubsystem.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace tobrik::platform {

/// The game's window with its OpenGL ES context. Nothing is asked of the display until `open` is called.
class SdlWindow final {
public:
    struct Size {
        int width;
        int height;

        bool operator==(const Size&) const = default;
    };

    struct Options {
        Size size;
        bool fullScreen;
        bool offscreen;
        std::string iconPath;
    };

    explicit SdlWindow(Options options);
    ~SdlWindow();

    /// These two return the reason if they fail, else the empty text. An open window stays as it is.
    std::string open();
    std::string createContext();

    bool isOpen() const { return mHandle != nullptr; }
    bool hasContext() const { return mContext != nullptr; }
    bool hasFocus() const;

    /// Only for an open window.
    bool isOffscreen() const;

    /// Never zero.
    Size pixelSize() const;
    void resize(Size size);

    /// Stage pixels for each unit of SDL's window coordinates; more than one on a dense display.
    Point pixelRatio() const;

    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);

    /// Shows the frame. It waits for the display only if that cannot hold the game below its frame rate.
    void swap(int frameRate);

private:
    using Handle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    Handle createHandle() const;
    void setIcon();

    Options mOptions;
    std::optional<SdlSubsystem> mVideo;
    Handle mHandle;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::optional<bool> mWaitsForDisplay;
};

} // namespace tobrik::platform
