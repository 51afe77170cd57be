/*
 * Checks what collecting a power-up does to the hero and to the profile, and how power-ups move
 * with and without the magnet. The level is a member of the fixture, so it already runs when a
 * test body begins. A collected item changes the profile's counts, and the tests settle the host
 * before they compare these with what the server holds.
 */
#include "game/TestGame.h"
#include "game/entities/powerups/Bulbfly.h"
#include "game/entities/powerups/MTXItem.h"
#include "game/entities/powerups/Tomato.h"
#include "game/profile/ProfileManager.h"

#include <gtest/gtest.h>

namespace tobrik::test {
namespace {

struct PowerUpsTest : testing::Test, TestGame {
    static ProfileManager& profile() { return ProfileManager::getInstance(); }

    template <class Kind>
    Ref<Kind> show(double x, double y) {
        const auto powerUp = make<Kind>(x, y);
        level->addEntity(powerUp);
        return powerUp;
    }

    template <class Kind>
    void collect() {
        // This is where the hero flies, so the touch comes within the next frames.
        const auto powerUp = show<Kind>(Game::sGamePos + 300, 300);
        host.runFor(32);
        host.settle();
        EXPECT_FALSE(powerUp->visible() || powerUp->isActive());
    }

    const Ref<Level> level = startLevel();
};

TEST_F(PowerUpsTest, ATomatoHealsOrElseIsKeptLikeAnEmeraldAndTheServerKnows) {
    const double tomatoes = profile().getResource("tomato");
    const double emeralds = profile().getResource("mtx");
    hero().setHitPoints(50);
    collect<MTXItem>();
    collect<Bulbfly>();
    EXPECT_NEAR(hero().hitPoints(), 50, 0.1);
    EXPECT_EQ(profile().getResource("bulbfly"), 1);

    // A tomato heals 30: 50 becomes 80, and 80 stops at 100 instead of 110. The third finds full
    // health and goes to the profile.
    collect<Tomato>();
    EXPECT_NEAR(hero().hitPoints(), 80, 0.1);
    collect<Tomato>();
    EXPECT_EQ(hero().hitPoints(), 100);
    EXPECT_EQ(profile().getResource("tomato"), tomatoes);
    collect<Tomato>();
    EXPECT_EQ(profile().getResource("tomato"), tomatoes + 1);

    // The local counts are wiped, so the numbers after the update can come from the server alone.
    profile().setResource("tomato", 0);
    profile().setResource("mtx", 0);
    profile().updateResources();
    host.settle();
    EXPECT_EQ(profile().getResource("tomato"), tomatoes + 1);
    EXPECT_EQ(profile().getResource("mtx"), emeralds + 1);
}

TEST_F(PowerUpsTest, OnlyTheMagnetDrawsThemTowardTheHero) {
    const auto tomato = show<Tomato>(2000, 100);
    const auto bulbfly = show<Bulbfly>(2000, 100);
    host.runFor(800);
    EXPECT_EQ(tomato->getPos(), (V3D{2000, 100}));
    // A bulbfly drifts 50 a second by itself, hence 40 in 0.8 seconds.
    EXPECT_NEAR(bulbfly->getPos().x, 2000 + 50 * 0.8, 1);

    profile().setSlot(1, "magnet");
    game().reset();
    const auto ahead = show<Tomato>(2000, 300);
    // Almost straight above the hero and very far away: the pull has no limit of distance, and
    // here it shows in y.
    const auto above = show<MTXItem>(380, -100'000);
    host.runFor(800);
    EXPECT_NEAR(ahead->getPos().x, 2000 - 75 * 0.8, 1);
    EXPECT_NEAR(above->getPos().y, -100'000 + 50 * 0.8, 1);
}

} // namespace
} // namespace tobrik::test
