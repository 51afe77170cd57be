/*
 * Joins the window, input, text and overlay into the one stage that the game talks to, which is
 * also where it gets its GL context. Size and full-screen state are copies of what listeners were
 * last told; `followWindow` brings them up to date and sends the events. Setters for colour,
 * quality and frame rate only store a value, which the next painted frame picks up.
 */
#pragma once

#include "platform/Stage.h"
#include "platform/desktop/FramePacer.h"
#include "platform/gles/GlWindow.h"
#include "platform/gles/GlesOverlayPainter.h"
#include "platform/sdl/SdlKeyboard.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/SdlTypesetter.h"
#include "platform/sdl/SdlWindow.h"

struct SDL_WindowEvent;

namespace tobrik::platform {

/// The stage in an SDL window. Its owner feeds it SDL's events and tells it when a frame is due.
class SdlStage final : public Stage, public GlWindow {
public:
    SdlStage(SdlWindow::Options window, std::string defaultFont);

    SdlWindow& window() { return mWindow; }

    void handle(const SDL_Event& event);

    /// Tells the listeners if the window's size or full-screen state is no longer what they know.
    void followWindow();

    // To be called once for each frame that is due. It sends ENTER_FRAME even when nothing is
    // painted.
    void enterFrame();

    int stageWidth() const override { return mSize.width; }
    int stageHeight() const override { return mSize.height; }
    int frameRate() const override { return mFrameRate; }
    // Zero and negative rates become 1.
    void setFrameRate(int framesPerSecond) override { mFrameRate = std::max(framesPerSecond, 1); }
    std::uint32_t color() const override { return mColor; }
    void setColor(std::uint32_t color) override { mColor = color; }
    void setQuality(Quality quality) override { mQuality = quality; }
    Orientation orientation() const override { return mOrientation; }
    // Only remembered; the window is not turned.
    void setOrientation(Orientation orientation) override { mOrientation = orientation; }
    bool isFullScreen() const override { return mIsFullScreen; }
    void setDisplayState(DisplayState state) override;
    void setInputMode(InputMode mode) override { mPointers.setInputMode(mode); }
    void setMapTouchToMouse(bool map) override { mPointers.setMapTouchToMouse(map); }
    OverlayContainer& overlay() override { return *mOverlay; }
    Typesetter& typesetter() override { return mTypesetter; }
    std::string registerFont(const std::string& path) override { return mTypesetter.registerFont(path); }
    // Null if there is no focus or the field no longer exists. The pointer does not keep the field
    // alive.
    NativeTextField* focus() const override { return mFocus.get(); }
    void setFocus(NativeTextField* field) override;
    void requestSoftKeyboard() override;

    // A window neither scales its content nor has system bars.
    void setScaleMode(ScaleMode) override {}
    void setAlign(Align) override {}
    void enterImmersiveMode() override {}

    std::string createContext() override;
    void* getProcAddress(const char* name) override;
    void swapBuffers() override;

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setActive(bool active);
    bool isSplashDue();
    void show(std::optional<std::uint32_t> background);

    // Stays the first member: the size and full-screen state are read from it during construction,
    // and it must outlive the painter, which is destroyed before it.
    SdlWindow mWindow;
    SdlWindow::Size mSize;
    bool mIsFullScreen;
    DisplayState mRequestedState = DisplayState::NORMAL;
    // Starts as true, so the first FOCUS_GAINED sends no ACTIVATE unless a DEACTIVATE came before.
    bool mIsActive = true;
    int mFrameRate = 60;
    std::uint32_t mColor = 0;
    Quality mQuality = Quality::HIGH;
    Orientation mOrientation = Orientation::DEFAULT;

    // Gets the stage while it is still being built, so its constructor may only keep the
    // reference. The same goes for the pointers.
    SdlKeyboard mKeyboard{*this};
    SdlPointers mPointers{*this, mWindow};
    // Weak, so that having the focus does not keep a discarded field alive.
    Weak<NativeTextField> mFocus;

    SdlTypesetter mTypesetter;
    const Ref<OverlayContainer> mOverlay;
    // Empty until `createContext`; nothing may be shown before that.
    std::optional<GlesOverlayPainter> mPainter;
    FramePacer mSplashPacer;
    // Set by the first `swapBuffers` and never cleared, which ends the splash for good.
    bool mGameHasPresented = false;
};

} // namespace tobrik::platform
