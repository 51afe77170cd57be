#pragma once

#include "system/basic/BaseObject.h"

namespace tobrik {

/// Takes the player from the main menu, which is gone long before, through the loading screen into a level.
class LevelStarter final : public BaseObject {
public:
    static void start(int levelID);

    explicit LevelStarter(int levelID) : mLevelID(levelID) {}

private:
    void loadLevel();
    void onLevelStart();

    const int mLevelID;
};

} // namespace tobrik
