#pragma once

#include "app/Main.h"
#include "support/TestHost.h"
#include "support/play/Autopilot.h"

#include <array>
#include <optional>

namespace tobrik::bench {

/// The whole game at 1280×720, with its screens and its built-in server, in the hands of the autopilot. It starts in
/// the main menu, and throws if the game does not get to where it is sent.
class PlayedGame final {
public:
    static constexpr std::array LEVEL_NAMES{"level 1", "level 2", "level 3", "level 4"};
    static constexpr int NUM_LEVELS = LEVEL_NAMES.size();

    PlayedGame();
    ~PlayedGame();

    test::TestHost& host() { return mHost; }

    /// From the main menu through the loading screen into a run, locked or not, and past the tutorial.
    void startLevel(int level);
    void returnToMenu();

    /// The player's part of a frame; call it before each tick of a run. A hero who has crashed flies on.
    void steer();

    /// One frame, to its last pixel.
    void tick();

    /// While this is off, a tick does everything but draw.
    static void setDrawing(bool on);

private:
    template <class Screen>
    void awaitScreen();

    test::TestHost mHost;
    Ref<Main> mMain;
    std::optional<test::Autopilot> mAutopilot;
};

} // namespace tobrik::bench
