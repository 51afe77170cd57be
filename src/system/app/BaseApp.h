#pragma once

#include "system/clock/IClockObject.h"
#include "system/events/XEventDispatcher.h"

#include <string>

namespace tobrik {

class GameMode;
class GameModeChangeEvent;

namespace platform {
struct FullScreenEvent;
}

/// The shell of the application: it starts the frame clock, draws each frame, follows the full-screen state, and puts
/// rendering and sound to rest while the game is in the background.
class BaseApp : public XEventDispatcher, public IClockObject {
public:
    static constexpr EventType FULLSCREEN_CHANGE = "fullscreenChangeEvent";
    static constexpr EventType FULLSCREEN_CHANGE_ACCEPTED = "fullscreenChangeAcceptedEvent";
    static constexpr EventType ACTIVATE = "appActivate";
    static constexpr EventType DEACTIVATE = "appDeactivate";

    static constexpr int MAX_FPS = 60;
    static constexpr int MIN_FPS = 1; ///< in the background

    BaseApp();

    virtual const std::string& getID() const { return mID; }
    virtual const std::string& getVersion() const { return mVersion; }

    virtual void init();

    virtual bool isFullScreen() const { return mFullScreen; }
    virtual void startFullScreen(bool interactive = true);
    virtual void stopFullScreen();
    virtual void toggleFullScreen();

    void update(double delta) override;

protected:
    /// Starts the clock and the input. Call it once, when the start-up tasks have finished.
    virtual void initSystem();

    virtual void onFullscreen(platform::FullScreenEvent& event);
    virtual void onFullscreenAccepted(platform::FullScreenEvent& event);

    /// Told of every change of the game mode, the leaving first. Either mode may be null.
    virtual void onLeaveGameMode(GameMode*) {}
    virtual void onEnterGameMode(GameMode*) {}
    virtual void onGameModeChanged(GameModeChangeEvent& event);

private:
    void onDeactivate();
    void onActivate();

    std::string mID;
    std::string mVersion;
    bool mFullScreen = false;
};

} // namespace tobrik
