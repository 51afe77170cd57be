/*
 * Tests how loaders turn pictures and atlas descriptions into cached textures and sprite sheets,
 * and how they report input they cannot use. For each test the fixture writes a sound picture and
 * its description to the data folder, and `run` drives one loader until the host settles. Results
 * are then looked up in the loading cache by name or path, or compared with a drawn frame.
 * Failures arrive as message events, and those of loaders that are not optional reach the
 * application as well.
 */
#include "display/Image.h"
#include "support/Listener.h"
#include "support/RenderTest.h"
#include "system/gfx/resource/SpriteSheet.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/DisplayListAtlasLoader.h"
#include "system/load/loader/SpriteSheetLoader.h"
#include "system/load/loader/TextureLoader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view ATLAS = R"(
sheet.png
size: 64,64
format: bgra
filter: linear
repeat: none
b
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 99, 99
  offset: 0, 0
  index: -1
Cell
  density: 0.7
  xy: 34, 2
  size: 28, 15
  orig: 40, 21
  offset: 0, 0
  index: 2
b
  rotate: false
  xy: 16, 32
  size: 4, 16
  orig: 99, 99
  offset: 0, 0
  index: -1)";

/// A whole description of one region.
std::string sheetNaming(std::string_view picture) {
    // Blank lines stand where ATLAS has format, filter, repeat and rotate, so the remaining lines
    // keep their places.
    return fmt::format("\n{}\nsize: 64,64\n\n\n\nb\n\nxy: 0, 0\nsize: 8, 8\norig: 8, 8\noffset: 0, 0\nindex: -1\n",
                       picture);
}

/// The description with one piece of it replaced.
std::string damaged(std::string_view piece, std::string_view replacement) {
    // Only the first match is replaced. A piece that is not in the text makes `find` return npos,
    // on which `replace` throws std::out_of_range, so a misspelt piece cannot pass as a damaged
    // file.
    std::string atlas(ATLAS);
    return atlas.replace(atlas.find(piece), piece.size(), replacement);
}

class TextureLoadersTest : public RenderTest {
protected:
    TextureLoadersTest() {
        // The sides match `size: 64,64` in ATLAS, so pixels of a region divide by 64 to give
        // texture coordinates.
        data.write("art/sheet.atf", asText(paintAtf(64, 64, quarters(64))));
        data.write("art/sheet.atlas", ATLAS);
    }

    /// Whether the loader finishes.
    bool run(const Ref<BaseLoader>& loader) {
        Listener<XEvent&> onFinished;
        // The listener goes on before the start, because a loader whose file is already cached can
        // finish inside `startTask`.
        loader->addXEventListener(ITask::FINISHED_EVENT, onFinished);
        loader->startTask();
        host.settle();
        // No call means that the load failed or is still waiting, and a second call means that it
        // finished twice; both give false.
        return onFinished.calls() == 1;
    }

    LoadingManager& cache = LoadingManager::getInstance();
};

TEST_F(TextureLoadersTest, ASpriteSheetHoldsTheSoundRegionsOfItsDescription) {
    ASSERT_TRUE(run(make<SpriteSheetLoader>("art/sheet.atlas")));
    const auto sheet = cache.getData<SpriteSheet>("art/sheet.atlas");

    // The description names sheet.png, but the texture comes from the .atf beside it and is cached
    // under its path with `tex` in front.
    EXPECT_EQ(sheet->getSheetTexture(), cache.getData<Texture2D>("texart/sheet.atf"));
    // An index of 2 becomes the suffix of `Cell_2`, while -1 adds none. ElementsAre also checks
    // the order, which is not byte order, as that would put the capital C first.
    EXPECT_THAT(sheet->getNames(), ElementsAre("b", "Cell_2"));
    EXPECT_THAT(sheet->getNames("C"), ElementsAre("Cell_2"));
    const auto region = sheet->getTexture("b");
    // The second `b` lies at 16, 32 and measures 4 by 16, so in a page of 64 it covers 16/64 =
    // 0.25, 32/64 = 0.5, 4/64 = 1/16 and 16/64 = 0.25.
    EXPECT_EQ(region->texCords(), (Rectangle{0.25, 0.5, 1.0 / 16, 0.25}));

    // A region has to be ready again after the graphics context is lost, without being fetched
    // anew from the sheet.
    host.loseGpuContext();
    EXPECT_TRUE(region->ready());
    sheet->removeRegion("b");
    EXPECT_EQ(sheet->getRegion("b"), nullptr);
    // The region is still held here, so removal must reach holders too and not just the sheet's
    // list of names.
    EXPECT_FALSE(region->ready());
    sheet->dispose();
    // Disposing of the sheet leaves its texture usable, so the two have separate lifetimes.
    EXPECT_TRUE(sheet->getSheetTexture()->ready());
}

TEST_F(TextureLoadersTest, AWorldAtlasSizesItsPicturesInUnitsFromLinesOrXml) {
    // The upper-case extension must still be read as XML. The atlas density of 2 serves regions
    // without their own, so `b` is 8 / 2 = 4 wide. Cell_2 overrides it with 0.5 and becomes 20 /
    // 0.5 = 40 by 21 / 0.5 = 42.
    data.write("art/sheet.XML", R"(<atlas density="2">
        <region name="b" x="16" y="32" width="8" height="32"/>
        <region name="Cell_2" x="34" y="2" width="20" height="21" density="0.5"/></atlas>)");

    // A description without an extension is read as lines.
    data.write("art/sheet", ATLAS);
    for (const auto& [file, height] :
         {std::pair("art/sheet.atlas", 21), std::pair("art/sheet", 21), std::pair("art/sheet.XML", 42)}) {
        // A name for each file makes the lookup below find the atlas of this pass and not that of
        // an earlier one.
        const std::string name = std::string("atlas of ") + file;
        ASSERT_TRUE(run(make<DisplayListAtlasLoader>(name, "art/sheet.atf", file)));
        const auto atlas = cache.getTextureAtlas(name);
        // Both kinds of description lead to 4: the lines give a width of 4 with no density, the
        // XML gives 8 at density 2.
        EXPECT_EQ(atlas->getTexture("b")->width(), 4);

        const auto image = make<display::Image>(atlas->getTexture("Cell_2"));
        root().addChild(image);
        // Cell_2 lies wholly in the top right quarter of the page, so it draws in one colour. From
        // the lines it is 28 / 0.7 = 40 wide and 15 / 0.7 = 21.4 high, which fills 21 rows.
        const auto expected = [height](int x, int y) { return x < 40 && y < height ? GREEN : BLACK; };
        EXPECT_EQ(difference(*frame(), *paintBitmap(WIDTH, HEIGHT, expected)), 0) << file;
        image->dispose();
    }
}

TEST_F(TextureLoadersTest, APaddedPictureIsStoredAtItsOwnSize) {
    // Neither picture exists as a file; the loaders find the bitmaps in the cache under the file
    // names.
    cache.addData("odd.png", paintBitmap(300, 200, plain(RED)));
    cache.addData("even.png", paintBitmap(256, 256, plain(RED)));
    ASSERT_TRUE(run(make<TextureLoader>("odd", "odd.png")));
    ASSERT_TRUE(run(make<TextureLoader>("even", "even.png")));

    const auto odd = cache.getData<Texture2D>("odd");
    EXPECT_EQ(std::pair(odd->width(), odd->height()), std::pair(300, 200));
    // The sides are padded to the next powers of two, 512 and 256, and the coordinates leave the
    // padding out. Width and height stay 300 and 200.
    EXPECT_EQ(odd->texCords(), (Rectangle{0, 0, 300.0 / 512, 200.0 / 256}));
    EXPECT_EQ(odd->getTexture()->getFileName(), "odd.png");
    // Sides of 256 need no padding, so the cache holds no SubTexture2D under this name and the
    // typed lookup gives null.
    EXPECT_EQ(cache.getData<SubTexture2D>("even"), nullptr);
}

TEST_F(TextureLoadersTest, ATextureLoadsItsOwnFile) {
    const auto texture = make<Texture2D>("art/sheet.atf");
    // The constructor only begins the load; the texture becomes ready once the host has settled.
    EXPECT_FALSE(texture->ready());
    host.settle();
    EXPECT_TRUE(texture->ready());
    // With the file loaded already, a second texture is ready straight from its constructor.
    EXPECT_TRUE(make<Texture2D>("art/sheet.atf")->ready());
    EXPECT_FALSE(make<Texture2D>(make<ByteArray>(noise(100)))->ready());
}

TEST_F(TextureLoadersTest, ADamagedFileStopsItsLoaderWithAMessage) {
    data.write("format.atf", asText(atfFile(6, 4, 4, {noise(16)})));
    data.write("short.atf", asText(atfFile(5, 8, 8, {noise(16)})));
    data.write("empty.atlas", "");
    data.write("lost.atlas", sheetNaming("missing.png"));
    // Cuts at the last `offset`, so the second `b` loses that line and its index while everything
    // before it stays whole.
    data.write("art/cut.atlas", ATLAS.substr(0, ATLAS.rfind("  offset")));
    data.write("art/garbled.atlas", damaged("xy: 34, 2", "xy: 34; 2"));
    // The number is too large for 32 bits. It must count as a line that does not read, not wrap
    // round to some other position.
    data.write("art/huge.atlas", damaged("xy: 34, 2", "xy: 34, 99999999999"));
    // A negative number reads well, so this one gets past the parser and fails the check against
    // the page.
    data.write("art/left.atlas", damaged("xy: 34, 2", "xy: -4, 2"));
    // The region would end at 2 + 150 = 152, below a page of 64.
    data.write("art/below.atlas", damaged("size: 28, 15", "size: 28, 150"));
    // Here 60 + 8 = 68 passes the right edge of the page.
    data.write("art/outside.xml", R"(<atlas><region name="outside" x="60" y="0" width="8" height="8"/></atlas>)");
    // A region without a name is reported by its position, counted from 1.
    data.write("art/nameless.xml", R"(<atlas><region name="b" x="0" y="0" width="8" height="8"/><region/></atlas>)");
    data.write("art/garbled.xml", R"(<atlas><region name="b" x="0" y="zero" width="8" height="8"/></atlas>)");
    data.write("art/short.xml", R"(<atlas><region name="b" x="0" y="0" width="8"/></atlas>)");
    data.write("art/flat.xml", R"(<atlas density="0"><region name="b" x="0" y="0" width="8" height="8"/></atlas>)");
    // `nan` can be read as a number but is not greater than zero, so it fails the same check as a
    // density of 0.
    data.write("art/void.xml", R"(<atlas><region name="b" x="0" y="0" width="8" height="8" density="nan"/></atlas>)");
    // Apart from the sprite sheets' texture, which their loaders store in another form under its path.
    data.write("art/world.atf", data.read("art/sheet.atf"));
    const auto atlas = [](const char* description) {
        return make<DisplayListAtlasLoader>("atlas", "art/world.atf", description);
    };
    const std::pair<Ref<BaseLoader>, const char*> cases[] = {
        {make<TextureLoader>("texture", "format.atf"), "Cannot load format.atf: Invalid ATF format"},
        {make<SpriteSheetLoader>("empty.atlas"), "empty.atlas"},
        {make<SpriteSheetLoader>("lost.atlas"), "missing.atf"},
        {make<SpriteSheetLoader>("art/cut.atlas"), "art/cut.atlas: it is cut short"},
        {make<SpriteSheetLoader>("art/garbled.atlas"), "art/garbled.atlas: line 16 does not read"},
        {make<SpriteSheetLoader>("art/left.atlas"), "art/left.atlas: region Cell_2 does not lie inside its page"},
        {make<DisplayListAtlasLoader>("atlas", "short.atf", "art/sheet.atlas"), "Cannot load short.atf: Truncated"},
        {atlas("empty.atlas"), "Cannot load empty.atlas: it is cut short"},
        {atlas("art/huge.atlas"), "Cannot load art/huge.atlas: line 16"},
        {atlas("art/below.atlas"), "Cannot load art/below.atlas: region Cell_2 does not lie"},
        {atlas("art/outside.xml"), "Cannot load art/outside.xml: region outside does not lie"},
        {atlas("art/nameless.xml"), "Cannot load art/nameless.xml: region 2 has no name"},
        {atlas("art/garbled.xml"), "Cannot load art/garbled.xml: region b has no whole number for y"},
        {atlas("art/short.xml"), "Cannot load art/short.xml: region b has no whole number for height"},
        {atlas("art/flat.xml"), "Cannot load art/flat.xml: its density is no positive number"},
        {atlas("art/void.xml"), "Cannot load art/void.xml: the density of region b is no positive number"},
    };
    for (const auto& [loader, message] : cases) {
        // The text is checked only if the listener runs, which is why the number of calls is
        // checked as well.
        Listener<XEvent&> onFailed(
            [&](XEvent& event) { EXPECT_THAT(*event.getData<std::string>(), HasSubstr(message)); });
        loader->addXEventListener(BaseLoader::EVENT_FAILED, onFailed);
        EXPECT_FALSE(run(loader)) << message;
        EXPECT_EQ(onFailed.calls(), 1) << message;
    }
    // None of these loaders is optional, so their failures also reach the application.
    EXPECT_NE(host.application().failure, "");
}

TEST_F(TextureLoadersTest, ALoadThatWaitsOnItselfFailsAndNamesTheFile) {
    // A description that names itself as its picture waits for the file it is loading. The next
    // two name each other, which closes the circle over two files.
    data.write("art/self.atlas", sheetNaming("self.atlas"));
    data.write("art/first.atlas", sheetNaming("second.atlas"));
    data.write("art/second.atlas", sheetNaming("first.atlas"));
    std::vector<std::string> messages;
    Listener<XEvent&> onFailed([&](XEvent& event) { messages.push_back(*event.getData<std::string>()); });
    for (const Ref<BaseLoader>& loader : std::initializer_list<Ref<BaseLoader>>{
             make<SpriteSheetLoader>("art/self.atlas"), make<TextureLoader>("art/sheet.atf", "art/sheet.atf"),
             make<SpriteSheetLoader>("art/first.atlas"), make<SpriteSheetLoader>("art/second.atlas")}) {
        loader->addXEventListener(BaseLoader::EVENT_FAILED, onFailed);
        // Being optional keeps a failure from ending the application; the event is still sent.
        loader->setOptional();
        loader->startTask();
    }
    host.settle();
    // The circle leads from first to second and back to first, so both of its messages name
    // art/first.atlas. The order in which the four arrive is left open.
    EXPECT_THAT(messages, testing::UnorderedElementsAre("Cannot load art/self.atlas: it waits for itself",
                                                        "Cannot load art/sheet.atf: it waits for itself",
                                                        "Cannot load art/first.atlas: it waits for itself",
                                                        "Cannot load art/first.atlas: it waits for itself"));
}

} // namespace
} // namespace tobrik::test
