/*
 * Plays the level themes and checks their courses, hazards, sounds and clean-up, some in tests of
 * their own and some in parameterised tests that run for each theme. Starting a level fills its
 * queue, so the layout can be read from the waiting entities before anything is flown. The other
 * tests run real frames, steered by key presses, dashes or the autopilot. Going to the start menu
 * ends a level, which lets one test visit several.
 */
#include "display/Image.h"
#include "game/SoundController.h"
#include "game/TestGame.h"
#include "game/entities/mobs/Fireball.h"
#include "game/entities/mobs/HangingMob.h"
#include "game/entities/mobs/LavaDrop.h"
#include "game/entities/mobs/Spider.h"
#include "game/level/EntityQueue.h"
#include "game/level/LevelFactory.h"
#include "game/level/graveyard/Graveyard.h"
#include "game/level/graveyard/GraveyardObstacles.h"
#include "game/level/grotto/Grotto.h"
#include "game/level/grotto/GrottoObstacles.h"
#include "game/level/jungle/Jungle.h"
#include "game/level/jungle/JungleObstacles.h"
#include "game/level/lava/LavaLevel.h"
#include "game/level/lava/LavaObstacles.h"
#include "game/profile/ProfileManager.h"
#include "platform/base/Numbers.h"
#include "platform/gpu/GpuSurface.h"
#include "support/AllocationCounter.h"
#include "support/play/Autopilot.h"
#include "system/gfx/RenderManager.h"
#include "system/sound/ChannelData.h"
#include "system/sound/SoundManager.h"
#include "system/ui/XDisplayObject.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <ranges>
#include <set>

namespace tobrik::test {
namespace {

struct ThemesTest : testing::Test, TestGame {
    /// The waiting entities of a kind, the nearest first.
    template <class Kind>
    static std::vector<Ref<Kind>> waiting() {
        std::vector<Ref<Kind>> found;
        // The sorted queue has the nearest entity at its end, so it is read backwards.
        for (const Ref<Entity>& entity : Level::getInstance()->getEntityQueue().waiting() | std::views::reverse) {
            if (const auto match = entity.as<Kind>()) {
                found.push_back(match);
            }
        }
        return found;
    }

    // A collision makes an obstacle inactive, so an inactive one among those in view tells of a
    // touch. Those that have left the view are no longer seen, so long flights must ask often.
    static bool hasTouchedAnObstacle() {
        return std::ranges::any_of(Level::getInstance()->getEntities(), [](const Ref<Entity>& entity) {
            return entity.as<Obstacle>() && !entity->isActive();
        });
    }

    static void leave() { game().setState(Game::GAME_STATE_START_MENU); }
};

template <class... Kinds>
bool isA(const Ref<Entity>& entity) {
    // True if the entity is of at least one of the kinds. An instance of this function also serves
    // as a plain function pointer in the table of courses.
    return (static_cast<bool>(entity.as<Kinds>()) || ...);
}

TEST_F(ThemesTest, AThemeKeepsTheConfigurationThatItFirstMet) {
    // The two ranges are no numbers, so just the minimum counts and every gap is 750. The last of
    // 500 rounds then ends at 740 + 500 * 750 = 375740.
    configure("/level/0/obstacles", R"({"min": 750, "minRange": "far", "maxRange": null})");
    configure("/level/0/entities", "7");
    for (int visit = 0; visit < 2; ++visit) {
        startLevel<Grotto>();
        EXPECT_EQ(waiting<Entity>().size(), 500u) << "a gap of just 750 holds nothing";
        EXPECT_EQ(waiting<Stalactite>().back()->getPos().x, 740 + 500 * 750);
        // The second visit must still find gaps of 750, so the theme may not read its settings
        // again.
        configure("/level/0/obstacles/min", "900");
        leave();
    }
}

TEST_F(ThemesTest, ALampHurtsWhereItSwingsAndFacesKeepTheirOpening) {
    const auto lamp = make<GraveyardLamp>(5000);
    startLevel<Graveyard>()->addEntity(lamp);
    for (int moment = 0; moment < 8; ++moment) {
        host.runFor(400);
        const double angle = GraveyardLamp::angleAt(host.milliseconds());
        // The lamp's end hangs 300 from a pivot at the top of the world, so its place follows from
        // the angle at the host's present time. The point 0.4 radians farther, about 120 units
        // aside, must be free.
        EXPECT_TRUE(lamp->checkCollision({5000 - 300 * std::sin(angle), 300 * std::cos(angle)}));
        EXPECT_FALSE(lamp->checkCollision({5000 - 300 * std::sin(angle + 0.4), 300 * std::cos(angle + 0.4)}));
    }
    lamp->onCollision(hero());
    // The lamp takes about 45 of the 100 hit points.
    EXPECT_NEAR(hero().hitPoints(), 55, 1);
    leave();

    const auto jungle = startLevel<Jungle>();
    const auto top = make<JungleFaceTop>(5000);
    const auto bottom = make<JungleFaceBottom>(5000);
    jungle->addEntity(top);
    jungle->addEntity(bottom);
    std::set<double> heights;
    for (int moment = 0; moment < 8; ++moment) {
        host.runFor(400);
        // The two faces move together, so the distance between them stays the same while their
        // heights change.
        EXPECT_NEAR(bottom->getPos().y - top->getPos().y, 1000, 1e-9);
        heights.insert(top->getPos().y);
    }
    // A set drops equal values, so eight entries mean that the faces were elsewhere at each look.
    EXPECT_EQ(heights.size(), 8u);
}

TEST_F(ThemesTest, TheLavaScorchesALowHeroUnlessHeIsSafeOrThereIsAPause) {
    startLevel<LavaLevel>();
    // One short press starts the flight; after that the hero sinks by himself.
    host.input.keyDown(Keyboard::SPACE);
    host.tick();
    host.input.keyUp(Keyboard::SPACE);
    ASSERT_TRUE(host.runUntil([] { return hero().getPos().y > 500; }));
    // The heat begins below this height, so nothing may be lost on the way down.
    EXPECT_EQ(hero().hitPoints(), 100);
    host.runFor(800);
    // The heat takes 50 hit points a second, so 0.8 seconds cost 40.
    EXPECT_NEAR(hero().hitPoints(), 100 - 50 * 0.8, 0.5);

    screens.pressMenuButton();
    host.runFor(800);
    game().resume();
    // The mode starts before another frame has run, so there is no unprotected moment after the
    // pause. The hit points must still be 60 in the end.
    hero().startMode(TobrikMode::MODE_SPEED_DOWN);
    host.runFor(400);
    EXPECT_NEAR(hero().hitPoints(), 100 - 50 * 0.8, 0.5);
}

TEST_F(ThemesTest, AHeroThatTheLavaKillsFallsWithoutAScream) {
    startLevel<LavaLevel>();
    const Ref<display::Texture> scream = Entity::getSpriteTexture("tobrik_scream");
    // The scream is one of the hero's pictures, recognised by its texture. Children of another
    // type are skipped, as the cast gives null for them.
    const auto isScreaming = [&scream] {
        for (int index = 0; index < hero().numChildren(); ++index) {
            const auto* picture = dynamic_cast<const display::Image*>(hero().getChildAt(index));
            if (picture && picture->texture() == scream) {
                return true;
            }
        }
        return false;
    };
    const auto timesPlaying = [](std::string_view sound) {
        return SoundManager::getInstance().getSoundData(sound)->numChannels();
    };
    // Counted before the fall, so that only what the death adds is compared.
    const int fatalHits = timesPlaying("hit");
    const int screams = timesPlaying("hit2");
    hero().setHitPoints(0.5); // less than a frame of heat takes
    host.input.keyDown(Keyboard::SPACE);
    host.tick();
    host.input.keyUp(Keyboard::SPACE);
    ASSERT_TRUE(host.runUntil([] { return hero().isDead(); }));
    EXPECT_FALSE(isScreaming());
    // The fatal hit makes its own sound, and only that one.
    EXPECT_EQ(timesPlaying("hit"), fatalHits + 1);
    EXPECT_EQ(timesPlaying("hit2"), screams);
    // The scream must not appear later in the fall either.
    host.runFor(1000);
    EXPECT_FALSE(isScreaming());
}

TEST_F(ThemesTest, NoRockThatStandsInTheLavaCanBeDivedUnder) {
    startLevel<LavaLevel>();
    for (const auto& rock : waiting<LavaBottom>() | std::views::take(60)) {
        rock->onShow();
        for (const double y : {530, 545, 550}) {
            // Tries 300 neighbouring places around the rock's middle. More than 100 of them must
            // hit, so the rock is still broad at each of these heights.
            const auto hits = [&](int offset) { return rock->checkCollision({rock->getPos().x + offset, y}); };
            ASSERT_GT(std::ranges::count_if(std::views::iota(-150, 150), hits), 100) << "at height " << y;
        }
    }
}

TEST_F(ThemesTest, ALavaDropsStringReachesTheCeilingHoweverLowItSinks) {
    startLevel<LavaLevel>();
    const auto drops = waiting<LavaDrop>();
    std::vector<double> lowerEnds;
    // The nearest and the farthest drop differ most in how low they hang.
    for (const auto& drop : {drops.front(), drops.back()}) {
        drop->onShow();
        const Rectangle string = drop->getChildAt(1)->bounds();
        // The upper end of the string, in the world's coordinates, must be at the ceiling or above
        // it.
        EXPECT_LT(195 + drop->power() + string.y * drop->scaleY(), 0.001);
        lowerEnds.push_back(string.y + string.height);
    }
    // The string is lengthened at its upper end, so its lower end stays in place on the drop.
    EXPECT_NEAR(lowerEnds.front(), lowerEnds.back(), 0.001);
}

TEST_F(ThemesTest, TheLavasWarningsAreInViewAfterATutorialToo) {
    // Set before the level starts, so the level begins with this extra distance already scrolled.
    Game::sExtraScrollPos = 3000;
    const auto level = startLevel<LavaLevel>();
    level->addEntity(make<Fireball>(2000));
    host.tick();
    const display::DisplayObject& ball = *level->getChildAt(0);
    const display::DisplayObject& sign = *level->getChildAt(level->numChildren() - 1);
    // With the level's x added this is a place on the screen, where the 3000 must have cancelled
    // out.
    EXPECT_NEAR(level->x() + ball.x(), 400, 1e-9);
    EXPECT_NEAR(ball.y(), 400, 7);
    EXPECT_NEAR(level->x() + sign.x(), 700, 4);
}

TEST_F(ThemesTest, LevelFollowsLevelAndRunFollowsRunLeavingNothingBehind) {
    // Taken before the first level, so a renderer left behind by any visit shows as a difference.
    const int renderers = RenderManager::getInstance().getNumChildren();
    // Theme 2 comes twice, to see that a theme can be entered again.
    for (const int id : {0, 1, 2, 3, 2}) {
        SCOPED_TRACE(id);
        game().createLevel(createTheme(id))->dispose(); // before it has loaded
        start(createTheme(id));
        // Weak references do not keep the level or its sound alive, so they can show later that
        // both are gone.
        const Weak<Level> level = Level::getInstance();
        const Weak<ChannelData> atmosphere = SoundController::sAtmoSoundChannel;
        EXPECT_EQ(atmosphere && atmosphere->isValid(), id != Jungle::ID);

        // Ordered by address, since the entities themselves are just identities here. The map's
        // references keep them alive.
        std::map<Ref<Entity>, double, decltype([](auto& a, auto& b) { return a.get() < b.get(); })> places;
        for (const auto& entity : waiting<Entity>()) {
            // An entity that is shown again stands at a whole number, so the fraction is dropped
            // here too.
            places[entity] = toInt(entity->getPos().x);
        }
        for (int run = 0; run < 2; ++run) {
            // Dashing all the way kills some mobs and uses up the obstacles.
            while (Game::sGamePos < 5000 && !hero().isDead()) {
                ProfileManager::getInstance().setResource("tomato", 1);
                hero().startMode(TobrikMode::MODE_SPEED);
                host.tick(48);
            }
            // Starting the next run must put back what the dash has killed or used up. The count
            // below fails if anything is lost or queued twice.
            game().setState(Game::GAME_STATE_START_PLAY);
        }
        ASSERT_EQ(waiting<Entity>().size(), places.size());
        // The nearest entities are those that the two runs can have reached.
        for (const auto& entity : waiting<Entity>() | std::views::take(20)) {
            entity->onShow();
            EXPECT_TRUE(entity->isActive() && entity->visible() && entity->rotation() == 0);
            EXPECT_EQ(entity->getPos().x, places.at(entity));
        }

        // The map still holds entities of this level, so it has to let go before the check that
        // nothing is left.
        places.clear();
        leave();
        EXPECT_FALSE(level);
        EXPECT_FALSE(atmosphere && atmosphere->isValid());
        // The hero is shared by all levels and must survive the end of one.
        EXPECT_TRUE(hero().isValid());
        EXPECT_EQ(RenderManager::getInstance().getNumChildren(), renderers);
    }
}

struct EachThemeTest : ThemesTest, testing::WithParamInterface<int> {
    // The theme's number is the test's parameter, and the level already runs when the body begins.
    EachThemeTest() { start(createTheme(GetParam())); }
};

// The range excludes its upper end. The same number picks a row in the table of courses, so a
// further theme needs a row there.
INSTANTIATE_TEST_SUITE_P(Level, EachThemeTest, testing::Range(0, LEVEL_COUNT));

TEST_P(EachThemeTest, TheFirstCourseIsTheSameAtEveryLaunch) {
    using Kind = bool (*)(const Ref<Entity>&);
    // Not a number is unequal even to itself, so it has to be asked for with isnan.
    constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Kind isEnd;    // stands at the end of every round
        Kind isMiddle; // stands in the middle of a wide gap
        Kind isChosen; // an end whose kind the course draws, if any
        double firstEnd;
        double secondGap;
        double firstMiddle;
        int middles;
        int lastWideRound; // the later gaps are too narrow for an obstacle in the middle
        int chosen;
        int hangingMobs;
        double firstHangingMob; // NONE where the course does not place it
        double firstPower;
    } courses[] = {
        {isA<Stalactite>, isA<Stalagmite>, nullptr, 2461.24, 1548.16, 1600.62, 145, 247, 0, 127, 1954, 151.954},
        {isA<GraveyardTop, GraveyardLamp>, isA<GraveyardBottom>, isA<GraveyardTop>, 2461.24, 1548.16, 1600.62, 151, 235,
         152, 117, 3302, 153.302},
        {isA<LavaTop, LavaBottom>, nullptr, nullptr, 2460.24, 1756.02, NONE, 0, 0, 0, 68, 7053, 157.053},
        {isA<JungleTop, JungleFaceTop>, isA<JungleBottom>, nullptr, 3322.36, 2638.03, 2031.18, 215, 303, 0, 190, NONE,
         0},
    };
    const auto& course = courses[GetParam()];
    // A missing kind gives an empty list, which matches the count of 0 in its row.
    const auto placesOf = [](Kind kind) {
        std::vector<double> places;
        for (const Ref<Entity>& entity : waiting<Entity>()) {
            if (kind && kind(entity)) {
                places.push_back(entity->getPos().x);
            }
        }
        return places;
    };

    const std::vector<double> ends = placesOf(course.isEnd);
    // Every round has exactly one end, so the index of an end is also the number of its round,
    // counted from 0.
    ASSERT_EQ(ends.size(), 500u);
    EXPECT_NEAR(ends[0], course.firstEnd, 0.01);
    EXPECT_NEAR(ends[1] - ends[0], course.secondGap, 0.01);
    EXPECT_EQ(placesOf(course.isChosen).size(), course.chosen);

    const std::vector<double> middles = placesOf(course.isMiddle);
    ASSERT_EQ(middles.size(), course.middles);
    if (!middles.empty()) {
        EXPECT_NEAR(middles.front(), course.firstMiddle, 0.01);
        // The last middle piece stands within the last wide round. With 247 that is between ends
        // 246 and 247.
        EXPECT_LT(middles.back(), ends[course.lastWideRound]);
        EXPECT_GT(middles.back(), ends[course.lastWideRound - 1]);
    }

    const auto hanging = waiting<HangingMob>();
    ASSERT_EQ(hanging.size(), course.hangingMobs);
    if (!std::isnan(course.firstHangingMob)) {
        EXPECT_EQ(hanging.front()->getPos().x, course.firstHangingMob);
        // The power grows along the course by one for every 1000 units: 150 + 1954 / 1000 =
        // 151.954.
        EXPECT_DOUBLE_EQ(hanging.front()->power(), course.firstPower);
    }
}

TEST_P(EachThemeTest, AGoodPlayerFliesFarWithoutTouchingAnObstacle) {
    RenderManager::getInstance().enable(false);
    Autopilot autopilot(host);
    // The 120 legs are short, so an obstacle that was touched is still in view when it is looked
    // for.
    for (double distance = 250; distance <= 30'000; distance += 250) {
        ASSERT_TRUE(autopilot.flyTo(distance)) << "died at " << Game::sGamePos;
        ASSERT_FALSE(hasTouchedAnObstacle()) << "before " << distance;
    }
}

TEST_P(EachThemeTest, AHeroWhoOnlyHoversDies) {
    RenderManager::getInstance().enable(false);
    // No key is pressed. If he survives the whole 60 seconds, runUntil gives up and returns false.
    EXPECT_TRUE(host.runUntil([] { return hero().isDead(); }, 60'000));
}

TEST_P(EachThemeTest, ASteadyFrameAllocatesNothingAndTakesFewDrawCalls) {
    Level& level = *Level::getInstance();
    Autopilot autopilot(host);
    RenderManager::getInstance().enable(false);
    ASSERT_TRUE(autopilot.flyTo(5000));
    RenderManager::getInstance().enable(true);
    ASSERT_TRUE(autopilot.flyTo(5100)); // the driver compiles what it needs

    int steadyFrames = 0;
    bool wasQuiet = false;
    // The second condition ends the loop if the hero stops, as the distance would then never reach
    // 7500.
    while (Game::sGamePos < 7500 && Game::isMoving()) {
        autopilot.steer();
        // Steering, pending work and the copy of the shown entities may allocate, so they all come
        // before the counter is made.
        host.settle();
        const std::vector<Ref<Entity>> shown(level.getEntities().begin(), level.getEntities().end());
        const int texts = level.getXLayer()->getNumChildren();
        const AllocationCounter allocations;
        host.tick();
        // Read at once, before the checks below can add allocations of their own.
        const std::size_t count = allocations.count();

        const auto wasShown = [&](const Ref<Entity>& entity) { return std::ranges::count(shown, entity) > 0; };
        // A frame is quiet if no entity has come into view and the number of texts has not
        // changed.
        const bool isQuiet =
            std::ranges::all_of(level.getEntities(), wasShown) && level.getXLayer()->getNumChildren() == texts;
        // A new text is first drawn, and a new sound opened, a frame later.
        if (std::exchange(wasQuiet, isQuiet) && isQuiet) {
            // Both this frame and the one before were quiet; the exchange also stores this frame's
            // answer for the next round.
            ++steadyFrames;
            EXPECT_EQ(count, 0u) << "at " << Game::sGamePos;
        }
        // Unlike the allocations, the draw calls are limited in busy frames too.
        ASSERT_LE(host.gpuSurface().numDrawCalls(), 60);
    }
    // Without a minimum the test would pass even if hardly any frame had been steady enough to
    // check.
    EXPECT_GT(steadyFrames, 400);
}

} // namespace
} // namespace tobrik::test
