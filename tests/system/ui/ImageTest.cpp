#include "support/ScriptedServer.h"
#include "system/config/Settings.h"
#include "system/gfx/resource/SubTexture2D.h"
#include "system/ui/UITest.h"
#include "system/ui/XLibraryManager.h"
#include "system/ui/rendering/XUIRenderer.h"

#include <fmt/core.h>

#include <cmath>

namespace tobrik::test {
namespace {

using ImageTest = UITest;

// Dark at the rim of its region, fading to nothing well inside it.
std::uint32_t rim(int x, int y) {
    const double distance = std::hypot((x - 258) / 230.0, (y - 224) / 200.0);
    const double alpha = std::clamp((distance - 0.62) * 2.5, 0.0, 0.9);
    return static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 | 0x402060;
}

TEST_F(ImageTest, TakesTheRegionsSizeOnlyIfItHasNone) {
    EXPECT_EQ(add<XImage>(R"(<image image="halves"/>)")->bounds(), (Rectangle{0, 0, 32, 16}));
    EXPECT_EQ(add<XImage>(R"(<image width="50%" image="halves"/>)")->bounds(), (Rectangle{0, 0, 1024, 0}));
}

TEST_F(ImageTest, OnlyWhatCanBeSeenOfAPictureIsDrawnAndItLooksTheSame) {
    const Rectangle region{28, 24, 460, 400};
    data.write("rims.atlas",
               fmt::format(
                   "\nrims.png\nsize: 512,512\nformat: bgra\nfilter: linear\nrepeat: none\nrim\n"
                   "  rotate: false\n  xy: {0}, {1}\n  size: {2}, {3}\n  orig: {2}, {3}\n  offset: 0, 0\n  index: -1\n",
                   region.x, region.y, region.width, region.height));
    writeAtf("rims.atf", 512, rim);
    writeLibrary("Rims.xml", R"(<sheet name="rims" atlas="rims.atlas"/>)");
    XLibraryManager::getInstance().loadLibraries({"Rims.xml"});
    host.settle();
    ASSERT_TRUE(XLibraryManager::getInstance().getAsset("rim")) << host.application().failure;
    const auto whole = make<Texture2D>(paintBitmap(512, 512, rim))->createSubTexture(region);

    for (const std::string_view look :
         {R"(x="13" y="7" width="1000" height="700")",
          R"(x="40" y="31" width="2048" height="1536" colorOffset="0x900000" alpha="0.6")",
          R"(x="1900" y="90" width="1400" height="1020" scaleX="-1")"}) {
        const auto image = add<XImage>(fmt::format(R"(<image image="rim" {}/>)", look));
        const auto patched = frame();
        ASSERT_GT(image->getRenderer()->numQuadsInUse(), 1) << look;
        image->setTexture(whole);
        EXPECT_LE(difference(*frame(), *patched), 2) << look;
        ASSERT_EQ(image->getRenderer()->numQuadsInUse(), 1) << look;
        image->dispose();
    }
}

TEST_F(ImageTest, ShowsTheDefaultUntilTheFileHasComeAndALaterPictureWins) {
    writeAtf("red.atf", 4, plain(RED));
    writeAtf("blue.atf", 4, plain(BLUE));
    const auto image = add<XImage>(R"(<image width="200" height="200"/>)");

    image->setUrl("red.atf", "white");
    EXPECT_EQ(colorAt(100, 100), WHITE);
    host.settle();
    EXPECT_EQ(colorAt(190, 190), RED);

    image->setUrl("blue.atf", "white");
    image->setImage("white");
    host.settle();
    EXPECT_EQ(colorAt(100, 100), WHITE);

    image->setUrl("blue.atf", "halves");
    EXPECT_EQ(colorAt(20, 100), BLUE);
}

TEST_F(ImageTest, NameOfAFileMayBeSetAgainWhileItLoadsAndAnUnknownNameShowsNothing) {
    writeAtf("red.atf", 4, plain(RED));
    const auto image = add<XImage>(R"(<image width="200" height="200" image="red.atf"/>)");
    image->setImage("red.atf");
    EXPECT_TRUE(image->isLoading());
    image->setUrl("other.atf");
    image->setImage("red.atf");
    host.settle();
    EXPECT_EQ(colorAt(100, 100), RED);

    image->setImage("unknown");
    host.settle();
    EXPECT_EQ(colorAt(100, 100), BLACK);
    EXPECT_FALSE(image->hasPicture() || image->isLoading());
    EXPECT_EQ(host.application().failure, "");
}

TEST_F(ImageTest, AvatarAddressEscapesTheUserIdAndAFailureKeepsTheDefault) {
    const ScriptedServer graph([](const ScriptedServer::Call&) { return ScriptedServer::Answer{"", 404}; });
    const auto image = add<XImage>(R"(<image width="200" height="200"/>)");
    Settings::get().facebookGraphUrl = graph.address();

    image->setFacebookAvatar("1?x#", "white");
    host.settle();
    ASSERT_EQ(graph.calls().size(), 1u);
    EXPECT_EQ(graph.calls()[0].path, "/1%3Fx%23/picture?type=square&width=128&height=128");
    EXPECT_EQ(colorAt(100, 100), WHITE);
    EXPECT_EQ(host.application().failure, "");
}

} // namespace
} // namespace tobrik::test
