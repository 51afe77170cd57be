#pragma once

#include "platform/base/Rectangle.h"
#include "platform/base/Singleton.h"
#include "platform/base/StringMap.h"
#include "system/clock/IClockObject.h"
#include "system/events/XEventDispatcher.h"

#include <cstdint>

namespace tobrik {

namespace display {
class Sprite;
class Texture;
class TextureAtlas;
} // namespace display

class Hero;
class KeyEvent;
class Level;

/// The running game: the state machine between menu, play, death and pause, and the frame step that moves the level,
/// the hero and the score. The boot mode creates it once the boot files are loaded.
class Game final : public XEventDispatcher, public IClockObject {
public:
    static constexpr EventType RESET_EVENT = "resetGame";

    enum State {
        GAME_STATE_STARTFLOW,
        GAME_STATE_START_MENU,
        GAME_STATE_START_PLAY, ///< passes on to play at once
        GAME_STATE_PLAY,
        GAME_STATE_DEAD,       ///< the death animation runs
        GAME_STATE_PLAY_AGAIN, ///< the game-over screen is shown
        GAME_STATE_PAUSED,
    };

    // In world units. The view is this high, and at least 4:3 wide: a stage of that shape or wider shows its full
    // height, a narrower one its full width, with bars above and below.
    static constexpr int GAME_VIEW_WIDTH = 512;
    static constexpr int GAME_VIEW_HEIGHT = 512;
    static constexpr int GAME_WIDTH = 600;
    static constexpr int GAME_HEIGHT = 600;

    static constexpr double X_SCALE = 3;              ///< UI units per world unit
    static constexpr double NARROWEST_VIEW = 4.0 / 3; ///< width to height

    // In units per second. They are read when the game is created, so the server's configuration cannot change them.
    static inline double MIN_GAME_SPEED = 0;
    static inline double MAX_GAME_SPEED = 0;

    static inline double sScale = 1;          ///< pixels per world unit
    static inline Rectangle sViewPort = {};   ///< where the world is drawn, in stage pixels
    static inline double sGamePos = 0;        ///< the distance flown in this run
    static inline double sExtraScrollPos = 0; ///< the distance scrolled during the tutorial; never reset
    static inline double sScore = 0;
    static inline bool sPaused = false;

    static Game& getInstance() { return Singleton<Game>::get(); }
    static Hero& tobrik() { return getInstance().getTobrik(); }

    /// Whether the course scrolls, the score grows and power-ups appear.
    static bool isMoving();

    Game();
    void onCreated();

    /// Whether mobs and effects animate, which they also do behind a dead hero.
    bool isGameRunning() const;

    State getState() const { return mState; }

    /// Without a level, no run starts or goes on.
    void setState(State state);

    /// Ends a pause: play, the death animation or the game-over screen goes on, whichever was interrupted.
    void resume();

    Hero& getTobrik() const { return *mTobrik; }
    int getFinalScore() const { return mFinalScore; }

    const Ref<display::Sprite>& getContainer() const { return mContainer; }

    /// Puts the level into the world, which owns it from here on.
    Ref<Level> createLevel(const Ref<Level>& level);

    void addAtlas(std::string_view name, Ref<display::TextureAtlas> atlas);

    /// Null if no registered atlas has a picture of that name.
    Ref<display::Texture> getSpriteTexture(std::string_view name) const;

    /// The base speed, which is capped, plus the extra speed of the dashes, which is not.
    double getGameSpeed() const { return mGameSpeed + mExtraSpeed; }
    void setGameSpeed(double value);
    void addGameSpeed(double value) { setGameSpeed(mGameSpeed + value); }
    double getExtraSpeed() const { return mExtraSpeed; }
    void setExtraSpeed(double value) { mExtraSpeed = value; }

    void reset();
    void update(double delta) override;

private:
    void enterMenu();
    void startRun();
    void enterPlay();
    void enterDeath();
    void enterPause(State interrupted);
    void leavePause();

    double playedTime(double delta);
    void updateScore();

    void onAddedToStage();
    void onResize();
    void onKeyDown(KeyEvent& event);
    void onActivate();
    void onDeactivate();
    void onDispose() override;

    double mGameSpeed = 300;
    std::uint32_t mFrames = 0;
    int mFinalScore = 0;
    State mState = GAME_STATE_STARTFLOW;
    State mInterruptedState = GAME_STATE_PLAY;
    int mStaleDeltas = 0;
    bool mInBackground = false;
    double mExtraSpeed = 0;
    Ref<Hero> mTobrik;
    StringMap<Ref<display::TextureAtlas>> mAtlases;
    Ref<display::Sprite> mContainer;
};

} // namespace tobrik
