#pragma once

#include "system/gamemode/GameMode.h"

namespace tobrik {

class BatchLoader;
class Splash;

/// The first mode. Behind the splash it brings up the GPU, the world's display list and the UI, loads what every level
/// and screen needs, and then creates the game.
class GameModeBoot final : public GameMode {
public:
    void onEnter() override;
    void onExit() override;

private:
    // The steps, in order. Each is called back by the one before.
    void onContextReady();
    void onDisplayListReady();
    void onLoadFinished();
    void onRootReady();

    void loadBootFiles();

    Ref<Splash> mSplash;
    Ref<BatchLoader> mBatch;
};

} // namespace tobrik
