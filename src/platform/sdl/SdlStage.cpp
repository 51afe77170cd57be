/*
 * Passes SDL's events to the keyboard, the focused field or the pointers, reports changes of the
 * window, and paints the overlay. Before the game's first `swapBuffers`, `enterFrame` paints the
 * overlay on the stage colour at a low rate; afterwards each `swapBuffers` paints it without a
 * background. Both ways end in `show`, which needs the painter that `createContext` makes.
 */
#include "platform/sdl/SdlStage.h"

#include "platform/base/Numbers.h"
#include "platform/overlay/NativeTextField.h"
#include "platform/overlay/OverlayContainer.h"

#include <SDL.h>

namespace tobrik::platform {

SdlStage::SdlStage(SdlWindow::Options window, std::string defaultFont)
    : mWindow(std::move(window)),
      mSize(mWindow.pixelSize()),
      mIsFullScreen(mWindow.isFullScreen()),
      mTypesetter(std::move(defaultFont)),
      mOverlay(make<OverlayContainer>()) {}

void SdlStage::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: mKeyboard.handle(event.key); break;
    case SDL_TEXTINPUT:
        // Text that arrives after the field has gone is dropped.
        if (const auto field = mFocus.lock()) {
            field->insert(event.text.text);
        }
        break;
    default: mPointers.handle(event); break;
    }
}

void SdlStage::followWindow() {
    // The new size is stored before the event, so listeners already read it from the stage. A
    // second call without a change sends nothing.
    if (const SdlWindow::Size size = mWindow.pixelSize(); size != mSize) {
        mSize = size;
        dispatchEvent(Event(RESIZE));
    }
    if (mWindow.isFullScreen() != mIsFullScreen) {
        mIsFullScreen = !mIsFullScreen;
        dispatchEvent(FullScreenEvent(FULL_SCREEN, mIsFullScreen));
        // Acceptance is reported only once the window really is full screen, not when it was asked
        // for.
        if (mIsFullScreen && mRequestedState == DisplayState::FULL_SCREEN_INTERACTIVE) {
            dispatchEvent(FullScreenEvent(FULL_SCREEN_INTERACTIVE_ACCEPTED, true));
        }
    }
}

void SdlStage::enterFrame() {
    dispatchEvent(Event(ENTER_FRAME));
    // Once the game draws, a frame that it skips leaves its last picture standing.
    if (mGameHasPresented) {
        return;
    }
    // Without anything in the overlay there is no splash to show, so the context is left for the
    // game to create.
    if (!mWindow.hasContext() && mOverlay->numChildren() > 0) {
        createContext();
    }
    if (mWindow.hasContext() && isSplashDue()) {
        show(mColor);
    }
}

void SdlStage::setDisplayState(DisplayState state) {
    // `isFullScreen` does not change here but in `followWindow`, once the window has followed the
    // request.
    mRequestedState = state;
    mWindow.setFullScreen(state != DisplayState::NORMAL);
}

void SdlStage::setFocus(NativeTextField* field) {
    // Holds the old field until its FOCUS_OUT at the end. By then `mFocus` has its new value, so a
    // listener may set the focus again.
    const Ref<NativeTextField> old = mFocus.lock();
    if (old == field) {
        return;
    }
    mFocus = field;
    if (field) {
        // The characters of a real keyboard come the same way as those of a soft one.
        requestSoftKeyboard();
    } else if (mWindow.isOpen()) {
        SDL_StopTextInput();
    }
    if (old) {
        old->dispatchEvent(Event(NativeTextField::FOCUS_OUT));
    }
}

void SdlStage::requestSoftKeyboard() {
    if (!mFocus || !mWindow.isOpen()) {
        return;
    }
    const Rectangle bounds = mFocus->stageBounds();
    // Stage bounds are in pixels and SDL wants window units: with a ratio of 2, x = 300 becomes
    // 150.
    const Point ratio = mWindow.pixelRatio();
    const SDL_Rect keepClear{toInt(bounds.x / ratio.x), toInt(bounds.y / ratio.y), toInt(bounds.width / ratio.x),
                             toInt(bounds.height / ratio.y)};
    SDL_SetTextInputRect(&keepClear);
    SDL_StartTextInput();
}

std::string SdlStage::createContext() {
    // Replaces the painter of any earlier context.
    mPainter.emplace();
    return mWindow.createContext();
}

void* SdlStage::getProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void SdlStage::swapBuffers() {
    mGameHasPresented = true;
    show(std::nullopt);
}

void SdlStage::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
    // A window can be restored without getting the focus; it then stays inactive until
    // FOCUS_GAINED.
    case SDL_WINDOWEVENT_RESTORED: setActive(mIsActive || mWindow.hasFocus()); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: followWindow(); break;
    default: break;
    }
}

void SdlStage::setActive(bool active) {
    // Minimising may bring both MINIMIZED and FOCUS_LOST; only the first sends DEACTIVATE.
    if (std::exchange(mIsActive, active) == active) {
        return;
    }
    if (!active) {
        // The releases go to whichever window has the focus by then.
        mKeyboard.releaseAll();
        mPointers.releaseAll();
    }
    // Comes after the releases, so no key or button is still held for listeners when they hear
    // DEACTIVATE.
    dispatchEvent(Event(active ? ACTIVATE : DEACTIVATE));
}

// Until the game draws, the window shows a still picture, and painting it at every frame would hold up the loading.
bool SdlStage::isSplashDue() {
    constexpr int SPLASH_RATE = 4; // frames per second
    // An offscreen window paints at every frame and never asks the pacer; otherwise a splash is
    // due about every 250 ms.
    return mWindow.isOffscreen() || mSplashPacer.beginFrame(FramePacer::Clock::now(), SPLASH_RATE);
}

void SdlStage::show(std::optional<std::uint32_t> background) {
    mPainter->paint(*mOverlay, {mSize.width, mSize.height, mQuality != Quality::LOW, background});
    mWindow.swap(mFrameRate);
}

} // namespace tobrik::platform
