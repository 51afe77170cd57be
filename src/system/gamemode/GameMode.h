#pragma once

#include "system/clock/IClockObject.h"
#include "system/gamestate/GameState.h"

namespace tobrik {

/// A phase of the application, such as booting or playing. The `GameModeManager` keeps exactly one current.
class GameMode : public GameState, public IClockObject {
public:
    virtual void onEnter() {}
    virtual void onExit() {}
    void update(double) override {}
};

} // namespace tobrik
