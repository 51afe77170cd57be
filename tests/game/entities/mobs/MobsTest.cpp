/*
 * Checks how the mobs treat the hero: damage on a touch, points and a text for a dash, streaks of
 * kills, cut threads and animations. The tests start a level through the TestGame base, put mobs
 * into it, and then either call onCollision by hand or let the host run frames until the hero gets
 * there. Streaks are static counters of the mob classes, so they outlive a single mob and are read
 * directly. Texts are read back from the level's X layer, which needs a running level.
 */
#include "game/TestGame.h"
#include "game/entities/EntityBalance.h"
#include "game/entities/mobs/Banana.h"
#include "game/entities/mobs/FireBird.h"
#include "game/entities/mobs/Ghost.h"
#include "game/entities/mobs/LavaDrop.h"
#include "game/entities/mobs/MobFactory.h"
#include "game/entities/mobs/Monkey.h"
#include "game/entities/mobs/Spider.h"
#include "game/level/graveyard/Graveyard.h"
#include "game/profile/ProfileManager.h"
#include "system/locale/Locale.h"
#include "system/ui/XText.h"

#include <gmock/gmock.h>

#include <set>

namespace tobrik::test {
namespace {

struct MobsTest : testing::Test, TestGame {
    MobsTest() { ProfileManager::getInstance().setResource("tomato", 100); }

    /// Shows an entity this far ahead of the hero.
    template <class Kind, class... Args>
    Ref<Kind> show(double ahead, Args... args) {
        // The place is relative to where the hero is now, so a later call in the same test puts
        // its mob farther along. Further arguments go to the constructor after x.
        const auto entity = make<Kind>(hero().getPos().x + ahead, args...);
        Level::getInstance()->addEntity(entity);
        return entity;
    }

    /// Returns the points that it paid.
    static double dashInto(Entity& mob) {
        // The score before the hit is taken off, so points from earlier kills do not count. The
        // collision is called by hand, so no frame has to pass and the mob's distance does not
        // matter.
        const double before = Game::sScore;
        hero().startMode(TobrikMode::MODE_SPEED);
        mob.onCollision(hero());
        return Game::sScore - before;
    }

    static std::string lastText() {
        const auto& layer = *Level::getInstance()->getXLayer();
        // The newest text is the last child. The layer must not be empty, and the cast to a
        // reference throws if that child is no XText.
        return dynamic_cast<XText&>(*layer.getChildAt(layer.getNumChildren() - 1)).text();
    }

    static int visibleImages(const Entity& entity) {
        int count = 0;
        for (int index = 0; index < entity.numChildren(); ++index) {
            // A bool adds 0 or 1.
            count += entity.getChildAt(index)->visible();
        }
        return count;
    }

    // The mob's place is read again at each check, so this also works for one that moves. The
    // assertion leaves just this helper; the calling test goes on after a failure.
    void flyPast(const Entity& entity, double by) {
        ASSERT_TRUE(host.runUntil([&] { return hero().getPos().x > entity.getPos().x + by; }));
    }
};

TEST_F(MobsTest, EachKindHurtsOnTouchAndPaysForADash) {
    const struct {
        std::string_view type;
        std::string_view text;
        bool dashGoesOn = false;
        bool hurtsInADash = false;
    } kinds[] = {{"badbat", "IDS_BAT_KILLER"},
                 {"spider", "IDS_SPIDER_KILLER"},
                 {"lavadrop", "IDS_LAVADROP_KILLER"},
                 {"monkey", "IDS_MONKEY_KILLER"},
                 {"ghost", "IDS_GHOST_KILLER"},
                 {"firebird", "IDS_FIREBIRD_KILLER"},
                 {.type = "mosquito", .text = "IDS_MOSQUITO_KILLER", .dashGoesOn = true},
                 {.type = "fireball", .text = "IDS_BAT_KILLER", .hurtsInADash = true}};
    // The lavadrop gets a damage of its own that must have no effect: the loop below expects the
    // spider's value for it, so a hit of 99 would fail.
    configure("/entities/lavadrop/damage", "99");
    const auto level = startLevel();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        const double damage = EntityBalance::of(kind.type == "lavadrop" ? "spider" : kind.type).damage;
        // A mere touch must not count toward the streak, so the dash that follows still pays the
        // first step.
        const int points = EntityBalance::of(kind.type).points.at(0);
        const Ref<Entity> mob = createMob(kind.type, 600, 1000);

        hero().setHitPoints(100);
        level->addEntity(mob);
        mob->onCollision(hero());
        EXPECT_EQ(hero().hitPoints(), 100 - damage);
        EXPECT_FALSE(mob->isActive());

        hero().setHitPoints(100);
        // The touch has made the mob inactive. Taking it out and adding it again revives it, so
        // the same object can be hit a second time.
        level->removeEntity(mob);
        level->addEntity(mob);
        // The number of texts before the dash is the index of the first one that the dash adds,
        // even if more follow it.
        const int textsBefore = level->getXLayer()->getNumChildren();
        EXPECT_EQ(dashInto(*mob), points);
        EXPECT_EQ(dynamic_cast<XText&>(*level->getXLayer()->getChildAt(textsBefore)).text(),
                  Locale::translate(kind.text, {points}));
        EXPECT_EQ(hero().isSwooshing(), kind.dashGoesOn);
        EXPECT_EQ(hero().hitPoints(), kind.hurtsInADash ? 100 - damage : 100);
        EXPECT_FALSE(mob->isActive());
        // Some dashes outlast the kill. Without this the next kind's plain touch would happen in a
        // dash.
        hero().endModes();
    }
}

TEST_F(MobsTest, AStreakPaysMoreUntilOneIsMissed) {
    // The first kill pays 10 and the second 20. The third stays at the last step, 20, but gets the
    // other text.
    configure("/entities/spider/points", "[10, 20]");
    // An empty list pays nothing, yet the kill still counts in the monkey's streak, as checked
    // below. A damage that is no number must not stop the level from starting.
    configure("/entities/monkey", R"({"points": [], "damage": "much"})");
    startLevel();
    EXPECT_EQ(dashInto(*show<Spider>(500)), 10);
    EXPECT_EQ(dashInto(*show<Spider>(500)), 20);
    EXPECT_EQ(lastText(), Locale::translate("IDS_SPIDER_KILLER", {20}));
    EXPECT_EQ(dashInto(*show<Spider>(500)), 20);
    EXPECT_EQ(lastText(), Locale::translate("IDS_SPIDER_KILLER2", {20}));
    EXPECT_EQ(dashInto(*show<Monkey>(500)), 0);

    host.tick();
    // This spider is passed without a dash. Missing it ends the spiders' streak and leaves the
    // monkeys' alone.
    flyPast(*show<Spider>(100, 0), 30);
    EXPECT_EQ(Spider::sKillsInARow, 0);
    EXPECT_EQ(Monkey::sKillsInARow, 1);

    // The missed spider is still around while a new streak begins. If it were counted again in the
    // next frame, the 1 would drop back to 0.
    dashInto(*show<Spider>(500));
    host.tick();
    EXPECT_EQ(Spider::sKillsInARow, 1) << "the one left behind breaks the streak only once";
    game().reset();
    EXPECT_EQ(Spider::sKillsInARow + Monkey::sKillsInARow, 0);
}

TEST_F(MobsTest, FlyingThroughAThreadCutsItWithoutEndingADash) {
    startLevel();
    // The key stays down, so the hero keeps to the top, where he meets the threads and not the
    // bodies below.
    host.input.keyDown(Keyboard::SPACE);
    host.runFor(1000);
    const auto spider = show<Spider>(200, 0);
    const auto drop = show<LavaDrop>(220, 0);
    const auto monkey = show<Monkey>(240);
    host.runFor(32);
    const display::DisplayObject& thread = *spider->getChildAt(1);
    // The thread's place is in the spider's own coordinates, so it is scaled before the spider's
    // height is added. A sum of 0 is the top of the world.
    EXPECT_NEAR(spider->y() + thread.y() * spider->scaleY(), 0, 1e-9) << "the thread begins at the ceiling";

    hero().startMode(TobrikMode::MODE_SPEED);
    flyPast(*monkey, 100);
    EXPECT_TRUE(hero().isSwooshing());
    // A cut thread counts as a kill for each of the three kinds.
    EXPECT_THAT((std::array{Spider::sKillsInARow, LavaDrop::sKillsInARow, Monkey::sKillsInARow}), testing::Each(1));
    EXPECT_THAT((std::array{visibleImages(*spider), visibleImages(*drop), visibleImages(*monkey)}), testing::Each(1));
    // The spider drops and turns as it falls, while the lava drop keeps upright.
    EXPECT_GT(spider->getPos().y, 150);
    EXPECT_GT(spider->rotation(), 0);
    EXPECT_EQ(drop->rotation(), 0);

    // Showing the monkey again must undo the cut. An update of no length lets it choose its
    // pictures without moving on in time.
    monkey->onShow();
    monkey->update(0);
    EXPECT_EQ(visibleImages(*monkey), 3) << "body, liana and one arm";
}

TEST_F(MobsTest, AFireBirdDivesOnceTheHeroIsNearAndCanBeMissedInEveryRun) {
    const auto level = startLevel();
    const auto bird = make<FireBird>(800, 100);
    // The bird is queued, not added directly, so the level itself can bring it back in the second
    // run.
    level->registerMob(bird);
    for (int run = 0; run < 2; ++run) {
        // Starting from 2 makes the miss visible as a fall to 0.
        FireBird::sKillsInARow = 2;
        host.runFor(1000);
        EXPECT_NEAR(bird->getPos().x, 800 + 90, 2);
        host.runFor(1200);
        EXPECT_EQ(FireBird::sKillsInARow, 2) << "it is behind the hero, but still in view";
        EXPECT_LT(bird->getPos().x, hero().getPos().x);
        // By now the bird has left the view, and that is what counts as a miss, not being
        // overtaken.
        host.runFor(400);
        EXPECT_EQ(FireBird::sKillsInARow, 0);
        game().reset();
    }
}

TEST_F(MobsTest, AGhostPopsForASecondAndIsWholeInTheNextRun) {
    startLevel<Graveyard>();
    const auto ghost = show<Ghost>(600, 300);
    const auto& image = dynamic_cast<display::Image&>(*ghost->getChildAt(0));
    dashInto(*ghost);
    // The offset of 100 puts the checks inside the 250 ms of each picture, at 100, 350, 600 and
    // 850. The last wait ends at 1100, when the second is over.
    host.runFor(100);
    for (const char* picture : {"the_ghost", "the_ghost_pop_1", "the_ghost_pop_2", "the_ghost_pop_3"}) {
        EXPECT_TRUE(ghost->visible());
        EXPECT_EQ(image.texture(), game().getSpriteTexture(picture)) << picture;
        host.runFor(250);
    }
    EXPECT_FALSE(ghost->visible());

    ghost->onShow();
    host.tick();
    EXPECT_TRUE(ghost->visible() && ghost->isActive());
    EXPECT_EQ(Ghost::sKillsInARow, 0);
}

TEST_F(MobsTest, AMonkeyThrowsOnceACycleWhileTheGameRunsAndReusesItsBananas) {
    const auto level = startLevel();
    show<Monkey>(600);
    std::set<const Entity*> bananas;
    std::set<const Entity*> flying;
    int thrown = 0;
    for (int frame = 0; frame < 655; ++frame) { // ten cycles
        // With no speed the hero stays where he is, so the monkey remains in view for all the
        // cycles.
        game().setGameSpeed(0);
        host.tick();
        // Takes over the last frame's bananas and leaves an empty set for this frame's.
        const auto before = std::exchange(flying, {});
        for (const auto& entity : level->getEntities()) {
            if (entity.as<Banana>()) {
                flying.insert(entity.get());
                // A banana counts as thrown when it was not there a frame ago, so a reused one
                // counts again after its absence.
                thrown += !before.contains(entity.get());
            }
        }
        bananas.insert(flying.begin(), flying.end());
    }
    EXPECT_EQ(thrown, 10);
    // Ten throws from at most three different objects show that bananas are used again.
    EXPECT_LE(bananas.size(), 3u);

    screens.pressMenuButton();
    const std::size_t shown = level->getEntities().size();
    // Time goes on for the host but not for the game, so no banana may join or leave.
    host.runFor(3000);
    EXPECT_EQ(level->getEntities().size(), shown);
}

} // namespace
} // namespace tobrik::test
