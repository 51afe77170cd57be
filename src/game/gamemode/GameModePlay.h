#pragma once

#include "system/gamemode/GameMode.h"

namespace tobrik {

/// The time in a level, over any number of runs: its music, the HUD and the pause button.
class GameModePlay final : public GameMode {
public:
    void onEnter() override;
    void onExit() override;

private:
    void onMenuButton();
};

} // namespace tobrik
