/*
 * Checks how a level shows and takes back queued entities, places mobs from JSON, draws power-ups,
 * moves its layers and keeps floating texts over their places. Many tests go through standAt,
 * which sets the distance and runs one paused frame, so the position and not the passing time
 * decides what is shown. Expected numbers are worked out from the size of the stage, which the
 * fixture fixes and some tests change.
 */
#include "display/QuadBatch.h"
#include "game/TestGame.h"
#include "game/bonus/BonusText.h"
#include "game/entities/powerups/Bulbfly.h"
#include "game/entities/powerups/MTXItem.h"
#include "game/entities/powerups/Tomato.h"
#include "game/level/EntityQueue.h"
#include "game/level/Layer.h"
#include "game/level/PowerUpSpawner.h"
#include "platform/Bitmap.h"
#include "system/ui/XText.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Utils.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tobrik::test {
namespace {

struct LevelTest : testing::Test, TestGame {
    LevelTest() : TestGame({.width = 1024, .height = 512}) {}

    /// One frame of a paused game at this distance.
    void standAt(double distance) {
        // While paused, the frame does not add to the distance set below.
        game().setState(Game::GAME_STATE_PAUSED);
        Game::sGamePos = distance;
        host.tick();
    }

    const Ref<EmptyLevel> level = startLevel();
};

TEST_F(LevelTest, ShowsOneQueuedEntityAFrameAndTakesItBackForTheNextRun) {
    const auto first = make<Mob>(2000, 100);
    level->registerMob(first);
    level->registerMob(make<Mob>(9000, 100));
    level->registerMob(make<Mob>(2001, 100));
    // The entities were registered out of order. Unsorted, the one at 9000 would stand between the
    // two near ones.
    level->getEntityQueue().sort();

    // Without a picture an entity is taken to begin 300 before its place, and is due 100 beyond the view.
    const double due = 2000 - 300 - 100 - 1024;
    // This is 576, exactly the limit, where nothing is due yet.
    standAt(due);
    EXPECT_TRUE(level->getEntities().empty());
    // At 626 both near entities are due, since the second one's limit is 577, but one frame lets
    // in just one. The other follows in the next frame.
    standAt(due + 50);
    EXPECT_THAT(std::vector(level->getEntities().begin(), level->getEntities().end()), testing::ElementsAre(first));
    EXPECT_EQ(first->getParent(), level->getLayer("0"));
    standAt(2300);
    EXPECT_EQ(level->getEntities().size(), 2);

    // Leaves traces on the entity that the next run has to clear.
    first->fall();
    first->setRotation(1);
    // The first entity is out of view from 2000 + 300 on, the second from 2301, so 2300.5 parts
    // them.
    standAt(2300.5);
    EXPECT_EQ(level->getEntities().size(), 1);
    EXPECT_FALSE(first->getParent());

    game().setState(Game::GAME_STATE_START_PLAY);
    // The one still in view, the one left behind and the one not yet reached are all waiting
    // again.
    EXPECT_EQ(level->getEntityQueue().waiting().size(), 3);
    standAt(due + 50);
    EXPECT_TRUE(first->getParent() && first->isActive());
    EXPECT_EQ(first->rotation(), 0);
}

TEST_F(LevelTest, PlacesMobsToTheEndOfTheCourseAndSurvivesAnyPlacement) {
    const auto& waiting = level->getEntityQueue().waiting();
    // With equal limits the gap is always 3000, which gives 193000, 196000, 199000 and 202000.
    // Nothing is sorted here, so the front is the one placed first.
    level->addMobData(Json::parse(R"({"badbat": {"start": 190000, "rangeMin": 3000, "rangeMax": 3000}})"));
    ASSERT_EQ(waiting.size(), 4);
    EXPECT_EQ(waiting.front()->getPos().x, 193'000);
    EXPECT_EQ(waiting.back()->getPos().x, 202'000);

    // None of these may add a mob: no range at all, a negative one, a number in place of settings,
    // an unknown kind and, below, a list in place of an object.
    level->addMobData(Json::parse(R"({"badbat": {}, "ghost": {"rangeMin": -9, "rangeMax": 5}, "monkey": 7,
                                      "dragon": {"rangeMin": 1, "rangeMax": 1}})"));
    level->addMobData(Json::parse("[1]"));
    EXPECT_EQ(waiting.size(), 4);
    EXPECT_THAT(host.application().traceLines, testing::Contains(testing::HasSubstr("ghost")));

    // A start far below zero with limits in the wrong order must neither loop forever nor flood
    // the queue.
    level->addMobData(Json::parse(R"({"spider": {"start": -1e30, "rangeMin": 2, "rangeMax": 0}})"));
    EXPECT_LT(waiting.size(), 5000);
}

TEST_F(LevelTest, PowerUpsAreDrawnOnceASecondAtTheirRates) {
    constexpr int DRAWS = 36'000;
    PowerUpSpawner spawner;
    int emeralds = 0;
    int tomatoes = 0;
    int bulbflies = 0;
    for (int halfSecond = 0; halfSecond < 2 * DRAWS; ++halfSecond) {
        // Two steps of 501 ms just exceed a second, so every other call is due and the loop makes
        // 36000 draws.
        Utils::timer += 501;
        const Ref<Entity> powerUp = spawner.draw(0, level->getEntities());
        emeralds += powerUp.as<MTXItem>() != nullptr;
        tomatoes += powerUp.as<Tomato>() != nullptr;
        bulbflies += powerUp.as<Bulbfly>() != nullptr;
    }
    // Chance decides, so the tolerances are about three and a half standard deviations. For 100
    // expected hits one deviation is about 10, hence 35.
    EXPECT_NEAR(emeralds, 100, 35);
    EXPECT_NEAR(tomatoes, 2393, 170);
    EXPECT_NEAR(bulbflies, 4654, 230);
}

TEST_F(LevelTest, LayersAreDrawnFromFarToNearAndMoveByTheirDepth) {
    const auto near = make<Layer>("near", 0.8);
    const auto far = make<Layer>("far", 1.5, 300);
    const auto alsoFar = make<Layer>("far", 1.5);
    for (const auto& layer : {near, far, alsoFar}) {
        level->addLayer(layer);
    }
    const display::Sprite& layers = *near->parent();
    // Greater depth is farther away and drawn earlier. Layers of equal depth keep the order in
    // which they were added, and a name used twice finds the first of them.
    EXPECT_EQ(layers.getChildIndex(far), 0);
    EXPECT_EQ(layers.getChildIndex(alsoFar), 1);
    EXPECT_EQ(layers.getChildIndex(level->getLayer("0")), 11);
    EXPECT_EQ(layers.getChildIndex(near), 12);
    EXPECT_EQ(level->getLayer("far"), far.get());

    standAt(1000);
    // On screen a layer moves by 2 minus its depth: 1000 * 0.5 = 500 for the far one and 1000 *
    // 1.2 = 1200 for the near one. The layer's x is relative to the level, so the level's own x is
    // added.
    EXPECT_DOUBLE_EQ(level->x() + far->x(), -500);
    EXPECT_DOUBLE_EQ(level->x() + near->x(), -1200);
    EXPECT_NEAR(far->y(), 300 + 200 + 22, 1);

    host.tick(0); // the camera is a frame behind the hero
    // Not a place: x holds the near layer's height and y the far one's.
    const Point untilted{near->y(), far->y()};
    host.tilt(90, 0);
    host.tick(0);
    EXPECT_NEAR(near->y(), untilted.x, 0.1);
    // The tilt lifts the far layer by 67.5 and leaves the near one where it was.
    EXPECT_NEAR(far->y(), untilted.y - 45 * 0.5 * 3, 0.1);
}

TEST_F(LevelTest, AFilledLayerCoversTheViewAtAnyDistance) {
    const auto layer = make<Layer>("strip", 1.5);
    layer->fillLayer({make<display::Image>(display::Texture::fromBitmap(make<platform::Bitmap>(700, 4)))});
    level->addLayer(layer);
    EXPECT_EQ(layer->getQuadBatch().numQuads(), 9 + 3);

    // The layer moves at half the distance and starts over after nine pictures, 9 * 700 = 6300. At
    // 12598 it stands at 6299, just before that; at 12602 it is at 6301 - 6300 = 1, and at 1260100
    // at 630050 - 100 * 6300 = 50.
    for (const auto& [distance, onScreen] : {std::pair(12'598.0, -6299.0), {12'602, -1}, {1'260'100, -50}}) {
        standAt(distance);
        EXPECT_NEAR(level->x() + layer->x(), onScreen, 1e-6);
    }

    // A picture without a texture has no width to divide the view by; the call just has to return.
    make<Layer>("missing picture")->fillLayer({make<display::Image>(nullptr)});
}

TEST_F(LevelTest, ABonusTextIsCentredOnItsPlaceDriftsAndFades) {
    const auto text = make<CollectBonusText>("+1", 400, 300);
    level->addBonusText(text);
    const Ref<XText> label = level->getXLayer()->findText("uiLabel");
    ASSERT_TRUE(label);
    // The layer uses 3 units for one of the world, and the label's place is its corner, not its
    // centre: 400 and 700 here.
    EXPECT_EQ(label->x(), 400 * 3 - 800);
    EXPECT_EQ(label->y(), 300 * 3 - 200);

    // In the first second the text rises by 50 and stays opaque. It fades during the next one, so
    // it is half gone at 1504 ms and removed by 2024.
    host.runFor(992);
    EXPECT_EQ(text->alpha(), 1);
    EXPECT_NEAR(label->y(), 250 * 3 - 200, 6);
    host.runFor(512);
    EXPECT_NEAR(text->alpha(), 0.5, 0.02);
    host.runFor(520);
    EXPECT_FALSE(label->parent());
}

TEST_F(LevelTest, ABonusTextStaysOverItsPlaceInAWindowOfAnyShape) {
    standAt(5000);
    level->addBonusText(make<KillerBonusText>("+1", 5300, 400));
    const Ref<XText> label = level->getXLayer()->findText("uiLabel");
    for (const auto& [width, height] : {std::pair(1024, 512), {640, 480}, {600, 600}, {480, 720}}) {
        SCOPED_TRACE(width);
        host.resize(width, height);
        standAt(5000);
        // The bounds are in units of the interface, so they are turned into pixels before they are
        // compared with the world's scale.
        const Rectangle box = label->canvasBounds();
        const double pixelsPerUnit = XUIManager::getInstance().scale();
        // The camera follows the hero by a part of his height, which shifts everything in the
        // world.
        const double worldY = 400 + Level::cameraY() * Level::CAMERA_FOLLOW;
        EXPECT_NEAR((box.x + box.width / 2) * pixelsPerUnit, 300 * Game::sScale, 1);
        EXPECT_NEAR((box.y + box.height / 2) * pixelsPerUnit, Game::sViewPort.y + worldY * Game::sScale, 1);
    }
}

TEST_F(LevelTest, ABonusTextStaysInViewWhileTheCameraFollowsTheHeroUpAndDown) {
    // From the top of the world to its floor and back: the camera follows, and the texts with it.
    for (const auto& [width, height] : {std::pair(960, 720), {720, 1280}}) {
        for (const auto& [from, to] : {std::pair(0.0, 600.0), {600.0, 0.0}}) {
            SCOPED_TRACE(fmt::format("{}x{} from {} to {}", width, height, from, to));
            host.resize(width, height);
            Game::tobrik().setY(from);
            standAt(5000);
            const double edge = from == 0 ? 30 : 590; // where the hero is, at the view's edge
            level->addBonusText(make<KillerBonusText>("+100", 5200, edge));
            level->addBonusText(make<DamageText>("-15 HP", 5300, edge));
            // The hero jumps to the other end after the texts were made, so they have to follow a
            // moving camera. It needs several frames to catch up.
            Game::tobrik().setY(to);
            for (int frame = 0; frame < 10; ++frame) {
                standAt(5000);
            }
            const Rectangle view = Level::viewBounds();
            for (const Ref<XDisplayObject>& child : level->getXLayer()->getChildren()) {
                auto& label = dynamic_cast<XText&>(*child);
                SCOPED_TRACE(label.text());
                // The bounds of the words are tested, not those of the label around them.
                EXPECT_TRUE(view.contains(label.canvasTextBounds()));
            }
            // Texts last about two seconds. They must be gone before the next round, because the
            // loop above looks at all children of the layer.
            host.runFor(2100);
        }
    }
}

} // namespace
} // namespace tobrik::test
