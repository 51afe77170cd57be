/*
 * Checks collision shapes and their effect on the hero in a running game. Shapes are probed with
 * points directly, while the consequences are tested by calling the collision or by letting frames
 * pass.
 */
#include "game/TestGame.h"
#include "game/entities/Obstacle.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tobrik::test {
namespace {

/// A picture of 100 by 200 units, with a mask of 2 by 4 pixels of which the right column is solid.
class Post final : public Obstacle {
public:
    Post(double x, double y) : Obstacle(x, y) {
        setImage(make<display::Image>(display::Texture::fromBitmap(make<platform::Bitmap>(100, 200))));
        mMask = make<platform::Bitmap>(2, 4);
        for (int pixel = 0; pixel < 8; ++pixel) {
            // Writes the third byte of each 4-byte pixel: 127 in the left column and 128 in the
            // right, just below and just at the solid threshold. A mask pixel covers 50 by 50
            // units of the picture.
            mMask->pixels()[pixel * 4 + 2] = pixel % 2 == 0 ? 127 : 128;
        }
    }

    display::Image& image() { return *mImage; }
};

struct EntityTest : testing::Test, TestGame {
    const Ref<Level> level = startLevel();
};

TEST_F(EntityTest, AMobHurtsOnceWithinItsRadiusAndMoreWithDistance) {
    const auto mob = make<Mob>(1000, 300);
    // The radius is 60, and a distance of exactly 60 is a miss.
    EXPECT_FALSE(mob->checkCollision({1060, 300}));
    EXPECT_TRUE(mob->checkCollision({1059.9, 300}));

    Game::sGamePos = 100'000;
    mob->onCollision(hero());
    // The second collision must cost nothing: 100 - 68 leaves 32 points.
    mob->onCollision(hero());
    EXPECT_DOUBLE_EQ(hero().hitPoints(), 100 - 68);
}

TEST_F(EntityTest, AnObstaclesMaskFollowsItsPicture) {
    const auto post = make<Post>(1000, 0);
    // The picture hangs from the middle of its top edge, covering x from 950 to 1050 and y from 0
    // to 200. Its solid half starts at x 1000.
    EXPECT_TRUE(post->checkCollision({1000, 0}));
    EXPECT_TRUE(post->checkCollision({1049, 199}));
    EXPECT_FALSE(post->checkCollision({999, 100}));
    EXPECT_FALSE(post->checkCollision({1050, 100}));
    EXPECT_FALSE(post->checkCollision({1020, -0.5}));

    // Half size and a quarter turn lay the solid part over x from 900 to 1000 and y from 0 to 25.
    // So 910, 20 hits, and 1020, 100, solid before, misses.
    post->image().setScale(0.5);
    post->image().setRotation(std::numbers::pi / 2);
    EXPECT_TRUE(post->checkCollision({910, 20}));
    EXPECT_FALSE(post->checkCollision({890, 20}));
    EXPECT_FALSE(post->checkCollision({1020, 100}));

    EXPECT_FALSE(make<Obstacle>(1000, 0)->checkCollision({1000, 0})) << "it has no mask";
}

TEST_F(EntityTest, AnObstacleKillsUnlessItWasEnteredInADash) {
    level->addEntity(make<Post>(300, 200));
    hero().startMode(TobrikMode::MODE_SPEED);
    host.tick();
    // The dash ends after the post was entered, and the entry still counts in the frames that
    // follow.
    hero().endModes();
    host.runFor(100);
    EXPECT_FALSE(hero().isDead());

    // A fresh post at his place is entered without a dash.
    level->addEntity(make<Post>(hero().getPos().x, 200));
    host.tick();
    EXPECT_TRUE(hero().isDead());
}

} // namespace
} // namespace tobrik::test
