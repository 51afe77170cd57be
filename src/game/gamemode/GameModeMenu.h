#pragma once

#include "system/gamemode/GameMode.h"

namespace tobrik {

/// The time between two levels. It opens the main menu, after trying to log in a player who is not logged in.
class GameModeMenu final : public GameMode {
public:
    void onEnter() override;

private:
    void onLoginFinished();
};

} // namespace tobrik
