/*
 * Opens one SDL window, gives it an OpenGL ES context and presents frames in it. `createContext`
 * opens the window itself if need be, while `swap` relies on both being there. Size and
 * full-screen requests are kept in `mOptions`, so those made before opening take effect when
 * `createHandle` reads them. The offscreen driver has no desktop, so resizing, full screen and the
 * icon are handled apart for it.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace tobrik::platform {
namespace {

constexpr const char* TITLE = "Tobrik";
constexpr SdlWindow::Size MIN_SIZE{320, 240};
constexpr int REFRESH_RATE_TOLERANCE = 1; // Hz; a display of 59.94 Hz may call that 59

struct ContextKind {
    int version;
    bool reportsResets;
};

// Tried in this order until the driver grants one. The reset notice is given up before the
// version: a driver with ES 3 but no such notice ends at the second entry.
constexpr std::array<ContextKind, 4> CONTEXT_KINDS{{{3, true}, {3, false}, {2, true}, {2, false}}};

void setHints(bool offscreen) {
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    // The stage does its own conversion between the two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Some desktops would switch their effects off for as long as the game's window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        // The override priority wins even over a driver chosen in the environment, which a plain
        // SDL_SetHint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
}

// Has to run before the window is created, because SDL picks the window's pixel format from these
// attributes. `createContext` later changes only the version and the reset behaviour.
void describePixels() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

} // namespace

SdlWindow::SdlWindow(Options options)
    : mOptions(std::move(options)), mHandle(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext) {}

SdlWindow::~SdlWindow() = default;

std::string SdlWindow::open() {
    if (mHandle) {
        return "";
    }
    // SDL chooses its video driver as the subsystem starts, so the hints have to be in place by
    // then.
    setHints(mOptions.offscreen);
    if (!mVideo.emplace(SDL_INIT_VIDEO).isRunning()) {
        return SDL_GetError();
    }
    // SDL falls back on this driver by itself, and the game would run where nobody can see it.
    if (isOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        return "there is no display";
    }
    // On a desktop SDL starts video with text input already on.
    SDL_StopTextInput();
    describePixels();
    mHandle = createHandle();
    if (!mHandle) {
        return SDL_GetError();
    }
    if (!isOffscreen()) {
        SDL_SetWindowMinimumSize(mHandle.get(), MIN_SIZE.width, MIN_SIZE.height);
        setIcon();
    }
    return "";
}

std::string SdlWindow::createContext() {
    if (std::string error = open(); !error.empty()) {
        return error;
    }
    mContext.reset();
    // The swap interval belongs to the context, so forgetting it makes the next `swap` set it
    // again for the new one.
    mWaitsForDisplay.reset();
    for (const ContextKind& kind : CONTEXT_KINDS) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.version);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION,
                            kind.reportsResets ? SDL_GL_CONTEXT_RESET_LOSE_CONTEXT : 0);
        mContext.reset(SDL_GL_CreateContext(mHandle.get()));
        if (mContext) {
            return "";
        }
    }
    return SDL_GetError();
}

bool SdlWindow::hasFocus() const {
    return mHandle && (SDL_GetWindowFlags(mHandle.get()) & SDL_WINDOW_INPUT_FOCUS);
}

SdlWindow::Size SdlWindow::pixelSize() const {
    Size size = mOptions.size;
    if (mHandle) {
        SDL_GL_GetDrawableSize(mHandle.get(), &size.width, &size.height);
    }
    // Callers may divide by these, so a width or height of 0 is raised to 1.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void SdlWindow::resize(Size size) {
    // Stored first, since `createHandle` takes the new size from here.
    mOptions.size = size;
    if (mHandle && isOffscreen()) {
        // An offscreen surface keeps its first size, so the context moves to a new one.
        Handle resized = createHandle();
        // The context must be current on the new window before the assignment below destroys the
        // old one.
        SDL_GL_MakeCurrent(resized.get(), mContext.get());
        mHandle = std::move(resized);
    } else if (mHandle) {
        SDL_SetWindowSize(mHandle.get(), size.width, size.height);
    }
}

Point SdlWindow::pixelRatio() const {
    const Size pixels = pixelSize();
    Size units = pixels;
    if (mHandle) {
        SDL_GetWindowSize(mHandle.get(), &units.width, &units.height);
    }
    // A drawable 2560 pixels wide in a window of 1280 units gives 2. Without a window both sizes
    // are the same, which gives 1.
    return {static_cast<double>(pixels.width) / std::max(units.width, 1),
            static_cast<double>(pixels.height) / std::max(units.height, 1)};
}

bool SdlWindow::isFullScreen() const {
    // Once open, the window answers for itself rather than the last request.
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit tested here.
    return mHandle && !isOffscreen() ? SDL_GetWindowFlags(mHandle.get()) & SDL_WINDOW_FULLSCREEN : mOptions.fullScreen;
}

void SdlWindow::setFullScreen(bool fullScreen) {
    mOptions.fullScreen = fullScreen;
    if (mHandle && !isOffscreen()) {
        SDL_SetWindowFullscreen(mHandle.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void SdlWindow::swap(int frameRate) {
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(mHandle.get()), &display);
    // For a game at 60 frames, a display that reports 59 Hz is waited for, as 59 + 1 reaches 60,
    // but one of 50 Hz is not. An unknown rate stays 0, so there is no wait either.
    const bool wait = display.refresh_rate + REFRESH_RATE_TOLERANCE >= frameRate;
    // The optional is empty before the first frame, so the interval is set then, and afterwards
    // only when the answer changes.
    if (mWaitsForDisplay != wait) {
        mWaitsForDisplay = wait;
        // A frame that is a little late had better tear than cost a whole refresh, where the driver can do that.
        if (SDL_GL_SetSwapInterval(wait ? -1 : 0) != 0) {
            SDL_GL_SetSwapInterval(wait ? 1 : 0);
        }
    }
    SDL_GL_SwapWindow(mHandle.get());
}

SdlWindow::Handle SdlWindow::createHandle() const {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mOptions.fullScreen && !isOffscreen()) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return {SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mOptions.size.width,
                             mOptions.size.height, flags),
            SDL_DestroyWindow};
}

bool SdlWindow::isOffscreen() const {
    // SDL returns null while video is not running, which a string_view cannot take. So callers
    // check `mHandle` first or have just started video.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

void SdlWindow::setIcon() {
    // An icon that cannot be loaded is skipped without failing `open`. SDL keeps its own copy, so
    // the surface can be freed at once.
    if (SDL_Surface* icon = IMG_Load(mOptions.iconPath.c_str())) {
        SDL_SetWindowIcon(mHandle.get(), icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace tobrik::platform
