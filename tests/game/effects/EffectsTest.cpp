/*
 * Draws particle fields and the lava backdrop into a bitmap and judges them by their pixels. The
 * fixture feeds painted textures in under the keys that the effects look up, sets the clock by
 * hand and reads the frame back. Plain colours make an effect countable, and four-coloured
 * textures show orientation and animation cells. Motion is tested by subtracting the expected path
 * from what is seen, so that a constant must remain. Several tests use a very late time or a lost
 * graphics context, where precision or resources could go missing.
 */
#include "display/Image.h"
#include "game/Game.h"
#include "game/effects/BGRenderer.h"
#include "game/effects/ParticleFields.h"
#include "game/effects/ParticleRenderHelper.h"
#include "game/profile/ProfileManager.h"
#include "support/AllocationCounter.h"
#include "support/RenderTest.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/load/LoadingManager.h"
#include "system/utils/Utils.h"

#include <algorithm>

namespace tobrik::test {
namespace {

using platform::Bitmap;

// That is 1,814,400,000, which fits in 32 bits. A single-precision float has steps of 128 at this
// size, so an effect that passed the raw time on as a float would visibly jerk.
constexpr std::uint32_t THREE_WEEKS = 21u * 24 * 3600 * 1000; // milliseconds

class EffectsTest : public RenderTest {
protected:
    static Ref<Texture2D> texture(const Painter& painter) {
        return make<Texture2D>(make<ByteArray>(paintAtf(64, 64, painter)));
    }

    static void provide(const std::string& key, const Painter& painter) {
        LoadingManager::getInstance().addData(key, texture(painter));
    }

    Ref<Bitmap> frameAt(std::uint32_t time) {
        // The effects read this clock, so it must be set before the frame is drawn. It then stays
        // put, and a later frame() shows the same moment.
        Utils::timer = time;
        return frame();
    }

    static int count(const Bitmap& picture, const std::function<bool(std::uint32_t)>& matches) {
        int total = 0;
        for (int index = 0; index < WIDTH * HEIGHT; ++index) {
            total += matches(picture.getPixel32(index % WIDTH, index / WIDTH));
        }
        return total;
    }

    /// The middle of the largest spot of one colour, in the unit square of a particle field; y runs upward.
    static Point centerOf(const Bitmap& picture, std::uint32_t color) {
        // Half a pixel is added below because a pixel's centre, not its corner, stands for its
        // position.
        std::vector<Point> pixels;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                if (picture.getPixel32(x, y) == color) {
                    pixels.push_back({x + 0.5, y + 0.5});
                }
            }
        }
        std::vector<Point> largest;
        // Gathers the matching pixels within 12 pixels of each candidate. A candidate near the
        // middle of a spot catches the whole of it, while stray pixels or a spot cut by the edge
        // collect fewer. Among equals the first stays.
        for (const Point pixel : pixels) {
            auto spot = pixels;
            std::erase_if(spot, [&](Point other) { return std::hypot(other.x - pixel.x, other.y - pixel.y) > 12; });
            largest = spot.size() > largest.size() ? spot : largest;
        }
        Point center;
        for (const Point pixel : largest) {
            // Averages the spot while converting it. The window is 2 units wide in clip space and
            // the field 2.1, so a full window width is 2 / 2.1, about 0.952 of the field. The
            // origin is left unadjusted, since callers compare differences.
            center.x += pixel.x / WIDTH * 2 / 2.1 / largest.size();
            center.y -= pixel.y / HEIGHT * 2 / 2.1 / largest.size();
        }
        return center;
    }
};

// The renderers are added once and stay; what is worn and which textures are loaded decide whether
// they draw.
TEST_F(EffectsTest, TheOverlaysFollowTheEquipment) {
    EXPECT_EQ(SnowParticleRenderer::getInstance(), nullptr);
    renderManager.addRenderChild(make<SnowParticleRenderer>());
    renderManager.addRenderChild(make<FlowerParticleRenderer>());
    renderManager.addRenderChild(make<ConfettiParticleRenderer>());
    EXPECT_NE(SnowParticleRenderer::getInstance(), nullptr);
    ProfileManager& profile = ProfileManager::getInstance();
    profile.setSlot(0, "santa");
    EXPECT_EQ(drawCallsOfAFrame(), 0) << "the texture has not been loaded";

    provide("texSnow", plain(RED));
    provide("texFlowers", plain(GREEN));
    provide("texConfetti", plain(BLUE));
    // Returns the pixels with some red, green and blue in them, which stand for snow, flowers and
    // confetti. Testing for a nonzero channel counts translucent particles too.
    const auto cover = [&](const char* hat, const char* other) {
        profile.setSlot(0, hat);
        profile.setSlot(1, other);
        const auto picture = frameAt(1234);
        const auto pixels = [&](std::uint32_t channel) {
            return count(*picture, [channel](std::uint32_t pixel) { return (pixel & channel) != 0; });
        };
        return std::array{pixels(0xFF0000), pixels(0xFF00), pixels(0xFF)};
    };
    // Both items are in the wrong slot here, so nothing may appear.
    EXPECT_EQ(cover("flower", "santa"), (std::array{0, 0, 0}));
    const auto halfSnow = cover("", "santabeard");
    EXPECT_GT(halfSnow[0], 0);
    // The hat alone and the beard alone must give the same half of the snow, pixel count for pixel
    // count.
    EXPECT_EQ(cover("santa", ""), halfSnow);
    EXPECT_GT(cover("santa", "santabeard")[0], 2 * halfSnow[0]) << "the second half is the nearer, larger one";
    const auto [snow, flowers, confetti] = cover("clownhair", "flower");
    EXPECT_TRUE(snow == 0 && flowers > 0 && confetti > 0);
}

TEST_F(EffectsTest, AParticleMovesAtItsDepthsPaceEvenAfterWeeksAndFarAlongTheCourse) {
    // The nearest of 128 flowers is known by its opacity.
    constexpr double DEPTH = 255.0 / 256;
    // An opacity of 255/256 over black turns a green of 255 into 254, which is 0xFE.
    constexpr std::uint32_t NEAREST = 0xFF00FE00;
    provide("texFlowers", plain(GREEN));
    ProfileManager::getInstance().setSlot(1, "flower");
    renderManager.addRenderChild(make<FlowerParticleRenderer>());
    Game::sScale = 1.5;

    // Takes the expected movement out of the observed place: the scroll with the course, the fall
    // with time and the sway that depends on the fall. What remains should be the same at each
    // moment, apart from whole turns of the wrapping field.
    const auto offPath = [&](std::uint32_t time, double distance) {
        Game::sGamePos = distance;
        const Point seen = centerOf(*frameAt(time), NEAREST);
        const double fall = DEPTH * (0.00015 * time + 100);
        return Point{seen.x + DEPTH * distance * Game::sScale / WIDTH - 0.1 * std::sin(fall), seen.y + fall};
    };
    const Point start = offPath(700, 0);
    // The first two moments change time and distance separately. The last three lie far out and
    // close together, where a loss of precision would show as a jump.
    const std::pair<std::uint32_t, double> moments[] = {
        {1500, 0}, {700, 45}, {THREE_WEEKS, 3e7}, {THREE_WEEKS + 160, 3e7 + 11}, {THREE_WEEKS + 320, 3e7 + 23},
    };
    for (const auto& [time, distance] : moments) {
        const Point now = offPath(time, distance);
        // The remainder lies between -0.5 and 0.5, so a difference of 0.998 across the wrap counts
        // as -0.002.
        EXPECT_NEAR(std::remainder(now.x - start.x, 1), 0, 0.005) << time;
        EXPECT_NEAR(std::remainder(now.y - start.y, 1), 0, 0.005) << time;
    }
}

TEST_F(EffectsTest, BatsAreTintedAndStepThroughTheirFourCells) {
    provide("texBats", quarters(64));
    // The tint keeps red and green and takes blue to 0.2 of 255, which is 51 or 0x33. Hence the
    // blue quarter is expected as 0xFF000033 and the white one as 0xFFFFFF33.
    renderManager.addRenderChild(make<BatParticleRenderer>(1, 1, 0.2));
    const auto cells = [&](std::uint32_t step) {
        // The world moves back as far as the wind blows, so that the bats stay about where they are.
        const double time = std::round(step * 0.5 / 0.0044);
        Game::sGamePos = -0.0003 * time * WIDTH;
        const auto picture = frameAt(THREE_WEEKS + static_cast<std::uint32_t>(time));
        const auto area = [&](std::uint32_t color) {
            return count(*picture, [color](std::uint32_t pixel) { return pixel == color; });
        };
        return std::array{area(RED), area(GREEN), area(0xFF000033), area(0xFFFFFF33)};
    };

    const auto first = cells(0);
    // Were the four areas about equal, the comparison below would pass for bats that do not change
    // cells at all.
    ASSERT_GT(std::ranges::max(first) - std::ranges::min(first), 2000) << "the cells must be told apart";
    for (std::uint32_t step = 1; step <= 4; ++step) {
        const auto later = cells(step);
        for (std::size_t cell = 0; cell < 4; ++cell) {
            // The colours move on by one place per step: after step 1, the area first seen for
            // cell 3 is found at index 0. Step 4 comes back to the start. The margin allows for
            // the bats' small remaining movement.
            EXPECT_NEAR(later[(cell + step) % 4], first[cell], 600) << "step " << step << ", cell " << cell;
        }
    }
}

TEST_F(EffectsTest, AFieldKeepsItsPlaceAmongTheLayersAndGoesWithItsHelper) {
    // A single blue pixel stretched over the full width serves as a layer.
    const auto addBackdrop = [](int height) {
        const auto image = make<display::Image>(display::Texture::fromBitmap(paintBitmap(1, 1, plain(BLUE))));
        image->setWidth(WIDTH);
        image->setHeight(height);
        root().addChild(image);
    };
    provide("texSparks", plain(RED));
    const auto sparks = make<SparkParticleRenderer>();
    const auto helper = make<ParticleRenderHelper>(sparks);
    addBackdrop(HEIGHT);
    root().addChild(helper);
    // A helper without a renderer must be harmless among the layers.
    root().addChild(make<ParticleRenderHelper>(nullptr));
    // This layer comes last and covers the upper half, so sparks may show in the lower half but
    // not through it.
    addBackdrop(HEIGHT / 2);

    const auto picture = frameAt(5000);
    EXPECT_GT(count(*picture, [](std::uint32_t pixel) { return pixel == RED; }), 0);
    // The expected picture is blue above and the frame itself below, so a difference can arise
    // only where the front layer should hide the sparks.
    const auto belowTheFrontLayer = [&](int x, int y) { return y < HEIGHT / 2 ? BLUE : picture->getPixel32(x, y); };
    EXPECT_EQ(difference(*picture, *paintBitmap(WIDTH, HEIGHT, belowTheFrontLayer)), 0);

    host.loseGpuContext();
    // The clock still stands at 5000, so the frame after the loss must match the earlier one
    // exactly.
    EXPECT_EQ(difference(*frame(), *picture), 0);

    // The software renderer compiles as it meets new cases, with `new`, so the frames are counted on their second run.
    const auto play = [&] {
        // Both runs go through the same times from 5000 up to 5200, so the second meets no case
        // that is new to the renderer.
        for (Utils::timer = 5000; Utils::timer < 5200; Utils::timer += TestHost::FRAME_TIME) {
            renderManager.draw();
            renderManager.present();
        }
    };
    play();
    const AllocationCounter allocations;
    play();
    EXPECT_EQ(allocations.count(), 0);

    // Disposing the helper must dispose the renderer that it holds, too.
    helper->dispose();
    EXPECT_FALSE(sparks->isValid());
}

TEST_F(EffectsTest, TheLavaBackdropStandsUprightRipplesAndSurvivesALostContext) {
    const auto backdrop = make<BGRenderer>();
    backdrop->setTexture(texture(quarters(64)));
    backdrop->setY(0.1);
    renderManager.addRenderChildAt(backdrop, 0);

    const auto picture = frameAt(THREE_WEEKS);
    // A y of 0.1 in clip space raises the border between the quarters by 12 pixels. The samples
    // keep 4 pixels away from it, clear of the blending and the ripple.
    const int middle = HEIGHT / 2 - 12;
    EXPECT_EQ(picture->getPixel32(0, middle - 4), RED);
    EXPECT_EQ(picture->getPixel32(WIDTH - 1, middle + 4), WHITE);

    // Across the border of two quarters the colour tells how far a row is shifted: by up to 0.32 of a texel.
    for (int y = 0; y < middle - 4; ++y) {
        // Only rows above the border are tested, where red meets green. The backdrop is 1.1 window
        // widths wide, and rows are measured from its middle in that unit.
        const double v = 0.5 + (y + 0.5 - middle) / (1.1 * WIDTH);
        // Half a pixel is added because the sampled pixel's centre lies that far right of the
        // border; the sine is the ripple.
        const double texels = 64 * (0.5 / (1.1 * WIDTH) + 0.005 * std::sin(60 * v + 0.005 * THREE_WEEKS));
        // Filtering takes green from 0 to 255 across one texel, so an unshifted border gives about
        // 128 and a shift of 0.32 about 209. The margin of 3 is roughly a hundredth of a texel.
        ASSERT_NEAR(picture->getPixel32(WIDTH / 2, y) >> 8 & 0xFF, 255 * (0.5 + texels), 3) << y;
    }

    host.loseGpuContext();
    EXPECT_EQ(difference(*frame(), *picture), 0);
}

TEST_F(EffectsTest, TheLavaBackdropFillsTheWorldsViewAndNothingAroundIt) {
    // A band off the middle of the window, as a window narrower than the world's view has.
    constexpr int TOP = 40;
    constexpr int BOTTOM = 160;
    frame(); // sizes the back buffer, which gives the host the whole stage
    // This must follow the first frame, which would otherwise set the viewport back to the whole
    // stage.
    display::Host::current()->setViewPort({0, TOP, WIDTH, BOTTOM - TOP});
    const auto backdrop = make<BGRenderer>();
    backdrop->setTexture(texture(quarters(64)));
    renderManager.addRenderChildAt(backdrop, 0);

    const auto picture = frame();
    // The band covers rows 40 to 159, so its middle is row 100, and the corners are sampled on its
    // first and last rows.
    const int middle = (TOP + BOTTOM) / 2;
    EXPECT_EQ(picture->getPixel32(0, middle - 4), RED);
    EXPECT_EQ(picture->getPixel32(0, middle + 4), BLUE);
    EXPECT_EQ(picture->getPixel32(WIDTH - 1, TOP), GREEN);
    EXPECT_EQ(picture->getPixel32(WIDTH - 1, BOTTOM - 1), WHITE);
    int outside = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Counts pixels that are not black in the rows above 40 and from 160 down.
            outside += (y < TOP || y >= BOTTOM) && picture->getPixel32(x, y) != BLACK;
        }
    }
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace tobrik::test
