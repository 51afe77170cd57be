/*
 * Checks the display list by what it finally shows. The tests paint small textures, hang images
 * and batches below root(), render a frame and compare its pixels with known colours or with a
 * second frame that should look the same. Where a test is about cost or behaviour, it counts draw
 * calls, allocations or events instead. Frames that took different ways through the renderer may
 * differ by a step or two of colour, hence the small tolerances.
 */
#include "display/AtlasDescription.h"
#include "display/Image.h"
#include "display/QuadBatch.h"
#include "display/TextureAtlas.h"
#include "display/TexturePage.h"
#include "support/AllocationCounter.h"
#include "support/Listener.h"
#include "support/RenderTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tobrik::test {
namespace {

using namespace display;

class DisplayListTest : public RenderTest {
protected:
    // Images that are to share a page must be given the same result; a second call makes another
    // texture, even with the same painter.
    static Ref<Texture> texture(int width, int height, const Painter& painter) {
        return Texture::fromData(make<ByteArray>(paintAtf(width, height, painter)));
    }

    // The further arguments go to the constructor of the object. The parent keeps the object
    // alive, so a caller may drop the returned reference.
    template <class Object, class... Args>
    static Ref<Object> add(Sprite& parent, Point position, Args&&... args) {
        auto object = make<Object>(std::forward<Args>(args)...);
        object->setPosition(position.x, position.y);
        parent.addChild(object);
        return object;
    }
};

TEST_F(DisplayListTest, AnImageIsScaledAndTurnedAboutItsPivotInsideItsParent) {
    const auto parent = add<Sprite>(root(), {100, 20});
    parent->setScale(2);
    const auto image = add<Image>(*parent, {10, 50}, texture(16, 16, quarters(16)));
    image->centerPivot();
    // Doubles the horizontal scale of the 16-pixel image. With the parent's scale of 2, that makes
    // 64 by 32 pixels before the turn.
    image->setWidth(32);
    image->setRotation(std::numbers::pi / 2);

    // A quarter turn clockwise about (120, 120): 32 pixels wide, 64 high, and the top left corner at the top right.
    const auto picture = frame();
    // The centre is at 100 + 2 * 10 = 120 and 20 + 2 * 50 = 120, so the turned image covers 104 to
    // 135 across and 88 to 151 down. The first row holds its four corner pixels, the second row
    // the pixels just outside.
    const std::tuple<int, int, std::uint32_t> pixels[] = {
        {135, 88, RED},   {135, 151, GREEN}, {104, 88, BLUE},   {104, 151, WHITE},
        {136, 88, BLACK}, {135, 87, BLACK},  {103, 151, BLACK}, {104, 152, BLACK},
    };
    for (const auto& [x, y, color] : pixels) {
        EXPECT_EQ(picture->getPixel32(x, y), color) << x << ", " << y;
    }
    // The size is measured around the turned image and includes the parent's own scale.
    EXPECT_NEAR(parent->width(), 32, 1e-9);
    EXPECT_NEAR(parent->height(), 64, 1e-9);
    // (18, 34) in the parent is (136, 88) on the stage, the top right corner. The image's own
    // origin went there in the turn, so the inverse must lead back to zero.
    const Point corner = image->transformToParent().inverse().apply({18, 34});
    EXPECT_NEAR(corner.length(), 0, 1e-9);
}

TEST_F(DisplayListTest, AlphaMultipliesDownTheTreeAndTheColourOffsetIsAdded) {
    const auto parent = add<Sprite>(root(), {});
    const auto image = add<Image>(*parent, {}, texture(4, 4, plain(0xFFC00020)));
    // Red is 0xC0 + 0x80 and stops at 0xFF; green is 0 + 0x40; blue stays 0x20.
    image->setColorOffset(0x804000);
    EXPECT_EQ(frame()->getPixel32(1, 1), 0xFFFF4020);

    parent->setAlpha(0.5);
    image->setAlpha(0.5);
    // The two halves make a quarter, over black. Red ends at 0x40, a quarter of the capped 0xFF;
    // without the cap before the alpha it would be 0x50.
    EXPECT_LE(difference(frame()->getPixel32(1, 1), 0xFF401008), 1);
}

TEST_F(DisplayListTest, NeighboursOfOnePageShareADrawCallAndWhatCannotBeSeenCostsNone) {
    const auto one = texture(4, 4, plain(RED));
    const auto other = texture(4, 4, plain(GREEN));
    add<Image>(root(), {}, one);
    // The images are 4 pixels wide and high, so the first four positions just touch the frame from
    // outside. They lie between two images of the other page, and drawing any of them would split
    // the single call. A position that is not a number must not get through either.
    for (const Point outside : {Point{-4, 0}, Point{WIDTH, 0}, Point{0, -4}, Point{0, HEIGHT}, Point{NAN, 0}}) {
        add<Image>(root(), outside, other);
    }
    add<Image>(root(), {}, other)->setVisible(false);
    add<Image>(root(), {}, other)->setAlpha(-1);
    add<Image>(root(), {}, nullptr);
    add<QuadBatch>(root(), {})->addImage(Image(one));
    EXPECT_EQ(drawCallsOfAFrame(), 1);

    // One pixel of this image reaches into the frame, at (0, 0), which is enough to cost a call.
    add<Image>(root(), {-3, -3}, other);
    EXPECT_EQ(drawCallsOfAFrame(), 2);
    EXPECT_EQ(frame()->getPixel32(0, 0), GREEN);
}

TEST_F(DisplayListTest, MoreQuadsThanOneBufferHoldsAreAllDrawn) {
    const auto batch = add<QuadBatch>(root(), {});
    Image dot(texture(2, 2, plain(RED)));
    // Tiles the frame with dots of 2 by 2 pixels, row by row: index WIDTH / 2 is the first of the
    // second row, at (0, 2). A lost quad would leave a hole. One image serves for all of them, as
    // the batch takes its state at the moment of the call.
    for (int index = 0; index < WIDTH * HEIGHT / 4; ++index) {
        dot.setPosition(index * 2 % WIDTH, index * 2 / WIDTH * 2);
        batch->addImage(dot);
    }
    EXPECT_EQ(difference(*frame(), *paintBitmap(WIDTH, HEIGHT, plain(RED))), 0);
}

TEST_F(DisplayListTest, NothingJittersFarAlongTheCourse) {
    const auto level = add<Sprite>(root(), {});
    const auto image = add<Image>(*level, {}, texture(16, 16, quarters(16)));
    root().setScale(2.11);
    // The two movements cancel out, so the image should stay at 20.3 before scaling. Single
    // precision has steps of 1/32 at 300,000 and of 2 at 30,000,000, so the positions must be
    // combined in double precision before they are narrowed.
    const auto frameAt = [&](double distance) {
        level->setX(-distance);
        image->setX(distance + 20.3);
        return frame();
    };
    const auto atTheStart = frameAt(0);
    for (const double distance : {300'000.01, 300'000.02, 30'000'000.7}) {
        EXPECT_EQ(difference(*frameAt(distance), *atTheStart), 0) << distance;
    }
}

TEST_F(DisplayListTest, StripsSideBySideShowNoHairline) {
    // The region has one extruded texel around it, and beyond that another colour.
    const auto page = texture(64, 64, [](int x, int y) { return x >= 3 && x < 42 && y < 61 ? 0x80FFFFFF : RED; });
    // The region covers x from 4 to 40 and y from 1 to 59, just inside the painted area of 3 to 41
    // and 0 to 60. Sampling more than one texel too far brings in red.
    const auto lines = AtlasDescription::splitLines("\npage.png\n\n\n\n\nstrip\n  density: 0.7\n  xy: 4, 1\n  size: "
                                                    "37, 59\n  orig: 53, 84\n  offset: 0, 0\n  index: -1");
    Image strip(TextureAtlas(*page, AtlasDescription(lines)).getTexture("strip"));
    strip.setScale(1.3);
    const auto batch = add<QuadBatch>(root(), {});
    for (int index = 0; index < 20; ++index) {
        batch->addImage(strip);
        // The width already includes the scale of 1.3, so each strip starts exactly where the one
        // before ends.
        strip.setX(strip.x() + strip.width());
    }

    // Half transparent, so an overlap would show as well as a gap.
    for (double scale = 0.5; scale < 3; scale += 0.173) {
        // The uneven steps of scale and offset put the seams at different fractions of a pixel
        // from round to round.
        root().setScale(scale);
        batch->setX(-scale * 31.7);
        const auto picture = frame();
        for (int x = 0; x < WIDTH; ++x) {
            // White at half alpha over black gives 0x80. An overlap would come near 0xC0, and a
            // gap would be darker.
            ASSERT_LE(difference(picture->getPixel32(x, 20), 0xFF808080), 1) << "at " << x << ", scale " << scale;
        }
    }
}

TEST_F(DisplayListTest, ABatchSkipsTransparentPartsAndLooksTheSame) {
    const auto page = texture(256, 256, [](int x, int y) -> std::uint32_t {
        // A ring 12 texels thick with a tiny dash in its hollow. The ring invites large gaps
        // between the patches, and the dash must not get lost in one.
        const bool onRing = std::abs(std::hypot(x - 120, y - 130) - 90) < 6;
        return onRing || (x >= 122 && x < 126 && y == 131) ? 0xA0FFFFFF : 0x00FFFFFF;
    });
    const Rectangle region{6, 3, 241, 250};
    const auto ring = make<Texture>(&page->page(), region, Point{241, 250});
    // The patches are given in fractions of the texture, so the sum is the share that gets drawn.
    // The ring itself fills about 0.11 of the region; the limit leaves room for patches that cover
    // more than the ring.
    double drawn = 0;
    for (const Patch& patch : ring->visiblePatches().all) {
        drawn += (patch.right - patch.left) * (patch.bottom - patch.top);
    }
    EXPECT_LT(drawn, 0.35);

    // An image is drawn whole unless its patches were asked for.
    const auto wholeRing = make<Texture>(&page->page(), region, Point{241, 250});
    // The negative scale turns the picture upside down and back to front, and the patches have to
    // follow.
    for (const double scale : {0.61, 1.0, 1.77, -1.3}) {
        const auto image = add<Image>(root(), {160.4, 119.7}, wholeRing);
        image->centerPivot();
        image->setScale(scale);
        const auto whole = frame();
        image->removeFromParent();
        image->setTexture(ring);
        const auto batch = add<QuadBatch>(root(), {});
        batch->addImage(*image);
        // The batch must not notice this, as it took over the quads in addImage.
        image->setTexture(wholeRing);
        // The filter's weights come in steps of 1/256, and may fall on the other side of one.
        EXPECT_LE(difference(*frame(), *whole), 2) << scale;
        // Empties the stage, or the next scale would be compared with this batch still in view.
        batch->dispose();
    }
}

TEST_F(DisplayListTest, ATurnedPictureLeavesOutItsEmptyMarginsAndLooksTheSame) {
    const auto painter = [](int x, int y) { return std::hypot(x - 70, y - 60) < 30 ? 0xC0FF8040 : 0x00FFFFFF; };
    const auto trimmed = texture(128, 128, painter);
    // Asking for the bounds is what makes this texture draw without its margins. The disc needs 60
    // by 60 of 128 by 128 texels, about 0.22 of the area.
    const Patch& bounds = trimmed->visiblePatches().bounds;
    EXPECT_LT((bounds.right - bounds.left) * (bounds.bottom - bounds.top), 0.3);
    const auto image = add<Image>(root(), {150.3, 110.6}, texture(128, 128, painter));
    image->centerPivot();
    for (const double turn : {0.4, -2.1}) {
        image->setRotation(turn);
        // A new texture for each turn, whose patches nobody has asked for, so that the reference
        // is drawn whole.
        image->setTexture(texture(128, 128, painter));
        const auto whole = frame();
        image->setTexture(trimmed);
        EXPECT_LE(difference(*frame(), *whole), 2) << turn;
    }
}

// Solid in a disc, fading to nothing at its edge.
std::uint32_t softDisc(int x, int y, std::uint32_t color) {
    // The alpha is full up to a distance of 40, about half at 50 and zero from 60 on. The alpha of
    // the given colour is ignored.
    const double distance = std::hypot(x - 64, y - 64);
    const double alpha = std::clamp((60 - distance) / 20, 0.0, 1.0);
    return static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 | (color & 0xFFFFFF);
}

TEST_F(DisplayListTest, OnlyWhatIsSolidUnderEveryFilteredTexelIsDrawnOpaque) {
    const auto disc = texture(128, 128, [](int x, int y) { return softDisc(x, y, RED); });
    const auto texels = paintBitmap(128, 128, [](int x, int y) { return softDisc(x, y, RED); });
    const Patches& patches = disc->visiblePatches();
    ASSERT_FALSE(patches.opaque.empty());
    // The patches must exceed 0.2 in total. One rectangle alone cannot: the largest in a circle of
    // radius 40 has 3200 of the 16384 texels, or 0.195.
    double solidArea = 0;
    for (const Patch& patch : patches.opaque) {
        solidArea += (patch.right - patch.left) * (patch.bottom - patch.top);
        const auto texel = [](double fraction) { return static_cast<int>(std::lround(fraction * 128)); };
        // Looks one texel beyond the patch on each side, because filtering at its edge mixes in
        // the neighbours. A single faded neighbour would make the edge translucent, though it is
        // drawn as opaque.
        for (int y = std::max(texel(patch.top) - 1, 0); y < std::min(texel(patch.bottom) + 1, 128); ++y) {
            for (int x = std::max(texel(patch.left) - 1, 0); x < std::min(texel(patch.right) + 1, 128); ++x) {
                ASSERT_EQ(texels->getPixel32(x, y) >> 24, 0xFFu) << x << ", " << y;
            }
        }
    }
    // The solid disc has a radius of 40 texels, so the largest square in it covers a fifth of the picture.
    EXPECT_GT(solidArea, 0.2);
}

// Scenery over scenery, some of it faded, with a whole image among it: drawn by patches, nearest opaque ones first, it
// must look as if each picture had been drawn whole over the ones before.
TEST_F(DisplayListTest, PicturesHideWhatLiesBehindThemAndLookAsIfDrawnInOrder) {
    const std::array<std::uint32_t, 4> colors{BLUE, GREEN, RED, WHITE};
    // Two sets from the same painters. Those in "whole" never enter a batch, so they serve as the
    // plain reference.
    std::vector<Ref<Texture>> patched;
    std::vector<Ref<Texture>> whole;
    for (const std::uint32_t color : colors) {
        const auto painter = [color](int x, int y) { return softDisc(x, y, color); };
        patched.push_back(texture(128, 128, painter));
        whole.push_back(texture(128, 128, painter));
    }
    const auto lay = [&](const std::vector<Ref<Texture>>& textures, bool inBatches) {
        // Disposing of a child takes it out of the parent, so the first place is filled anew until
        // none is left.
        while (root().numChildren() > 0) {
            root().getChildAt(0)->dispose();
        }
        for (int index = 0; index < 12; ++index) {
            Image image(textures[index % textures.size()]);
            image.setPosition(index * 23 - 20, index % 3 * 37);
            image.setScale(index % 2 ? 1.3 : 0.9);
            const double alpha = index % 4 == 1 ? 0.6 : 1;
            // Picture 6 stays a plain image in both rounds, so in the second one patches lie both
            // before and behind it.
            if (inBatches && index != 6) {
                const auto batch = add<QuadBatch>(root(), {});
                batch->setAlpha(alpha);
                batch->addImage(image);
            } else {
                const auto alone = add<Image>(root(), {image.x(), image.y()}, whole[index % whole.size()]);
                alone->setScale(image.scaleX());
                alone->setAlpha(alpha);
            }
        }
    };
    lay(whole, false);
    const auto inOrder = frame();
    lay(patched, true);
    // Something drawn first can hide what comes later behind it only by means of a depth buffer.
    // Without one, the comparison would say nothing about that.
    ASSERT_GT(host.gpuSurface().context()->depthBits(), 0);
    EXPECT_LE(difference(*frame(), *inOrder), 2);
}

TEST_F(DisplayListTest, TheFrameSurvivesALostContextAndAllocatesNothing) {
    // One texture comes from a bitmap and the other from compressed data, so both kinds have to be
    // restored after the loss.
    add<Image>(root(), {10, 10}, Texture::fromBitmap(paintBitmap(30, 30, quarters(30))))->setRotation(0.3);
    add<QuadBatch>(*add<Sprite>(root(), {50, 50}), {})->addImage(Image(texture(16, 16, quarters(16))));
    const auto before = frame();
    // Makes sure that the reference shows something; two black frames would be equal as well.
    ASSERT_EQ(before->getPixel32(50, 50), RED);

    host.loseGpuContext();
    EXPECT_EQ(difference(*frame(), *before), 0);

    // Counts only drawing and presenting, because frame() makes a picture of its own. The frame
    // before has already rebuilt whatever the lost context took.
    const AllocationCounter allocations;
    renderManager.draw();
    renderManager.present();
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(DisplayListTest, ChildrenMoveHearOfTheStageOnceAndGoWithTheirParent) {
    const auto parent = make<Sprite>();
    const auto first = add<Sprite>(*parent, {});
    const auto second = add<Sprite>(*parent, {});
    const auto late = make<Sprite>();
    // Adds a child while the parent is still announcing the stage. That child must hear of it
    // once, neither twice nor not at all.
    Listener<platform::Event&> addLate([&](platform::Event&) { parent->addChild(late); });
    Listener<platform::Event&> onStage;
    parent->addEventListener(DisplayObject::ADDED_TO_STAGE, addLate);
    first->addEventListener(DisplayObject::ADDED_TO_STAGE, onStage);
    late->addEventListener(DisplayObject::ADDED_TO_STAGE, onStage);

    root().addChild(parent);
    // Adding a child again to its own parent moves it to the end and announces nothing. The two
    // calls are those of "first" and "late", and the order is now second, late, first.
    parent->addChild(first);
    EXPECT_EQ(onStage.calls(), 2);
    EXPECT_EQ(std::pair(parent->getChildIndex(second), parent->getChildIndex(first)), std::pair(0, 2));

    // Takes "second" out of the parent, so disposing of the parent no longer reaches it.
    root().addChildAt(second, 0);
    parent->dispose();
    EXPECT_FALSE(first->isValid());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(second->isValid());
    // Only "second" remains: the disposed parent has left the root by itself.
    EXPECT_EQ(root().numChildren(), 1);
}

} // namespace
} // namespace tobrik::test
