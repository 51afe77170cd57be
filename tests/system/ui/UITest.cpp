/*
 * Puts up a running UI over a tiny hand-made library and lets tests open screens in it. The
 * constructor writes texts, atlas, texture and library into the data folder, each before the call
 * that loads it, and registers the font that the library's templates name. After that, open()
 * wraps a test's markup in a screen file of its own and plays the clock forward, and colorAt()
 * draws a frame and reads one pixel back.
 */
#include "system/ui/UITest.h"

#include "system/basic/DisposeManager.h"
#include "system/clock/ClockManager.h"
#include "system/gfx/resource/SubTexture2D.h"
#include "system/input/InputManager.h"
#include "system/locale/LocalisationManager.h"
#include "system/ui/XLibraryManager.h"
#include "system/ui/font/XBitmapFont.h"

#include <fmt/core.h>

namespace tobrik {

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Rectangle, not in test. Failed comparisons then print the four numbers.
void PrintTo(const Rectangle& rectangle, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", rectangle.x, rectangle.y, rectangle.width, rectangle.height);
}

namespace test {
namespace {

constexpr std::string_view SHARED_LIBRARY = R"(
    <sheet name="shared" atlas="shared.atlas"/>
    <templates>
        <template name="tFont" font="Blocks" textsize="100" width="400" height="400"/>
        <template name="tHighlight"><state name="highlighted" colorOffset="0x000040"/></template>
        <template name="tButton" template="tHighlight" text="default" width="300" height="200">
            <state name="disabled" alpha=".5"/>
            <image name="uiSkin" image="white" color="0x00FF00" width="100%" height="100%"/>
            <text name="uiLabel" template="tFont" width="100%" height="100"/>
        </template>
    </templates>)";

// The cells match the 30 by 10 bitmap painted in the constructor: ids 97 and 228 share the red
// cell at x 1, 98 takes the blue one at 11 and 42 the green one at 21. Each glyph keeps one texel
// away from the cell's edge. The kerning pair draws "b" 3 units closer after "a".
constexpr std::string_view FONT = R"(<font><info size="10"/><common lineHeight="10" base="8"/><chars>
    <char id="32" x="0" y="0" width="0" height="0" xadvance="10"/>
    <char id="97" x="1" y="1" width="8" height="8" xoffset="1" yoffset="1" xadvance="10"/>
    <char id="228" x="1" y="1" width="8" height="8" xoffset="1" yoffset="1" xadvance="10"/>
    <char id="98" x="11" y="1" width="8" height="8" xoffset="1" yoffset="1" xadvance="10"/>
    <char id="42" x="21" y="1" width="8" height="8" xoffset="1" yoffset="1" xadvance="10"/>
    </chars><kernings><kerning first="97" second="98" amount="-3"/></kernings></font>)";

// Size and original size come from the same arguments and the offset is zero, so no region counts
// as trimmed.
std::string atlasRegion(std::string_view name, int x, int y, int width, int height) {
    return fmt::format("{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n  offset: 0, 0\n"
                       "  index: -1\n",
                       name, x, y, width, height);
}

// Has to agree with the regions written to shared.atlas. "halves" spans x 16 to 47, so the change
// at 32 gives it 16 red and 16 blue columns. The red beside "frame" begins at x 60, four texels
// before the region, which keeps white away from its edge.
std::uint32_t sheetColor(int x, int y) {
    if (y >= 64) {
        return x < 32 ? RED : BLUE;
    }
    if (x < 60) {
        return WHITE;
    }
    return x >= 80 && x < 96 && y >= 16 && y < 48 ? GREEN : RED;
}

} // namespace

void RecordingScreen::onCreated() {
    if (mModal) {
        block();
    }
    load(mFile);
}

void RecordingScreen::onButtonClick(XButton& button) {
    // Recorded before anything can throw, so a test sees the click even if the handler fails.
    clicks.push_back(button.name());
    if (!lacks.empty()) {
        throw std::runtime_error("Element " + lacks + " not found");
    }
    XScreen::onButtonClick(button);
}

UITest::UITest() {
    host.resize(1024, 768);
    ClockManager::getInstance().addClockObject(&DisposeManager::getInstance());
    InputManager::getInstance().init();
    ui.init();

    // Its width is no power of two, so the glyphs lie in a padded texture.
    const auto blocks = paintBitmap(30, 10, [](int x, int) { return std::array{RED, BLUE, GREEN}[x / 10]; });
    // The name must stay the one in the font attribute of the template tFont.
    XText::registerBitmapFont(make<XBitmapFont>("Blocks", make<Texture2D>(blocks)->createSubTexture({0, 0, 30, 10}),
                                                XmlDocument::parse(FONT)));

    data.write("lang/lang.xml", R"(<data><string id="IDS_AB"><en-US>ab</en-US></string></data>)");
    LocalisationManager::getInstance().load();
    // The page size must equal the side given to writeAtf() below, and the rectangles must fit
    // what sheetColor() paints.
    data.write("shared.atlas", "\nshared.png\nsize: 128,128\nformat: bgra\nfilter: linear\nrepeat: none\n" +
                                   atlasRegion("white", 8, 8, 16, 16) + atlasRegion("halves", 16, 80, 32, 16) +
                                   atlasRegion("frame", 64, 0, 64, 64));
    writeAtf("shared.atf", 128, sheetColor);
    writeLibrary("Shared.xml", SHARED_LIBRARY);
    XLibraryManager::getInstance().loadLibraries({"Shared.xml"});
    host.settle();
    host.tick();
}

void UITest::writeLibrary(const std::string& file, std::string_view library, std::string_view screen) {
    data.write("ui/" + file,
               fmt::format(R"(<data><library>{}</library><screen width="100%" height="100%">{}</screen></data>)",
                           library, screen));
}

void UITest::writeAtf(const std::string& file, int side, const Painter& painter) {
    data.write(file, asText(paintAtf(side, side, painter)));
}

Ref<RecordingScreen> UITest::open(std::string_view children, bool modal) {
    // The number goes up before use, so the first file is Screen1.xml and a second screen in the
    // same test doesn't overwrite it.
    const std::string file = fmt::format("Screen{}.xml", ++mNumScreens);
    writeLibrary(file, "<imports><lib>Shared.xml</lib></imports>", children);
    const auto screen = make<RecordingScreen>(file, modal);
    ui.addChild(screen);
    host.settle();
    play(300);
    return screen;
}

// Cuts the time into steps of at most 100 ms and draws after each: 250 becomes ticks of 100, 100
// and 50. Zero neither ticks nor draws.
void UITest::play(std::uint32_t milliseconds) {
    constexpr std::uint32_t STEP = 100; // milliseconds
    for (std::uint32_t time = 0; time < milliseconds; time += STEP) {
        host.tick(std::min(STEP, milliseconds - time));
        frame();
    }
}

std::uint32_t UITest::colorAt(double x, double y) {
    const Point at = pixel(x, y);
    // The casts drop any fraction of a pixel. BLACK's bits are set whatever the frame holds there,
    // so results can be compared with the plain colour constants.
    return frame()->getPixel32(static_cast<int>(at.x), static_cast<int>(at.y)) | BLACK;
}

} // namespace test
} // namespace tobrik
