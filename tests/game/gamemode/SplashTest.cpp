/*
 * Checks which bitmap the splash screen takes, how its pictures fit the stage, and what is
 * reported when a file cannot be found. The pictures are looked up by their index in the
 * platform's overlay, so a host must exist before a splash is made.
 */
#include "game/gamemode/Splash.h"

#include "platform/overlay/OverlayContainer.h"
#include "platform/overlay/OverlayPicture.h"
#include "support/TestHost.h"
#include "system/hardware/Device.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

platform::OverlayPicture& picture(int index) {
    return dynamic_cast<platform::OverlayPicture&>(Platform::get().stage().overlay().getChildAt(index));
}

TEST(SplashTest, PicksItsPictureByTheStagesWidthAndFollowsResizes) {
    TestHost host({.width = 1000, .height = 600});
    auto splash = make<Splash>();
    const int narrowWidth = picture(0).bitmap()->width();

    // The new stage is one unit wider and less high, so both directions have to be fitted again.
    host.resize(1001, 400);
    EXPECT_EQ(picture(0).width(), 1001);
    EXPECT_EQ(picture(0).stageBounds().center(), (Point{500.5, 200}));
    EXPECT_EQ(picture(1).stageBounds(), (Rectangle{0, 0, 1001, 400}));
    EXPECT_DOUBLE_EQ(picture(2).stageBounds().bottom(), 400);

    splash->dispose();
    EXPECT_EQ(host.stage().overlay().numChildren(), 0);
    // A splash made at a width of 1001 takes a larger bitmap than one made at 1000.
    splash = make<Splash>();
    EXPECT_GT(picture(0).bitmap()->width(), narrowWidth);
}

TEST(SplashTest, IsNarrowerOnOnePhone) {
    TestHost host({.width = 1000, .height = 600});
    host.hardware().becomeAndroid("LG-D802");
    // The model must be set before this call, which takes it over.
    Device::init();
    const Splash splash;
    // 75 are left free on both sides: 1000 - 2 * 75 = 850.
    EXPECT_EQ(picture(1).stageBounds(), (Rectangle{75, 0, 850, 600}));
    EXPECT_DOUBLE_EQ(picture(2).stageBounds().right(), 850);
}

TEST(SplashTest, NamesAMissingPicture) {
    // Declared before the host, so the folder outlives it.
    const TemporaryFolder noData;
    TestHost host({.dataFolder = noData.path()});
    const Splash splash;
    EXPECT_THAT(host.application().failure, testing::HasSubstr("logo_hd.jpg"));
}

} // namespace
} // namespace tobrik::test
