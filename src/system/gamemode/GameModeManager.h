#pragma once

#include "platform/base/Singleton.h"
#include "system/gamemode/GameMode.h"

namespace tobrik {

class GameModeChangeEvent final : public XEvent {
public:
    static constexpr EventType CHANGE_EVENT = "GameModeChangeEvent";

    GameModeChangeEvent(Ref<GameMode> newMode, Ref<GameMode> oldMode)
        : XEvent(CHANGE_EVENT), mNewState(std::move(newMode)), mOldState(std::move(oldMode)) {}

    void setTo(Ref<GameMode> newMode, Ref<GameMode> oldMode) {
        setNewState(std::move(newMode));
        setOldState(std::move(oldMode));
    }
    void setNewState(Ref<GameMode> mode) { mNewState = std::move(mode); }
    void setOldState(Ref<GameMode> mode) { mOldState = std::move(mode); }

    GameMode* getNewMode() const { return mNewState.get(); }
    GameMode* getOldMode() const { return mOldState.get(); }

private:
    Ref<GameMode> mNewState;
    Ref<GameMode> mOldState;
};

/// Holds the current game mode and passes the frame's update on to it.
class GameModeManager final : public XEventDispatcher, public IClockObject {
public:
    /// The first call adds the manager to the frame clock.
    static GameModeManager& getInstance() { return Singleton<GameModeManager>::get(); }

    GameModeManager();

    GameMode* getGameMode() const { return mGameMode.get(); }

    /// Exits the old mode, enters the new one, then sends a `GameModeChangeEvent`.
    void setGameMode(Ref<GameMode> mode);

    void update(double delta) override;

private:
    void onDispose() override;

    Ref<GameMode> mGameMode;
};

} // namespace tobrik
