/*
 * Plays the running game through its screens: the HUD, the tutorial hints, the pause menu, the
 * crash screen and its paid continue. A test launches and starts a run, usually through play(),
 * then drives it by taps, key presses, resizes or direct changes to the game's static state. Host
 * ticks let that take effect before elements, game state or rendered pixels are compared with what
 * is expected. Layout tests repeat this over several window shapes and convert between world
 * units, UI units and stage pixels. Game::sPaused, the rasterizing switch and the visibility of
 * hidden objects are shared state, so code that changes them for a measurement puts them back for
 * the steps that follow.
 */
#include "game/TutorialManager.h"
#include "game/bonus/BonusText.h"
#include "game/entities/Hero.h"
#include "game/level/Level.h"
#include "game/level/LevelFactory.h"
#include "screens/CannedServer.h"
#include "screens/Highscore.h"
#include "screens/Root.h"
#include "screens/ScreenFixture.h"
#include "screens/TobrikScreen.h"
#include "screens/ingame/GameOver.h"
#include "screens/ingame/Gameoverlay.h"
#include "screens/ingame/PauseMenu.h"
#include "screens/menu/MainMenu.h"
#include "screens/utils/Elements.h"
#include "screens/utils/PopUp.h"
#include "support/AllocationCounter.h"
#include "support/Listener.h"
#include "support/Pictures.h"
#include "system/gfx/RenderManager.h"
#include "system/locale/Locale.h"
#include "system/ui/XImage.h"
#include "system/ui/XText.h"
#include "system/ui/XUIManager.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace tobrik::test {
namespace {

// The plain mean of the three colour channels, leaving alpha out and rounding down: 0xFFFF0000
// gives 255 / 3 = 85. It serves to compare two renderings of one pixel, where no weighting by eye
// is needed.
int gray(std::uint32_t pixel) {
    return ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
}

/// Of a pixel 0xAARRGGBB in sRGB, as the eye weighs it.
double luminance(std::uint32_t pixel) {
    const auto linear = [pixel](int shift) {
        // Each channel is taken to 0..1 and its sRGB curve undone before weighting, since light
        // adds up linearly and sRGB values do not. A middle gray of 128 is 0.502 here and comes
        // out as about 0.216, not as a half.
        const double value = (pixel >> shift & 0xFF) / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1, the range that the contrast
    // formula in letterContrast() expects.
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Adds to the screen fixture what a test of a run needs: ways into a level or a tutorial step,
// bonus texts of the right class, and measurements taken from rendered frames.
class InGameTest : public ScreenFixture {
protected:
    // Goes by the text id. Besides choosing the class in bonusText(), it tells the placement test
    // which texts have to hold their position while they show.
    static bool isKill(std::string_view id) { return id.find("_KILLER") != std::string_view::npos; }

    /// The kind of text that the game shows with this text id, as it shows it.
    static Ref<BonusText> bonusText(std::string_view id, double x, double y) {
        const std::string text = Locale::translate(id, {50});
        // The id alone decides the class: a kill first, then a malus, and whatever is left counts
        // as something collected. An id with neither mark therefore ends up as a CollectBonusText.
        if (isKill(id)) {
            return make<KillerBonusText>(text, x, y);
        }
        if (id.starts_with("IDS_MALUS")) {
            return make<DamageText>(text, x, y);
        }
        return make<CollectBonusText>(text, x, y);
    }

    void play(const LaunchOptions& options = {}) {
        launch(options);
        startRun();
    }

    // Hands over the difference to the present balance, so the result does not depend on what the
    // profile started with. From 2 emeralds, a target of 0 gives -2 and a target of 50 gives 48.
    void setEmeralds(int emeralds) { give(0, emeralds - toInt(profile().getResource("mtx"))); }

    /// An element of a screen beneath the HUD.
    template <class Element = XDisplayObject>
    static Element& anywhere(std::string_view name) {
        return requireElement<Element>(*Root::getInstance(), name);
    }

    /// The frame as the game draws it now, with no time passing.
    Ref<platform::Bitmap> drawFrame() {
        // The picture is taken between draw() and present(), so it holds what was just drawn.
        // Without a tick, successive calls show the same moment and differ just by what the caller
        // changed in between.
        RenderManager::getInstance().draw();
        Ref<platform::Bitmap> frame = host().screenshot();
        RenderManager::getInstance().present();
        return frame;
    }

    /// The contrast ratio between the mean luminance of the pixels that only the text's letters cover and that of the
    /// pixels that only their outline covers, as drawn over the world at this opacity.
    double letterContrast(XText& label, double alpha) {
        // The label's own colours are kept here because the masks below overwrite them. They are
        // back in place before the frame that is measured.
        const std::uint32_t fill = label.textColor1();
        const std::uint32_t outline = label.textColor2();
        // Drawn in black, in white letters and in white, the text tells where letters and outline lie.
        label.setAlpha(1);
        // What lies behind the text is the same in all three pictures and cancels out when they
        // are subtracted. A pixel wholly inside a letter goes 0, 255, 255, so the first step is
        // 255 and the second 0; one wholly in the outline goes 0, 0, 255. A pixel that the text
        // leaves free changes in neither step. Full opacity is needed for these steps to reach
        // 255.
        label.setTextColor1(0);
        label.setTextColor2(0);
        const Ref<platform::Bitmap> dark = drawFrame();
        label.setTextColor1(0xFFFFFF);
        const Ref<platform::Bitmap> letters = drawFrame();
        label.setTextColor2(0xFFFFFF);
        const Ref<platform::Bitmap> white = drawFrame();
        label.setTextColor1(fill);
        label.setTextColor2(outline);
        // The requested opacity applies to the measured frame alone, and the label keeps it
        // afterwards. A further call may follow at once, as the masks begin by setting the opacity
        // to 1 again.
        label.setAlpha(alpha);
        const Ref<platform::Bitmap> frame = drawFrame();

        constexpr int WHOLLY = 230; // of 255: a pixel that the one part covers alone
        const double scale = XUIManager::getInstance().scale();
        // The text's bounds are in UI units and the frame is in pixels, hence the scale. The loops
        // clamp the result to the frame, so a text that reaches over the edge is measured by its
        // visible part.
        const Rectangle box = label.canvasTextBounds();
        double letterSum = 0;
        double outlineSum = 0;
        int letterCount = 0;
        int outlineCount = 0;
        for (int y = std::max(0, toInt(box.top() * scale)); y < std::min(frame->height(), toInt(box.bottom() * scale));
             ++y) {
            for (int x = std::max(0, toInt(box.left() * scale));
                 x < std::min(frame->width(), toInt(box.right() * scale)); ++x) {
                const int inLetters = gray(letters->getPixel32(x, y)) - gray(dark->getPixel32(x, y));
                const int inOutline = gray(white->getPixel32(x, y)) - gray(letters->getPixel32(x, y));
                // Pixels on the soft border between letter and outline, or between outline and
                // world, reach the threshold in neither mask and are left out, so blended colours
                // do not distort the means.
                if (inLetters >= WHOLLY) {
                    letterSum += luminance(frame->getPixel32(x, y));
                    ++letterCount;
                } else if (inOutline >= WHOLLY) {
                    outlineSum += luminance(frame->getPixel32(x, y));
                    ++outlineCount;
                }
            }
        }
        // Without a pixel of each kind the means below have no meaning, so an empty count is
        // reported as a failure of its own.
        EXPECT_GT(letterCount, 0);
        EXPECT_GT(outlineCount, 0);
        // Putting the lighter part on top makes the ratio the same for light letters on dark and
        // for dark letters on light. It runs from 1 for equal luminance to 1.05 / 0.05 = 21 for
        // white against black.
        const double lighter = std::max(letterSum / letterCount, outlineSum / outlineCount);
        const double darker = std::min(letterSum / letterCount, outlineSum / outlineCount);
        return (lighter + 0.05) / (darker + 0.05);
    }

    void unlockAllLevels() {
        // Counts from 1: level 0 is left as it is, and the tests that use this start it first,
        // without unlocking it.
        for (int id = 1; id < LEVEL_COUNT; ++id) {
            profile().unlockLevel(id, true);
        }
    }

    /// From the main menu, with the level unlocked; whether the run has begun.
    bool startLevel(int id) {
        const std::string card = fmt::format("uiLevel0{}", id);
        // A disabled card is taken to lie further right. There is a single tap on the arrow, so a
        // level that needed more than one would not be reached. The card's name has one digit
        // after the 0, as in uiLevel03.
        if (!element(card).enabled()) {
            tap("uiBtRight");
        }
        tap(card + ".uiBtLevel");
        return host().runUntil([] { return game().getState() == Game::GAME_STATE_PLAY; });
    }

    // The step is set directly, without playing up to it. The one tick lets the screen take it
    // over before the caller looks.
    void reachTutorialStep(int step) {
        TutorialManager::getInstance().setStep(step);
        host().tick();
    }

    /// Where the hero is drawn, in stage pixels: what changes in a frame when he is taken out of it. The level stands
    /// still for it, since a frame's step is the mean of the last two.
    Rectangle drawnHero() {
        // The two pictures may differ by the hero alone, so the game is paused and both ticks pass
        // no time. Rasterizing is on just for the pictures, and everything is put back before they
        // are compared.
        Game::sPaused = true;
        host().setRasterizing(true);
        host().tick(0);
        const Ref<platform::Bitmap> with = host().screenshot();
        Game::tobrik().setVisible(false);
        host().tick(0);
        const Ref<platform::Bitmap> without = host().screenshot();
        Game::tobrik().setVisible(true);
        host().setRasterizing(false);
        Game::sPaused = false;

        constexpr int THRESHOLD = 24;
        // The box starts inside out, so the first changed pixel sets all four sides. Right and
        // bottom are exclusive: changes in columns 10 to 19 give left 10, right 20 and width 10.
        int left = with->width(), top = with->height(), right = -1, bottom = -1;
        for (int y = 0; y < with->height(); ++y) {
            for (int x = 0; x < with->width(); ++x) {
                if (difference(with->getPixel32(x, y), without->getPixel32(x, y)) > THRESHOLD) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
            }
        }
        // A right side still at -1 means that no pixel changed by more than the threshold. The
        // empty rectangle then lets the caller notice by its width that the hero was not seen.
        return right < 0 ? Rectangle{}
                         : Rectangle{double(left), double(top), double(right - left), double(bottom - top)};
    }

    /// In stage pixels.
    static Rectangle onStage(const Rectangle& canvasArea) {
        // Bounds from the UI are in canvas units, while drawnHero() measures pixels. They can be
        // compared only after this step; at a scale of 0.5, an x of 300 lies at pixel 150.
        const double scale = XUIManager::getInstance().scale();
        return {canvasArea.x * scale, canvasArea.y * scale, canvasArea.width * scale, canvasArea.height * scale};
    }
};

// The number is cut off, not rounded: 50.5 reads 50 and 5.5 reads 5. The ketchup's height does not
// shrink to nothing with the points, being still 454 at 5.5, so near the end it is hidden through
// its visibility instead. The two plus signs belong to full health.
TEST_F(InGameTest, TheBottleShowsTheHitPoints) {
    play();
    const struct {
        double hitPoints;
        const char* text;
        double height;
        bool isFull;
        bool hasKetchup;
    } cases[] = {{50.5, "50", 713, false, true}, {5.5, "5", 454, false, false}, {100, "100", 1000, true, true}};
    for (const auto& [hitPoints, text, height, isFull, hasKetchup] : cases) {
        Game::tobrik().setHitPoints(hitPoints);
        host().tick();
        EXPECT_EQ(textOf("uiHitPoints"), text);
        EXPECT_EQ(element("uiLife").bounds().height, height);
        EXPECT_EQ(element("uiLife").visible(), hasKetchup);
        EXPECT_EQ(element("uiTomatoPlus").visible(), isFull);
        EXPECT_EQ(element("uiTomatoPlus2").visible(), isFull);
    }
}

TEST_F(InGameTest, TheHudShowsTheScoreAndEachBonusForThreeSeconds) {
    play();
    // Unlike the hit points, the score is rounded, and its thousands are grouped: 12479.6 reads
    // 12,480.
    profile().setScore(12'479.6);
    EXPECT_EQ(textOf("uiScore"), "SCORE 12,480");

    // The second bonus comes two seconds after the first, which shows that it starts the time
    // anew. At 4900 ms after the first and 2900 ms after the second the text still stands in full;
    // 200 ms later, 3100 ms after the second, it is gone.
    profile().setResource("bulbfly", 1);
    host().runFor(2000);
    profile().setResource("bulbfly", 2);
    host().runFor(2900);
    EXPECT_EQ(textOf("uiScoreBonus"), "+4%");
    EXPECT_EQ(element("uiScoreBonus").alpha(), 1);
    host().runFor(200);
    EXPECT_EQ(element("uiScoreBonus").alpha(), 0);
}

// For each window shape, batches of texts are made at awkward places and followed frame by frame.
// Their boxes are corrected for the scrolling of the world and then checked against the window,
// the HUD and each other.
TEST_F(InGameTest, BonusTextsKeepInTheWindowAndClearOfTheHudAndOfEachOtherWhileTheyShow) {
    // UI units between the view's edge and a text that it stops: the gap that each text keeps, and a little.
    constexpr double STOP_MARGIN = 16;
    constexpr double WORD_GAP = 40; // UI units, about a space at the texts' size
    play();
    // Where each text is made, in world units from the view's left or top edge, or from its right or bottom edge where
    // negative. A batch is made at once, in its order, and has gone before the next.
    struct Place {
        const char* id;
        double across;
        double down;
    };
    const std::vector<Place> batches[] = {
        {
            {"IDS_BONUS_HITPOINTS", 200, 200}, // where nothing is in the way
            {"IDS_SPIDER_KILLER", 5, 250},     // half out of the window, over the bottle
            {"IDS_BONUS_BULBFLY", 40, 25},     // over the emerald counter
            {"IDS_MALUS_HITPOINTS", 30, 160},  // behind the bottle
            {"IDS_LAVADROP_KILLER", -5, -5},   // out at the lower right
            {"IDS_BONUS_TOMATO", -40, 20},     // over the tomato counter
            {"IDS_BONUS_TOMATO", 10, -20},     // under the menu button
        },
        {
            {"IDS_MALUS_HITPOINTS", -5, 300}, // two hits where a narrow window puts the hero, half out at the right
            {"IDS_MALUS_HITPOINTS", -5, 300},
            {"IDS_BONUS_BULBFLY", 150, 330}, // two bulbflies in a row
            {"IDS_BONUS_BULBFLY", 150, 330},
        },
        {
            {"IDS_BONUS_BULBFLY", 5, 400}, // a bulbfly and a kill at the left edge
            {"IDS_SPIDER_KILLER", 5, 400},
            {"IDS_SPIDER_KILLER", 120, 190}, // a tomato under a kill, rising into it
            {"IDS_BONUS_TOMATO", 120, 240},
        },
    };
    for (const auto& [width, height] : {std::pair(720, 1280), {960, 720}, {1280, 720}, {1680, 720}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        host().resize(width, height);
        host().tick();

        // Collected anew for each window size, because the layout moves with it. Texts count by
        // the area that their letters take up, not by the bounds of the element.
        std::vector<Rectangle> hud;
        for (const char* name : {"uiBar", "uiDiamondIcon", "uiTomatoIcon", "uiTomatoPlus2"}) {
            hud.push_back(anywhere(name).canvasBounds());
        }
        for (const char* name : {"uiDiamondText", "uiTomatoText", "uiScore", "uiScoreBonus"}) {
            hud.push_back(anywhere<XText>(name).canvasTextBounds());
        }
        for (const char* name : {"uiBtMenu", "uiBtSound"}) {
            hud.push_back(Root::getInstance()->getChildByName(name)->canvasBounds());
        }
        // A narrow window shows the world between bars, and a text over a bar would have left the world.
        const Rectangle window = Level::viewBounds();

        Level& level = *Level::getInstance();
        XDisplayObject& layer = *level.getXLayer();
        for (const std::vector<Place>& batch : batches) {
            // The bonus shows beside the score for a while.
            profile().setResource("bulbfly", profile().getResource("bulbfly") + 1);
            host().tick();
            // The view's left and top edge in world units, read after the tick so that they match
            // the moment when the texts are made. Dividing the window by the UI scale gives the
            // view's size in the same units.
            const double left = Game::sGamePos + Game::sExtraScrollPos;
            const double top = -Level::cameraY() * Level::CAMERA_FOLLOW;
            const double worldWidth = window.width / Level::uiScale();
            const double worldHeight = window.height / Level::uiScale();
            std::vector<std::optional<Point>> kills;
            for (const auto& [id, across, down] : batch) {
                // A negative distance counts from the far edge: -5 across lies 5 units inside the
                // right edge, and 5 lies as far inside the left one.
                const double x = across < 0 ? left + worldWidth + across : left + across;
                const double y = down < 0 ? top + worldHeight + down : top + down;
                level.addBonusText(bonusText(id, x, y));
                // The newest child is the text just added. Its position is read after the level
                // has placed it, so a kill is held to the place it was given and not to the one it
                // was asked for.
                const XDisplayObject& text = *layer.getChildren().back();
                kills.push_back(isKill(id) ? std::optional(Point{text.x(), text.y()}) : std::nullopt);
            }
            // The first text of the first batch has nothing in its way, so it must stand exactly
            // where its world position maps to. This catches a placement that shifts texts without
            // need.
            if (&batch == &batches[0]) {
                const XDisplayObject& free = *layer.getChildAt(0);
                EXPECT_EQ(free.x(), (left + 200) * Level::uiScale() - 800);
                EXPECT_EQ(free.y(), (top + 200) * Level::uiScale() - 200);
            }

            // The world scrolls the texts out of the window, as everything in it. Seen from the world, they stay in
            // the window and clear of the HUD and of each other until they have faded, and a kill's does not move,
            // unless the camera, which follows the hero up and down, brings it to the view's edge.
            const Rectangle start = layer.canvasBounds();
            // Ends when the first text of the batch is gone, since from then on the child indices
            // no longer match those of the batch. A failure also ends it, which keeps one fault
            // from being reported for every frame.
            for (int frame = 0; layer.getChildren().size() == batch.size() && !HasFailure(); ++frame) {
                SCOPED_TRACE(fmt::format("frame {}", frame));
                const Rectangle now = layer.canvasBounds();
                std::vector<Rectangle> boxes;
                for (std::size_t index = 0; index < batch.size(); ++index) {
                    auto& label = dynamic_cast<XText&>(*layer.getChildAt(index));
                    SCOPED_TRACE(label.text());
                    Rectangle box = label.canvasTextBounds();
                    // Takes out how far the layer has moved since the batch was made. If the layer
                    // went from 0 to -30, a text now at 100 counts as being at 130.
                    box.x -= now.x - start.x;
                    // A text held at the upper or lower edge of the view follows the view and not
                    // the world, so its vertical position is left as it is on the screen, and a
                    // kill's height is not checked there.
                    const bool isAtEdge = std::abs(box.top() - window.top()) < STOP_MARGIN ||
                                          std::abs(box.bottom() - window.bottom()) < STOP_MARGIN;
                    if (!isAtEdge) {
                        box.y -= now.y - start.y;
                    }
                    EXPECT_TRUE(window.contains(box));
                    EXPECT_FALSE(
                        std::ranges::any_of(hud, [&box](const Rectangle& area) { return box.overlaps(area); }));
                    // Two texts closer than a space read as one.
                    const Rectangle spaced{box.x - WORD_GAP, box.y - WORD_GAP, box.width + 2 * WORD_GAP,
                                           box.height + 2 * WORD_GAP};
                    // Each box is compared with the ones before it, which covers every pair once.
                    // Widening one of the two is enough: with 30 units between them, a box widened
                    // by 40 overlaps its neighbour and fails.
                    EXPECT_FALSE(std::ranges::any_of(
                        boxes, [&spaced](const Rectangle& other) { return spaced.overlaps(other); }));
                    boxes.push_back(box);
                    if (kills[index]) {
                        EXPECT_EQ(label.x(), kills[index]->x);
                        if (!isAtEdge) {
                            EXPECT_EQ(label.y(), kills[index]->y);
                        }
                    }
                }
                host().tick();
            }
            // Lets the rest of the batch fade away. The next batch relies on an empty layer, as it
            // finds its texts by index from 0.
            host().runFor(2100);
        }
    }
}

// Each level is a different background, so the contrast is measured over all of them, at several
// window shapes and three heights.
TEST_F(InGameTest, EveryBonusTextReadsOverEveryLevelUntilItIsHalfFaded) {
    // Letters that stand out from their own outline read over whatever lies behind, since the outline goes with them.
    // Large text wants 4.5:1 at full strength; half faded, the background that shows through halves what is left.
    constexpr double SHOWN = 4.5;
    constexpr double HALF_FADED = 2;
    launch();
    host().setRasterizing(true);
    unlockAllLevels();
    for (int id = 0; id < LEVEL_COUNT; ++id) {
        SCOPED_TRACE(fmt::format("level {}", id));
        ASSERT_TRUE(startLevel(id));
        // At this step the tutorial's hand is gone, and settle() gives it the time to leave before
        // anything is measured.
        reachTutorialStep(TutorialManager::STEP4);
        settle();
        // The world stands while the texts fade, so that nothing comes in their way.
        Game::sPaused = true;
        for (const auto& [width, height] : {std::pair(720, 1280), {960, 720}, {1280, 720}, {2560, 1080}}) {
            SCOPED_TRACE(fmt::format("{}x{}", width, height));
            host().resize(width, height);
            host().tick();
            Level& level = *Level::getInstance();
            const Rectangle window = XUIManager::getInstance().bounds();
            // Two thirds across the window, in world units, the same for all the texts of one
            // window size; just the height varies.
            const double x = Game::sGamePos + Game::sExtraScrollPos + window.width / Level::uiScale() * 2 / 3;
            const double top = -Level::cameraY() * Level::CAMERA_FOLLOW;
            for (const double down : {0.15, 0.5, 0.85}) {
                // One id for each of two classes that bonusText() can make, a collected bonus and
                // a damage text. Kill texts are not measured here.
                for (const char* kind : {"IDS_BONUS_TOMATO", "IDS_MALUS_HITPOINTS"}) {
                    level.addBonusText(bonusText(kind, x, top + Game::GAME_VIEW_HEIGHT * down));
                    auto& label = dynamic_cast<XText&>(*level.getXLayer()->getChildren().back());
                    SCOPED_TRACE(fmt::format("{} at {}", label.text(), down));
                    // Full strength comes first and half strength second, which leaves the label
                    // half faded. That is how it appears in the optional screenshot below.
                    EXPECT_GE(letterContrast(label, 1), SHOWN);
                    EXPECT_GE(letterContrast(label, 0.5), HALF_FADED);
                }
            }
            if (const char* folder = std::getenv("TOBRIK_SCREENSHOTS")) {
                host().saveScreenshot(fmt::format("{}/bonus-texts-{}-{}x{}.png", folder, id, width, height));
            }
            // The texts must be gone before the next window size. Nothing looks at the pixels
            // during that wait, so rasterizing is off for it.
            host().setRasterizing(false);
            host().runFor(2100);
            host().setRasterizing(true);
        }
        // The flag is static and would outlast this level, so it is cleared before the next one
        // starts. Going back to the main menu is needed too, as startLevel() looks for its cards
        // there.
        Game::sPaused = false;
        game().setState(Game::GAME_STATE_START_MENU);
        settle();
        ASSERT_TRUE(topIs<MainMenu>());
    }
}

// Counts wrong pixels on both sides of the border between view and bars: bars with anything else
// in them, and view edges that the level leaves unpainted.
TEST_F(InGameTest, AWindowNarrowerThanTheWorldShowsEveryLevelInItsViewWithPlainBarsAround) {
    launch();
    unlockAllLevels();
    std::optional<std::uint32_t> barColor;
    for (int id = 0; id < LEVEL_COUNT; ++id) {
        SCOPED_TRACE(fmt::format("level {}", id));
        ASSERT_TRUE(startLevel(id));
        for (const auto& [width, height] : {std::pair(720, 1280), {1024, 1024}}) {
            SCOPED_TRACE(fmt::format("{}x{}", width, height));
            host().resize(width, height);
            host().tick();
            // The HUD and the vignette lie over the bars too; only the world is looked at here.
            Root::getInstance()->setVisible(false);
            const Ref<platform::Bitmap> shot = host().screenshot();
            if (const char* folder = std::getenv("TOBRIK_SCREENSHOTS")) {
                host().saveScreenshot(fmt::format("{}/bars-{}-{}x{}.png", folder, id, width, height));
            }
            Root::getInstance()->setVisible(true);

            const int top = toInt(Game::sViewPort.top());
            const int bottom = toInt(Game::sViewPort.bottom());
            // Makes sure that there is a bar above the view. The bar's colour is read from the
            // corner pixel, which would otherwise belong to the world.
            ASSERT_GT(top, 0);
            // Taken once, from the first picture, and kept for the rest, so the bars must have one
            // and the same colour in all levels and at both sizes.
            barColor = barColor.value_or(shot->getPixel32(0, 0));
            int inBars = 0;
            int unfilled = 0;
            for (int y = 0; y < height; ++y) {
                const bool inView = y >= top && y < bottom;
                for (int x = 0; x < width; ++x) {
                    const bool plain = shot->getPixel32(x, y) == *barColor;
                    inBars += !inView && !plain;
                    // Inside the view, just its first and last row are looked at. With a view from
                    // 100 to 900 these are rows 100 and 899; a bar-coloured pixel there means that
                    // the level does not reach the edge. Further in, that colour is not counted.
                    unfilled += inView && plain && (y == top || y == bottom - 1);
                }
            }
            EXPECT_EQ(inBars, 0);
            EXPECT_EQ(unfilled, 0);
        }
        // The menu is used again for the next level, so the window gets a shape without the tall
        // bars before returning to it.
        host().resize(960, 720);
        game().setState(Game::GAME_STATE_START_MENU);
        settle();
        ASSERT_TRUE(topIs<MainMenu>());
    }
}

// The first shape, 960x720, sets the reference: the hero's size and the course ahead of him in
// world units. The other shapes must show him as large and at least as much of the course.
TEST_F(InGameTest, AtEveryShapeTheHeroFliesWhollyInViewWithTheCourseAheadAndClearOfTheHudAndTheHints) {
    play();
    reachTutorialStep(TutorialManager::STEP1_FLY_UP);
    double heroWidth = 0;   // world units
    double courseAhead = 0; // world units from the hero's front to the view's right edge
    for (const auto& [width, height] : {std::pair(960, 720), {720, 1280}, {1024, 1024}, {1280, 720}, {2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        host().resize(width, height);
        host().tick();
        const Rectangle hero = drawnHero();
        ASSERT_GT(hero.width, 0);
        EXPECT_TRUE(hero.left() > 0 && hero.top() > 0 && hero.right() < width && hero.bottom() < height);
        // Pixels from the hero's front to the window's right edge, divided by the game's scale so
        // that windows of different sizes can be compared.
        const double ahead = (width - hero.right()) / Game::sScale;
        if (heroWidth == 0) {
            heroWidth = hero.width / Game::sScale;
            courseAhead = ahead;
        }
        // His wings take up more or less room from one frame of his flight to the next.
        EXPECT_NEAR(hero.width / Game::sScale, heroWidth, 0.1 * heroWidth);
        // The one unit of slack allows for the measurement in whole pixels and for the movement of
        // the wings.
        EXPECT_GE(ahead, courseAhead - 1);

        auto& hint = anywhere<XText>("uiText");
        // Ends on the step it began with, so the hero is measured under the same hint at each
        // window size. The hints are held against the hero's box from before the steps changed.
        for (const int step : {TutorialManager::STEP2_WOOSH, TutorialManager::STEP3, TutorialManager::STEP1_FLY_UP}) {
            reachTutorialStep(step);
            EXPECT_FALSE(hint.isCut()) << hint.text();
            EXPECT_TRUE(XUIManager::getInstance().bounds().contains(hint.canvasTextBounds())) << hint.text();
            EXPECT_FALSE(onStage(hint.canvasTextBounds()).overlaps(hero)) << hint.text();
        }
        std::vector<Rectangle> hud;
        for (const char* name : {"uiBar", "uiDiamondIcon", "uiTomatoIcon", "uiTomatoPlus2"}) {
            hud.push_back(onStage(anywhere(name).canvasBounds()));
        }
        for (const char* name : {"uiDiamondText", "uiTomatoText", "uiScore"}) {
            hud.push_back(onStage(anywhere<XText>(name).canvasTextBounds()));
        }
        for (const char* name : {"uiBtMenu", "uiBtSound"}) {
            hud.push_back(onStage(Root::getInstance()->getChildByName(name)->canvasBounds()));
        }
        for (const Rectangle& area : hud) {
            EXPECT_FALSE(area.overlaps(hero)) << area.x << "," << area.y << " " << area.width << "x" << area.height;
        }
    }
}

TEST_F(InGameTest, TheHudTakesNoTouchAndAllocatesNothingWhileItsTextsStand) {
    play();
    reachTutorialStep(TutorialManager::STEP1_FLY_UP);
    // A click that no UI element takes is reported as a touch outside. One click on the middle of
    // each of the five elements must therefore give five calls; fewer would mean that part of the
    // HUD swallows touches meant for the game.
    Listener<XEvent&> outside;
    XUIManager::getInstance().addXEventListener(XUIManager::TOUCH_OUTSIDE, outside);
    for (const char* name : {"uiBar", "uiScore", "uiTomatoIcon", "uiTutorial", "uiText"}) {
        host().input.click(centerOf(anywhere(name)));
    }
    EXPECT_EQ(outside.calls(), 5);

    profile().setScore(1'234'567.1);
    // The first update may allocate, as it brings a new text. The counter starts after it, and
    // 1234567.3 rounds to the same number as 1234567.1, so the second update has nothing to change
    // on the screen.
    top().update(0);
    const AllocationCounter allocations;
    profile().setScore(1'234'567.3);
    top().update(0);
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(InGameTest, TheTutorialActsOutEachStep) {
    play();
    const auto& text = anywhere<XText>("uiText");
    // Held weakly because the hand goes away at the last step: the check at the end sees the
    // reference become empty, which an owning one would prevent.
    const Weak<XImage> hand = &anywhere<XImage>("uiTutorial");
    EXPECT_FALSE(text.visible() || hand->isShown());

    reachTutorialStep(TutorialManager::STEP1_FLY_UP);
    EXPECT_THAT(text.text(), HasSubstr("Space"));
    EXPECT_EQ(hand->image(), "one_finger_tap");
    host().runFor(250);
    EXPECT_EQ(hand->image(), "one_finger_tap_up");

    reachTutorialStep(TutorialManager::STEP2_WOOSH);
    EXPECT_THAT(text.text(), StartsWith("Swipe"));
    EXPECT_EQ(hand->image(), "one_finger_tap_woosh");
    // The swipe follows the clock, crossing from -500 to 499 once a second: at 1250 ms the hand is
    // at 250 - 500 = -250.
    EXPECT_EQ(hand->x(), host().milliseconds() % 1000 - 500.0);

    reachTutorialStep(TutorialManager::STEP3);
    EXPECT_TRUE(text.visible());
    EXPECT_FALSE(hand->isShown());

    reachTutorialStep(TutorialManager::STEP4);
    settle();
    EXPECT_FALSE(hand);
}

TEST_F(InGameTest, OnATelevisionTheTutorialPressesTheRemote) {
    play({.fireTV = true});
    reachTutorialStep(TutorialManager::STEP1_FLY_UP);
    expectTidy("tutorial-tv-1");
    reachTutorialStep(TutorialManager::STEP2_WOOSH);
    EXPECT_TRUE(anywhere("uiTutorialRemote").isShown());
    EXPECT_THAT(anywhere<XText>("uiText").text(), StartsWith("Press right"));
    EXPECT_NE(anywhere<XImage>("uiTutorial").image(), "one_finger_tap_woosh");
    EXPECT_EQ(anywhere("uiTutorial").x(), 260);
}

TEST_F(InGameTest, ThePauseMenuLeadsOn) {
    play();
    // From here Back is pressed twice and must go one level at a time: from the highscores to the
    // pause menu, then into the run. The second half resumes by keys alone, with the focus moved
    // to the first button.
    tapRoot("uiBtMenu");
    ASSERT_TRUE(topIs<PauseMenu>());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_X);
    tap("uiBt2");
    EXPECT_TRUE(topIs<Highscore>());
    press(Keyboard::BACK);
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PAUSED);
    press(Keyboard::BACK);
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PLAY);
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_PAUSE);

    press(Keyboard::ESCAPE);
    press(Keyboard::DOWN);
    EXPECT_TRUE(element("uiBt1").hasFocus());
    press(Keyboard::ENTER);
    EXPECT_TRUE(topIs<Gameoverlay>());
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PLAY);
}

TEST_F(InGameTest, ACrashIsRankedByWhoCrashed) {
    play();
    // An unregistered player's score gets a rank and an invitation to register. The message shows
    // 1500.4 rounded and grouped, as the HUD does.
    crash(1500.4);
    EXPECT_THAT(textOf("uiMessage"), AllOf(HasSubstr("1,500"), HasSubstr("number 1."), HasSubstr("Register")));
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_HOME);

    registerAs("Vlad");
    // After the 1500 from before, 2000 is a record. The 1000 that follows is below both and gets
    // the other message.
    for (const auto& [score, message] : {std::pair{2000, "New record"}, {1000, "You can beat that"}}) {
        tap("uiBtRestart");
        EXPECT_EQ(game().getState(), Game::GAME_STATE_PLAY);
        EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_PAUSE);
        crash(score);
        EXPECT_THAT(textOf("uiMessage"), HasSubstr(message));
    }

    tap("uiBtRestart");
    // Stopped when the new run has already begun, so it is the crash that finds no server. The
    // score must still show, and the screen must still close.
    stopServer();
    crash(700);
    EXPECT_THAT(textOf("uiMessage"), AllOf(HasSubstr("700"), HasSubstr("Without a connection")));
    tap("uiBtClose");
    EXPECT_TRUE(topIs<MainMenu>());
}

TEST_F(InGameTest, WithoutALoginTheScoreShowsAndAContinueFails) {
    play({.serverAddress = NO_SERVER});
    crash(42);
    EXPECT_THAT(textOf("uiMessage"), AllOf(HasSubstr("42"), HasSubstr("Without a connection")));
    // With no server to name a price, the continue is still offered, at 2 emeralds. Tapping it
    // leads to a popup and not to a resurrection.
    EXPECT_EQ(textOf("uiMTXAmount"), "2");
    tap("uiMTXResurrect");
    ASSERT_TRUE(topIs<PopUp>());

    // Back answers the popup first and then the screen, and nothing stays behind to block the next run.
    const Weak<XScreen> popUp = &top();
    press(Keyboard::BACK);
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(topIs<GameOver>());
    press(Keyboard::BACK);
    EXPECT_EQ(game().getState(), Game::GAME_STATE_START_MENU);
}

TEST_F(InGameTest, TheContinuePriceStandsOnItsEmeraldAsTallAsItsLabel) {
    play();
    crash(10);
    auto& gameOver = dynamic_cast<TobrikScreen&>(top());
    for (const auto& [width, height] : {std::pair(720, 1280), {960, 720}, {1280, 720}, {2560, 1080}}) {
        host().resize(width, height);
        // Prices of one to four digits, as the number's width is what could push it off the
        // emerald. They are set directly on the button, without asking a server.
        for (const int price : {2, 10, 100, 1000}) {
            gameOver.setMTXButton(gameOver.findButton("uiMTXResurrect"), "resurrect", price);
            host().tick();
            EXPECT_TRUE(priceIsOnItsEmerald("uiMTXResurrect")) << width << "x" << height << ": " << price;
        }
    }
}

TEST_F(InGameTest, AContinueCostsTheServersPriceOnceHoweverOftenItIsTapped) {
    play();
    setEmeralds(0);
    crash(10);
    // Read from the button, so the test holds for whatever price the server names.
    const int price = std::stoi(textOf("uiMTXAmount"));
    tap("uiMTXResurrect");
    EXPECT_EQ(textOf("uiTitle"), "Not enough emeralds");
    tap("uiBt1");

    setEmeralds(50);
    // Two presses in a row on the same button. The balance must have dropped by one price, so the
    // second press may not buy again.
    click("uiMTXResurrect");
    tap("uiMTXResurrect");
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PLAY);
    EXPECT_TRUE(topIs<Gameoverlay>());
    EXPECT_EQ(profile().getResource("mtx"), 50 - price);
    EXPECT_EQ(host().analytics.events.back(), (Analytics::TrackedEvent{"mtx", "resurrect01", "resurrection", 1}));

    // After one continue in this run, and with no server to ask, the next one is offered at 4,
    // twice the 2 of a first continue without a server.
    stopServer();
    crash(20);
    EXPECT_EQ(textOf("uiMTXAmount"), "4");
}

TEST_F(InGameTest, AContinueThatIsAnsweredTooLateResurrectsNobody) {
    play();
    setEmeralds(50);
    crash(10);
    // Drops what was recorded up to the crash, so the check at the end speaks of the continue and
    // the restart alone.
    host().analytics.events.clear();
    click("uiMTXResurrect");
    // The restart comes while the continue is still under way. A late answer must not reach the
    // hero of the new run, which would show in his immunity and in a tracked event.
    tap("uiBtRestart");
    EXPECT_FALSE(Game::tobrik().immunity());
    EXPECT_THAT(host().analytics.events, testing::IsEmpty());
}

TEST_F(InGameTest, TheHighscoresStayShutWhileAContinueIsOnItsWay) {
    play();
    setEmeralds(50);
    crash(10);
    click("uiMTXResurrect");
    // The continue was asked for first and wins: the tap on the highscores opens nothing, and the
    // run goes on.
    tap("uiBtHighscore");
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PLAY);
    EXPECT_TRUE(topIs<Gameoverlay>());
}

TEST_F(InGameTest, TheScoreReachesASlowServerAfterAQuickPlayAgain) {
    play();
    // A fresh hero cannot be hurt for a while, and the hit below has to count.
    ASSERT_TRUE(host().runUntil([] { return !Game::tobrik().indestructible(); }));

    // With every connection taken, the report has not even started when the screen goes.
    CannedServer server("{}");
    server.holdBack(true);
    // Fills every connection with a request that the server holds back. The crash report then has
    // to wait in the queue, which is the situation to be tested.
    for (int request = 0; request < ServerManager::MAX_SIMULTANEOUS_REQUESTS; ++request) {
        ServerManager::getInstance().call("games/player");
    }
    Game::sScore = 1234;
    // Ten times the full hit points, so a single hit ends the run whatever state the hero is in.
    Game::tobrik().hit(10 * Game::tobrik().hitMaxPoints());
    ASSERT_TRUE(host().pumpUntil([this] {
        host().tick(100);
        return topIs<GameOver>() && top().findButton("uiBtRestart");
    }));
    host().runFor(500);
    // Read before the restart, while it still belongs to the run that crashed, for comparison with
    // what the server receives.
    const int score = game().getFinalScore();
    const Weak<XScreen> gameOver = &top();
    click("uiBtRestart");
    host().runFor(500);
    // The screen must be destroyed while its report is still unsent. Without these two checks, the
    // report could have gone out early and the end of the test would prove nothing.
    ASSERT_FALSE(gameOver);
    ASSERT_THAT(server.callsTo("games/crashed"), testing::IsEmpty());

    server.holdBack(false);
    settle();
    // Exactly one report, with the score of the first run: neither lost with its screen nor sent
    // twice.
    EXPECT_THAT(server.callsTo("games/crashed"), testing::ElementsAre(Json{{"score", score}, {"level", 0}}));
}

TEST_F(InGameTest, AScreenThatIsFadingOutNoLongerActsOnTheBackKey) {
    play();
    crash(10);
    click("uiBtRestart");
    // Stops at the moment when the new run plays while the old screen is still on top, fading out.
    // The assertion after it makes sure that this overlap was really met.
    ASSERT_TRUE(host().runUntil([] { return game().getState() == Game::GAME_STATE_PLAY; }));
    ASSERT_TRUE(topIs<GameOver>());
    press(Keyboard::BACK);
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PAUSED) << "the new run pauses, and is not given up";

    tap("uiBt1");
    press(Keyboard::ESCAPE);
    ASSERT_TRUE(topIs<PauseMenu>());
    // The same overlap the other way round: the pause menu is left for the main menu, and Back is
    // pressed at once. If the fading pause menu took the key, it would resume the run.
    click("uiBt3");
    press(Keyboard::BACK);
    EXPECT_EQ(game().getState(), Game::GAME_STATE_START_MENU) << "the run that was given up does not go on";
    EXPECT_TRUE(host().application().exitStatus()) << "the press is the menu's own, a step after the tap";
}

TEST_F(InGameTest, AQuickSecondBackIsTakenByTheClosingList) {
    play();
    press(Keyboard::BACK);
    tap("uiBt2");
    ASSERT_TRUE(topIs<Highscore>());
    // Both presses come with no tick between them, so the second one meets the list while it
    // closes. Were it passed on to the pause menu, the run would resume and the state would be
    // PLAY.
    host().input.pressKey(Keyboard::BACK);
    host().input.pressKey(Keyboard::BACK);
    settle();
    EXPECT_EQ(game().getState(), Game::GAME_STATE_PAUSED);
    EXPECT_TRUE(topIs<PauseMenu>());
}

} // namespace

} // namespace tobrik::test
