/*
 * Checks how an image element finds its picture and draws it. The plain tests set a picture by
 * name, file or avatar and read single pixels, with host.settle() letting pending loads finish in
 * between. The patched tests draw one picture from two sources by swapping the texture on the same
 * element, then compare whole frames. The number of quads in use tells which way of drawing was
 * taken; without it, two equal frames would not prove that patches and a single quad had both been
 * at work.
 */
#include "support/ScriptedServer.h"
#include "system/config/Settings.h"
#include "system/gfx/resource/SubTexture2D.h"
#include "system/ui/UITest.h"
#include "system/ui/XLibraryManager.h"
#include "system/ui/animation/XAnimations.h"
#include "system/ui/rendering/XUIRenderer.h"

#include <fmt/core.h>

#include <cmath>

namespace tobrik::test {
namespace {

using ImageTest = UITest;

// Dark at the rim of its region, fading to nothing well inside it.
std::uint32_t rim(int x, int y) {
    // The centre (258, 224) and the half axes 230 and 200 belong to the region used in SetUp: 28 +
    // 460 / 2 and 24 + 400 / 2. The distance is therefore 1 where the ellipse touches the region's
    // edges. Alpha stays 0 up to 0.62 and reaches its cap of 0.9 at 0.98, as (0.98 - 0.62) * 2.5 =
    // 0.9.
    const double distance = std::hypot((x - 258) / 230.0, (y - 224) / 200.0);
    const double alpha = std::clamp((distance - 0.62) * 2.5, 0.0, 0.9);
    // The cast to unsigned comes before the shift, because an alpha near 230 moved up by 24 bits
    // does not fit a signed 32-bit integer.
    return static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 | 0x402060;
}

TEST_F(ImageTest, TakesTheRegionsSizeOnlyIfItHasNone) {
    EXPECT_EQ(add<XImage>(R"(<image image="halves"/>)")->bounds(), (Rectangle{0, 0, 32, 16}));
    // One given side is enough to keep the region's size out: the width is half of the canvas's
    // 2048 units, and the height stays 0 instead of becoming 16.
    EXPECT_EQ(add<XImage>(R"(<image width="50%" image="halves"/>)")->bounds(), (Rectangle{0, 0, 1024, 0}));
}

/// The picture "rim", which is drawn in patches around its clear middle, and `whole`: the same from a bitmap, which is
/// drawn as one quad.
class PatchedImageTest : public ImageTest {
protected:
    void SetUp() override {
        const Rectangle region{28, 24, 460, 400};
        // Size and orig are filled from the same two arguments and the offset is 0, so the atlas
        // describes a region from which nothing was trimmed. Its place must match the one cut from
        // the bitmap below, or the two pictures would differ.
        data.write("rims.atlas",
                   fmt::format("\nrims.png\nsize: 512,512\nformat: bgra\nfilter: linear\nrepeat: none\nrim\n"
                               "  rotate: false\n  xy: {0}, {1}\n  size: {2}, {3}\n  orig: {2}, {3}\n"
                               "  offset: 0, 0\n  index: -1\n",
                               region.x, region.y, region.width, region.height));
        writeAtf("rims.atf", 512, rim);
        writeLibrary("Rims.xml", R"(<sheet name="rims" atlas="rims.atlas"/>)");
        XLibraryManager::getInstance().loadLibraries({"Rims.xml"});
        host.settle();
        patched = XLibraryManager::getInstance().getAsset("rim");
        // A fatal failure here keeps the test body from running with a null texture, and the
        // message shows why the library did not load.
        ASSERT_TRUE(patched) << host.application().failure;
        whole = make<Texture2D>(paintBitmap(512, 512, rim))->createSubTexture(region);
    }

    Ref<Texture2D> patched;
    Ref<Texture2D> whole;
};

/// The pixels where the backdrop shows through in one picture and not in the other.
int numCracks(const platform::Bitmap& drawn, const platform::Bitmap& reference) {
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // This works only over a white backdrop. A pixel that is white in both pictures, as in
            // the clear middle, is no crack; one that is white only in `drawn` is.
            count += drawn.getPixel32(x, y) == WHITE && reference.getPixel32(x, y) != WHITE;
        }
    }
    return count;
}

M3D turn(double degrees) {
    M3D matrix;
    matrix.appendRotation(V3D::Z_AXIS, degrees);
    return matrix;
}

TEST_F(PatchedImageTest, OnlyWhatCanBeSeenOfAPictureIsDrawnAndItLooksTheSame) {
    // The second look reaches past the right edge of the canvas, 40 + 2048 against 2048, and adds
    // a colour offset and transparency; the third is mirrored.
    for (const std::string_view look :
         {R"(x="13" y="7" width="1000" height="700")",
          R"(x="40" y="31" width="2048" height="1536" colorOffset="0x900000" alpha="0.6")",
          R"(x="1900" y="90" width="1400" height="1020" scaleX="-1")"}) {
        const auto image = add<XImage>(fmt::format(R"(<image image="rim" {}/>)", look));
        const auto drawn = frame();
        ASSERT_GT(image->getRenderer()->numQuadsInUse(), 1) << look;
        // Swapping the texture on the same element keeps position, size, colour and scale equal,
        // so a difference can only come from the way of drawing.
        image->setTexture(whole);
        EXPECT_LE(difference(*frame(), *drawn), 2) << look;
        ASSERT_EQ(image->getRenderer()->numQuadsInUse(), 1) << look;
        image->dispose();
    }
}

// Where a corner of one patch meets the edge of another, a turn leaves cracks along the edge.
TEST_F(PatchedImageTest, ATurnedPictureIsDrawnWholeUntilItIsUprightAgain) {
    enum Turner { IMAGE, PARENT, ROCKING_PARENT };
    constexpr std::array NAMES{"image", "parent", "rocking parent"};
    add<XImage>(R"(<image image="white" width="100%" height="100%"/>)");
    // Only the first pair spells out its type, from which the type of the list is deduced. The
    // Turner value also indexes NAMES, so both must keep the same order.
    for (const auto& [degrees, turner] :
         {std::pair{2.0, IMAGE}, {7.0, IMAGE}, {2.0, PARENT}, {7.0, PARENT}, {7.0, ROCKING_PARENT}}) {
        const std::string what = fmt::format("{} degrees by the {}", degrees, NAMES[turner]);
        const auto parent = add(R"(<group width="100%" height="100%"/>)");
        const auto image = makeElement<XImage>(R"(<image image="rim" x="300" y="250" width="1400" height="1000"/>)");
        parent->addChild(image);
        const auto upright = frame();
        ASSERT_GT(image->getRenderer()->numQuadsInUse(), 1) << what;

        // Speed 1, no change of scale, and a swing of at most `degrees` to either side. It is made
        // in each round but attached only for the rocking parent.
        const auto wobble = make<XWobbleAnimation>(1, 0, degrees);
        if (turner == ROCKING_PARENT) {
            parent->addAnimation(wobble);
            play(500);
        } else {
            (turner == IMAGE ? *image : *parent).setTransform(turn(degrees));
        }
        const auto turned = frame();
        // Shows that the turn reached the image, also when only its parent was turned; otherwise
        // the quad count below would say nothing about turned pictures.
        ASSERT_NE(image->getGlobalTransform().m12, 0) << what;
        EXPECT_EQ(image->getRenderer()->numQuadsInUse(), 1) << what;
        image->setTexture(whole);
        const auto reference = frame();
        EXPECT_EQ(numCracks(*turned, *reference), 0) << what;
        EXPECT_LE(difference(*turned, *reference), 2) << what;

        // Undoes all three ways of turning, whichever was used. The frame must then equal the
        // upright one exactly, since the same patches are drawn at the same places.
        image->setTexture(patched);
        parent->removeAnimation(wobble.get());
        image->setTransform(std::nullopt);
        parent->setTransform(std::nullopt);
        EXPECT_EQ(difference(*frame(), *upright), 0) << what;
        EXPECT_GT(image->getRenderer()->numQuadsInUse(), 1) << what;
        parent->dispose();
    }
}

TEST_F(PatchedImageTest, APictureThatStaysTurnedKeepsItsQuadWhileItRocks) {
    const auto blank = frame();
    const auto parent = add(R"(<group width="100%" height="100%"/>)");
    const auto image = makeElement<XImage>(R"(<image image="rim" width="1400" height="1000"/>)");
    parent->addChild(image);
    parent->setTransform(turn(2));
    // Draws the turned picture once, so that its single quad has been written before it is hidden.
    frame();

    // A quad that is written again is uploaded again, and undoes this.
    image->getRenderer()->hideQuad(0);
    image->getRenderer()->updateVB();
    // None of these angles is 0, where the picture would be upright and go back to patches. A
    // frame that stays blank shows that a new angle alone did not write the quad again.
    for (const double degrees : {4, -3, 7}) {
        parent->setTransform(turn(degrees));
        EXPECT_EQ(difference(*frame(), *blank), 0) << degrees;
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

    // The file is still on its way when "white" is set by name. Its late arrival must not replace
    // the newer choice.
    image->setUrl("blue.atf", "white");
    image->setImage("white");
    host.settle();
    EXPECT_EQ(colorAt(100, 100), WHITE);

    // No settle() here: the file came during the step before, so it shows at once and the default
    // is passed over.
    image->setUrl("blue.atf", "halves");
    EXPECT_EQ(colorAt(20, 100), BLUE);
}

TEST_F(ImageTest, NameOfAFileMayBeSetAgainWhileItLoadsAndAnUnknownNameShowsNothing) {
    writeAtf("red.atf", 4, plain(RED));
    const auto image = add<XImage>(R"(<image width="200" height="200" image="red.atf"/>)");
    image->setImage("red.atf");
    EXPECT_TRUE(image->isLoading());
    // No other.atf is written in this test. The request for it is overtaken by the next line, and
    // the empty failure at the end shows that it did not stop the game.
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
    // The address has to be in place before the avatar is requested. The question mark and the
    // hash in the id would otherwise start a query and a fragment, so they must arrive as %3F and
    // %23.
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
