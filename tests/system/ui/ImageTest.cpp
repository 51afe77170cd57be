#include "support/ScriptedServer.h"
#include "system/config/Settings.h"
#include "system/ui/UITest.h"

namespace tobrik::test {
namespace {

using ImageTest = UITest;

TEST_F(ImageTest, TakesTheRegionsSizeOnlyIfItHasNone) {
    EXPECT_EQ(add<XImage>(R"(<image image="halves"/>)")->bounds(), (Rectangle{0, 0, 32, 16}));
    EXPECT_EQ(add<XImage>(R"(<image width="50%" image="halves"/>)")->bounds(), (Rectangle{0, 0, 1024, 0}));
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
