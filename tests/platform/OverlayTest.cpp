/*
 * Checks single pixels of screenshots to show how the overlay is combined with what lies under it:
 * the plain stage colour at first, and the game's own frames once it presents them. The pictures
 * are placed so that a probe falls just inside or just outside an edge.
 */
#include "platform/gpu/GpuSurface.h"
#include "platform/overlay/OverlayContainer.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/overlay/OverlayShape.h"
#include "support/Listener.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace tobrik::test {
namespace {

using namespace platform;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;

Ref<OverlayPicture> addWhiteSquare(Stage& stage, double x, double y) {
    const auto bitmap = make<Bitmap>(3, 3);
    // Filling every byte with 255 makes the pixels white and opaque at once.
    std::ranges::fill(bitmap->pixels(), 255);
    auto picture = make<OverlayPicture>(bitmap);
    picture->setPosition(x, y);
    picture->setSize(10, 10);
    stage.overlay().addChild(picture);
    return picture;
}

TEST(Overlay, StandsOnTheStageColourUntilTheGamePresentsAndFollowsAResize) {
    TestHost host({.width = 64, .height = 48});
    host.stage().setColor(0x142D28);
    const auto square = addWhiteSquare(host.stage(), 20, 5);
    host.tick();
    EXPECT_EQ(host.screenshot()->getPixel32(20, 5), WHITE);
    // The square covers rows 5 to 14, so row 15 is the first below it.
    EXPECT_EQ(host.screenshot()->getPixel32(20, 15), 0xFF142D28);

    host.resize(200, 100);
    // Ten pixels from 190 and 90 end exactly at the last pixel of the resized stage, so the probe
    // at 199, 99 fails if the overlay kept its old size.
    square->setPosition(190, 90);
    host.tick();
    EXPECT_EQ(host.screenshot()->getPixel32(199, 99), WHITE);
    EXPECT_EQ(host.screenshot()->getPixel32(20, 5), 0xFF142D28);
}

TEST(Overlay, LiesOverTheGamesFramesEvenAfterALostContext) {
    TestHost host({.width = 64, .height = 48});
    addWhiteSquare(host.stage(), 0, 0);
    const auto shade = make<OverlayShape>();
    shade->drawRoundRect({30, 0, 20, 20}, 2, 0x000000, 0.5);
    host.stage().overlay().addChild(shade);
    host.tick();

    GpuSurface& surface = host.gpuSurface();
    surface.requestContext();
    host.settle();
    surface.configureBackBuffer(64, 48);
    Listener<Event&> draw([&](Event&) {
        surface.clear(0x0000C8);
        surface.present();
    });
    host.stage().addEventListener(Stage::ENTER_FRAME, draw);
    host.setRasterizing(false);
    host.tick();
    host.loseGpuContext();

    const auto shot = host.screenshot();
    EXPECT_EQ(shot->getPixel32(5, 5), WHITE);
    // Half-transparent black over a blue of 0xC8, which is 200, leaves 100, or 0x64. The tolerance
    // of 1 allows for rounding. The next probe lies below the shade, which ends at row 19, and so
    // shows the full blue.
    EXPECT_NEAR(shot->getPixel32(40, 10), 0xFF000064, 1);
    EXPECT_EQ(shot->getPixel32(40, 30), 0xFF0000C8);

    // A frame that the game skips must not flash the stage colour.
    draw.dispose();
    EXPECT_EQ(host.screenshot()->getPixel32(40, 30), 0xFF0000C8);
}

} // namespace
} // namespace tobrik::test
