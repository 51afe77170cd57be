/*
 * Plays the hero through real input and frame time, then reads his state, the recorded pictures
 * and the level's layer. Each test gets a new game with a started level in which he hovers at a
 * height of 300 until he first rises. Heights grow downward, from the ceiling at 50 to the floor
 * at 550. The expected numbers follow from the game's own configuration, which the last test
 * overwrites with nonsense.
 */
#include "game/TestGame.h"
#include "game/Vignette.h"
#include "game/profile/ProfileManager.h"
#include "system/ui/XImage.h"
#include "system/ui/XText.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

struct HeroTest : testing::Test, TestGame {
    static double tomatoes() { return profile().getResource("tomato"); }
    static ProfileManager& profile() { return ProfileManager::getInstance(); }

    // Moves to the starting point first, then presses, drags and releases there within one frame.
    void swipe(Point by) {
        const Point from{600, 300};
        host.input.mouseMove(from);
        host.input.mouseDown(from);
        host.input.mouseMove({from.x + by.x, from.y + by.y});
        host.input.mouseUp({from.x + by.x, from.y + by.y});
    }

    // Begins another run on the same level, which is when items and configuration are taken up
    // again.
    static void playAgain() { game().setState(Game::GAME_STATE_START_PLAY); }
    int numTexts() const { return level->getXLayer()->getNumChildren(); }

    // The bases are constructed before this member, so the game is already in its menu when the
    // level starts.
    const Ref<Level> level = startLevel();
};

TEST_F(HeroTest, HoversUntilTheFirstRiseThenFliesBetweenCeilingAndFloor) {
    host.runFor(800);
    EXPECT_EQ(hero().getPos(), (V3D{Game::sGamePos + 300, 300}));

    host.input.mouseDown({600, 300});
    host.runFor(400);
    // Under an acceleration of 1400 he climbs 1400 * 0.4 * 0.4 / 2 = 112 in 0.4 seconds, to about
    // 188. The margin allows for movement in whole frames.
    EXPECT_NEAR(hero().getPos().y, 300 - 1400 * 0.4 * 0.4 / 2, 5);
    host.runFor(800);
    EXPECT_EQ(hero().getPos().y, 50);

    host.input.mouseUp({600, 300});
    host.runFor(800);
    // The fall is gentler: 340 * 0.8 * 0.8 / 2 = 108.8 brings him from the ceiling to about 159.
    EXPECT_NEAR(hero().getPos().y, 50 + 340 * 0.8 * 0.8 / 2, 3);

    host.input.keyDown(Keyboard::ENTER);
    const double turningPoint = hero().getPos().y;
    host.tick();
    EXPECT_LT(hero().getPos().y, turningPoint) << "a touch stops the fall at once";
    host.input.keyUp(Keyboard::ENTER);
    host.runFor(3000);
    EXPECT_EQ(hero().getPos().y, 550);
}

TEST_F(HeroTest, KeysHeldOverFromAMenuNeitherLiftHimNorSpendATomato) {
    const double before = tomatoes();
    screens.pressMenuButton();
    host.input.keyDown(Keyboard::ENTER);
    host.input.keyDown(Keyboard::DOWN);
    game().resume();
    host.runFor(200);
    EXPECT_EQ(hero().getPos().y, 300);
    EXPECT_EQ(tomatoes(), before);

    // Only a fresh press after the release counts, and then at the next frame.
    host.input.keyUp(Keyboard::DOWN);
    host.input.keyDown(Keyboard::DOWN);
    host.tick();
    EXPECT_TRUE(hero().isModeActive(TobrikMode::MODE_SPEED_DOWN));
}

TEST_F(HeroTest, AStraightSwipeOfMoreThanAHundredPixelsBuysItsDash) {
    // One axis must exceed 100 while the other stays below it. So 101, 99 dashes, exactly 100 does
    // not, and 150, 150 has no clear direction. There is no dash to the left.
    const std::pair<Point, std::string_view> swipes[] = {{{101, 99}, TobrikMode::MODE_SPEED},
                                                         {{0, -101}, TobrikMode::MODE_SPEED_UP},
                                                         {{-99, 101}, TobrikMode::MODE_SPEED_DOWN},
                                                         {{100, 0}, ""},
                                                         {{-200, 0}, ""},
                                                         {{150, 150}, ""}};
    for (const auto& [by, mode] : swipes) {
        SCOPED_TRACE(testing::Message() << by.x << ", " << by.y);
        const double before = tomatoes();
        swipe(by);
        // The repeated swipe falls into the dash already running and must not be charged, so the
        // pair costs one tomato.
        swipe(by);
        EXPECT_EQ(hero().isSwooshing(), !mode.empty());
        EXPECT_EQ(hero().isModeActive(mode), !mode.empty());
        EXPECT_EQ(before - tomatoes(), mode.empty() ? 0 : 1);
        // Clears the dash so that the next swipe is judged alone.
        hero().endModes();
    }

    screens.pressMenuButton();
    swipe({200, 0});
    EXPECT_FALSE(hero().isSwooshing());
}

TEST_F(HeroTest, ADashThatCannotBePaidFlashesTheTomatoInstead) {
    profile().setResource("tomato", 0);
    swipe({200, 0});
    EXPECT_FALSE(hero().isSwooshing());
    host.runFor(500);
    // Halfway through the flash the offset is half of full white; by 1020 ms it is gone.
    EXPECT_EQ(screens.tomatoIcon->colorOffset(), 0x808080);
    host.runFor(520);
    EXPECT_EQ(screens.tomatoIcon->colorOffset(), 0);
}

TEST_F(HeroTest, OverlappingDashesAddTheirSpeedAndProtectUntilTheLastEnds) {
    hero().startMode(TobrikMode::MODE_SPEED);
    hero().startMode(TobrikMode::MODE_SPEED_UP);
    // The two dashes add 400 and 150. After 700 ms the 150 is gone, and the remaining dash must
    // still shield him from a huge hit.
    EXPECT_EQ(game().getExtraSpeed(), 550);
    host.runFor(700);
    EXPECT_EQ(hero().getPos().y, 50);
    EXPECT_EQ(game().getExtraSpeed(), 400);
    hero().hit(10'000'000);
    EXPECT_FALSE(hero().isDead());

    // Their time runs on through a pause.
    screens.pressMenuButton();
    // At 1300 ms in all, the second dash has run out as well, although the menu was open
    // meanwhile.
    host.runFor(600);
    game().resume();
    host.tick();
    EXPECT_EQ(game().getExtraSpeed(), 0);
    EXPECT_FALSE(hero().indestructible());
}

TEST_F(HeroTest, OnlyAHitOfMoreThanTenShowsItsNumberAndNoMoreThanHeHad) {
    const auto newestText = [this] { return level->getXLayer()->findText("uiLabel")->text(); };
    hero().hit(10);
    EXPECT_EQ(numTexts(), 0);
    // A negative hit gives points back but stops at the maximum: he ends at 100, not 140.
    hero().hit(-50);
    EXPECT_EQ(hero().hitPoints(), 100);

    hero().hit(58);
    ASSERT_EQ(numTexts(), 1);
    EXPECT_THAT(newestText(), testing::HasSubstr("58"));
    EXPECT_EQ(level->getEntities().size(), 1);
    host.runFor(600);
    EXPECT_TRUE(level->getEntities().empty()) << "the puff is gone";
    host.runFor(1500);
    EXPECT_EQ(numTexts(), 0);

    // Sets the points again after the wait, so that the next number shown is exactly what he had
    // left.
    hero().setHitPoints(42);
    hero().hit(5000);
    EXPECT_THAT(newestText(), testing::HasSubstr("42"));
    EXPECT_EQ(game().getState(), Game::GAME_STATE_DEAD);
}

TEST_F(HeroTest, TheFlashOfAHitFadesBackToTheLevelsTint) {
    // The offset carries the tint in its red byte, so 0.5 becomes 0x80.
    for (const auto& [tint, resting] : {std::pair(0.0, 0U), {0.5, 0x800000U}}) {
        Vignette::getInstance().setTint(tint);
        // A hit of one point is enough for a flash close to full red, whatever the tint.
        hero().hit(1);
        host.tick();
        EXPECT_GT(screens.vignette->colorOffset(), 0xF00000);
        host.runFor(500);
        EXPECT_EQ(screens.vignette->colorOffset(), resting);
    }
}

TEST_F(HeroTest, AContinueKeepsTheRunAndProtectsHimForThreeSeconds) {
    host.runFor(500);
    hero().hit(100);
    // Lets the death play out before the continue, so that a leftover rotation or movement would
    // show.
    host.runFor(4000);
    const double distance = Game::sGamePos;
    hero().resurrect();
    EXPECT_EQ(Game::sGamePos, distance);
    EXPECT_EQ(hero().deathsThisRound(), 1);
    EXPECT_EQ(hero().rotation(), 0);

    // The hit falls 10 ms before the three seconds are over and costs nothing. He also hovers at
    // 300 meanwhile, without input.
    host.runFor(2990);
    hero().hit(50);
    EXPECT_EQ(hero().hitPoints(), 100);
    EXPECT_EQ(hero().getPos().y, 300);
    host.runFor(10);
    hero().hit(50);
    EXPECT_EQ(hero().hitPoints(), 50);
    EXPECT_EQ(hero().alpha(), 1);
}

TEST_F(HeroTest, OwnedAndWornItemsCountFromTheNextRun) {
    const int bare = hero().numChildren();
    for (const char* item : {"hp-0", "hp-1", "absorb-0", "absoluteabsorb-0", "bulb-0", "santa-0", "clownhair-0"}) {
        profile().addItem(item);
    }
    profile().setSlot(0, "santa");
    profile().setSlot(1, "magnet");
    playAgain();
    // The second run must not add the bonuses again: the maximum stays 170 and the bulbflies 3.
    playAgain();
    EXPECT_EQ(hero().hitMaxPoints(), 170);
    EXPECT_EQ(profile().getResource("bulbfly"), 3);
    EXPECT_TRUE(hero().hasMagnet());
    EXPECT_EQ(hero().numChildren(), bare + 2);
    hero().hit(2);
    hero().hit(50);
    // A hit of 50 shrinks by a tenth to 45 and then by 2 to 43, leaving 127. The hit of 2 is
    // absorbed whole and must not heal him.
    EXPECT_DOUBLE_EQ(hero().hitPoints(), 170 - (45 - 2));

    // The two worn pictures are appended after the bare hero's own children, so the magnet is the
    // last of them.
    const display::DisplayObject* magnet = hero().getChildAt(bare + 1);
    hero().startMode(TobrikMode::MODE_SPEED);
    EXPECT_EQ(hero().getChildAt(hero().numChildren() - 1), magnet) << "what he wears stays in front";
}

TEST_F(HeroTest, ANonsensicalConfigurationBreaksNothing) {
    // Mixes wrong types, a negative value and numbers near the limit of a double, whose products
    // can overflow to infinity.
    configure("/hero", R"({"hp": "many", "up": 1e300, "down": [], "reg": -1e300, "absorb": 900})");
    configure("/tobrikModes", R"({"speedtobrik": {"duration": 1e300, "costs": 3, "effects": {"speed": 1e300}}})");
    configure("/shop/santa/0", R"({"slot": 7, "art": {"image": "none"}, "bonus": "hp"})");
    profile().setSlot(0, "santa");
    playAgain();
    for (const auto key : {Keyboard::SPACE, Keyboard::RIGHT, Keyboard::UP}) {
        host.input.keyDown(key);
    }
    host.runFor(1500);
    // An infinite or undefined value in one of the terms makes the whole sum not finite, so a
    // single check covers them together.
    EXPECT_TRUE(std::isfinite(hero().x() + hero().y() + hero().hitPoints() / hero().hitMaxPoints() + Game::sScore));
}

} // namespace
} // namespace tobrik::test
