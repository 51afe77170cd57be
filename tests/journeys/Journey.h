#pragma once

#include "screens/ScreenFixture.h"

namespace tobrik::test {

/// A player with the whole game on his own computer, built-in server and all. He may look at anything, but changes
/// nothing except by input: of the screens' fixture he does without `give`, `registerAs` and `crash`.
class Journey : public ScreenFixture {
protected:
    /// Bonus codes that the built-in server knows.
    static constexpr const char* TOMATO_CODE = "HARVEST";
    static constexpr const char* EMERALD_CODE = "JEWELS";
    static constexpr int CODE_TOMATOES = 330;
    static constexpr int CODE_EMERALDS = 50;

    Journey();
    ~Journey() override;

    /// Every start is on the same user folder.
    void startGame(LaunchOptions options = {});

    /// Leaves the main menu by the Back key, and starts the game again.
    void restartGame(const LaunchOptions& options = {});

    void fillIn(std::string_view field, const std::string& text);

    /// Moves the focus there with the arrow keys, and presses Enter.
    void select(std::string_view path);

    /// From the main menu, and back to it.
    void redeem(const std::string& code);

    /// Waits out the loading screen.
    void awaitRun(int level);

    void passTutorialByTouch();
    void passTutorialByKeys();

    /// Steers well over this many more units.
    void fly(double distance);

    /// Steers well until a tomato has been picked.
    void pickTomato();

    /// Lets go of the controls until the game is over.
    void drift();

    static int tomatoes();
    static int emeralds();

private:
    void awaitTutorialStep(int step);
    void awaitEndOfTutorial();

    TemporaryFolder mUserFolder;
};

} // namespace tobrik::test
