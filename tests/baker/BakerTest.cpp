/*
 * Runs the baker as a separate process on a temporary assets folder and checks what it leaves
 * behind. A test writes small sources with known colours or tones, bakes them, then decodes the
 * results with general libraries and compares texels, samples or bytes. The count of pieces that
 * the baker prints tells what the cache spared it. Bakes within a test share a folder, and a cache
 * unless another is named, so their order decides what that count should be.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <mpg123.h>
#include <squish.h>
#include <stb_image.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <sstream>

namespace tobrik::baker {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Rgba = std::array<uint8_t, 4>;

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};

std::string contentOf(const fs::path& file) {
    // A file that cannot be opened gives an empty string and no error.
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

std::string svg(std::string_view viewBox, std::string_view body, std::string_view attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" {}>{}</svg>)", viewBox, attributes,
                       body);
}

std::string flood(std::string_view colour) {
    // Far larger than the pictures it is used in, so it fills them even where the viewBox starts
    // at a negative corner such as -20 -7.5.
    return fmt::format(R"(<rect x="-999" y="-999" width="9999" height="9999" fill="{}"/>)", colour);
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<Rgba> texels;

    // Texels lie row by row. An x beyond the width would quietly read from the next row, while an
    // index past the end throws.
    Rgba at(int x, int y) const { return texels.at(y * width + x); }
};

// Reads an ATF texture that holds a single image and returns it as RGBA. Both length fields are
// checked against the file's size, so data behind that image would make the test fail.
Decoded decodeAtf(const std::string& file) {
    constexpr size_t DATA_START = 20;
    const auto numberAt = [&](size_t offset) {
        // The cast to unsigned comes first, because a plain char may be signed and bytes from 0x80
        // up would turn into huge numbers.
        const auto byte = [&](size_t index) { return size_t{static_cast<uint8_t>(file.at(offset + index))}; };
        // The highest byte comes first: 00 00 40 00 is 16384.
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    };
    // The explicit length is needed because the signature contains zeros, at which the string
    // would otherwise end.
    EXPECT_EQ(file.substr(0, 7), std::string("ATF\0\0\0\xFF", 7));
    // A length counts what follows its own four bytes: the first ends at 12, the second at 20.
    EXPECT_EQ(numberAt(8), file.size() - 12);
    EXPECT_EQ(numberAt(16), file.size() - DATA_START);

    // The sizes are stored as powers of two, so a byte of 8 means 256 texels.
    Decoded decoded{1 << file.at(13), 1 << file.at(14), {}};
    decoded.texels.resize(decoded.width * decoded.height);
    // Formats 2 and 3 are read as DXT1, higher ones as DXT5, and 0 and 1 as plain texels.
    if (const char format = file[12]; format > 1) {
        squish::DecompressImage(decoded.texels[0].data(), decoded.width, decoded.height, &file[DATA_START],
                                format > 3 ? squish::kDxt5 : squish::kDxt1);
        return decoded;
    }
    file.copy(reinterpret_cast<char*>(decoded.texels.data()), decoded.texels.size() * sizeof(Rgba), DATA_START);
    for (Rgba& texel : decoded.texels) {
        // Plain texels are stored with blue first, so red and blue change places.
        std::swap(texel[0], texel[2]);
    }
    return decoded;
}

Decoded decodeImage(const fs::path& file) {
    Decoded decoded;
    // Asking for four components makes a picture without alpha fill whole Rgba texels too.
    const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &decoded.width, &decoded.height, nullptr, sizeof(Rgba)), stbi_image_free);
    const auto* first = reinterpret_cast<const Rgba*>(pixels.get());
    decoded.texels.assign(first, first + decoded.width * decoded.height);
    return decoded;
}

/// The left channel.
std::vector<int> decodeMp3(const fs::path& file) {
    // The output format is fixed to 16-bit stereo, so a frame is 4 bytes whatever the MP3 holds.
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    EXPECT_EQ(mpg123_open_fixed(decoder.get(), file.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16), MPG123_OK);
    std::vector<int> samples;
    std::array<int16_t, 2> frame{};
    // Starts at 1 just to enter the loop. Each pass asks for one frame; at the end the size comes
    // back as 0, nothing is inserted and the loop stops.
    for (size_t size = 1; size > 0;) {
        mpg123_read(decoder.get(), frame.data(), sizeof frame, &size);
        samples.insert(samples.end(), size / sizeof frame, frame[0]);
    }
    return samples;
}

/// Runs the real program on a throwaway assets folder.
class BakerTest : public testing::Test {
protected:
    struct Run {
        bool succeeded;
        std::string printed;
    };

    BakerTest() { fs::create_directories(mRoot / "assets"); }
    ~BakerTest() override { fs::remove_all(mRoot); }

    void write(const fs::path& source, std::string_view text) const {
        fs::create_directories((mRoot / "assets" / source).parent_path());
        std::ofstream(mRoot / "assets" / source) << text;
    }

    // Runs the baker inside the test's folder, with the cache named in the environment of this one
    // command. The log is named after the data folder, so two bakes into different folders can run
    // at the same time and keep their output apart.
    Run bake(const std::string& data = "data", const std::string& cache = "cache") const {
        const std::string command =
            fmt::format("cd '{0}' && TOBRIK_BAKE_CACHE={1} '{2}' assets {3} unused >{3}.log 2>&1", mRoot.string(),
                        cache, TOBRIK_BAKER, data);
        const bool succeeded = std::system(command.c_str()) == 0;
        return {succeeded, contentOf(mRoot / (data + ".log"))};
    }

    /// How many pieces were not in the cache.
    int piecesBaked(const std::string& data = "data", const std::string& cache = "cache") const {
        const Run run = bake(data, cache);
        EXPECT_TRUE(run.succeeded) << run.printed;
        // Stays at -1 if the output does not have the expected form, which fails the callers'
        // checks for a positive count. The first number is read but not stored: "12 data files, 5"
        // gives 5.
        int pieces = -1;
        std::sscanf(run.printed.c_str(), "%*d data files, %d", &pieces);
        return pieces;
    }

    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    const fs::path mRoot = fs::temp_directory_path() / fmt::format("tobrik-baker-test-{}", getpid());
    // Must follow mRoot, from which it is built.
    const fs::path mData = mRoot / "data";
};

TEST_F(BakerTest, PacksRegionsAtTheirDensitiesWithNoNeighbourInReach) {
    struct Region {
        std::string name;
        std::string description;
        int width;
        int height;
        Rgba colour;
    };
    // The descriptions are regular expressions for the atlas text, and their two groups catch the
    // region's corner. The size is the original size times the density: 64 by 14 at 2 gives 128 by
    // 28, and 45 by 35 at 0.5 gives 22.5 by 17.5, which becomes 23 by 18.
    const std::vector<Region> regions = {
        {"strip", "2\n  xy: (\\d+), (\\d+)\n  size: 128, 28\n  orig: 64, 14", 128, 28, RED},
        {"far", "0.5\n  xy: (\\d+), (\\d+)\n  size: 23, 18\n  orig: 45, 35", 23, 18, BLUE},
        {"near", "2\n  xy: (\\d+), (\\d+)\n  size: 30, 22\n  orig: 15, 11", 30, 22, {0, 255, 0, 255}},
    };
    // The second round bakes over the first, with only the sheet's format changed.
    for (const std::string format : {"dxt5", "bgra"}) {
        SCOPED_TRACE(format);
        const fs::path sheet = "pictures/spritesheets/game/cave";
        write(sheet / "sheet.json", fmt::format(R"({{"density": 2, "format": "{}"}})", format));
        write(sheet / "strip.svg", svg("0 0 64 14", flood("#f00")));
        // Its own density of 0.5 takes precedence over the sheet's 2.
        write(sheet / "far.svg", svg("-20 -7.5 45 35", flood("#00f"), R"(data-density="0.5")"));
        write(sheet / "near.svg", svg("0 0 15 11", flood("#0f0")));
        ASSERT_GT(piecesBaked(), 0);

        const std::string atlas = contentOf(mData / "spritesheets/game/cave.atlas");
        const Decoded page = decodeAtf(contentOf(mData / "spritesheets/game/cave.atf"));
        EXPECT_THAT(atlas, testing::StartsWith("\ncave.png\nsize: 256,64\nformat: " + format +
                                               "\nfilter: linear\ndensity: 2\n"));
        for (const Region& region : regions) {
            std::smatch corner;
            const std::regex lines(region.name + "\n  density: " + region.description +
                                   "\n  offset: 0, 0\n  index: -1\n");
            ASSERT_TRUE(std::regex_search(atlas, corner, lines)) << atlas;
            const int left = std::stoi(corner[1]);
            const int top = std::stoi(corner[2]);
            // The loops below go 2 texels beyond the region. The right edge needs this check,
            // because at() would wrap into the next row there; too low a row throws by itself.
            ASSERT_TRUE(left >= 2 && top >= 2 && left + region.width + 2 <= page.width) << region.name;
            // The border must repeat the region's colour, so that linear filtering at an edge
            // never mixes in a neighbour. The colours are pure, which DXT5 stores without loss, so
            // the comparison can be exact in both formats.
            for (int y = top - 2; y < top + region.height + 2; ++y) {
                for (int x = left - 2; x < left + region.width + 2; ++x) {
                    ASSERT_EQ(page.at(x, y), region.colour) << region.name << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(BakerTest, KeepsAlphaStraightAndBleedsColourIntoTheClear) {
    write("pictures/compress/dust.svg",
          svg("0 0 32 16", R"(<rect width="8" height="8" fill="#f00" opacity=".2"/>)", R"(data-format="bgra")"));
    ASSERT_GT(piecesBaked(), 0);

    const Decoded texture = decodeAtf(contentOf(mData / "compress/dust.atf"));
    // An opacity of .2 gives 0.2 * 255 = 51 in alpha, while red stays 255; premultiplied it would
    // be 51 as well.
    EXPECT_EQ(texture.at(4, 4), (Rgba{255, 0, 0, 51}));
    // The first column outside the rectangle is fully clear yet still red, as is the far corner,
    // so filtering along the edge brings in no dark fringe.
    EXPECT_EQ(texture.at(8, 4), (Rgba{255, 0, 0, 0}));
    EXPECT_EQ(texture.at(31, 15), (Rgba{255, 0, 0, 0}));
}

TEST_F(BakerTest, CompressesAGentleGradientWithoutBands) {
    const std::string sky = R"(<linearGradient id="sky" gradientUnits="userSpaceOnUse" x2="256">)"
                            R"(<stop stop-color="#14104a"/><stop offset="1" stop-color="#6a50c0"/></linearGradient>)" +
                            flood("url(#sky)");
    // The same drawing is baked twice: the uncompressed one is the reference for the DXT1 one.
    write("pictures/compress/exact.svg", svg("0 0 256 4", sky, R"(data-format="bgra")"));
    write("pictures/compress/small.svg", svg("0 0 256 4", sky, R"(data-format="dxt1")"));
    ASSERT_GT(piecesBaked(), 0);

    const Decoded exact = decodeAtf(contentOf(mData / "compress/exact.atf"));
    const Decoded small = decodeAtf(contentOf(mData / "compress/small.atf"));
    // Goes through the first row in steps of 4 texels, the width of a DXT1 block.
    for (int left = 0; left < exact.width; left += 4) {
        for (size_t channel = 0; channel < sizeof(Rgba); ++channel) {
            double meanError = 0;
            for (int x = left; x < left + 4; ++x) {
                // Errors keep their sign, so +4 and -4 in one block cancel out: single texels may
                // be off if the block is right on average. Red and blue have 5 bits, steps of
                // about 8, so plain rounding could shift a whole block by up to 4 and show as a
                // band.
                meanError += (small.at(x, 0)[channel] - exact.at(x, 0)[channel]) / 4.0;
            }
            ASSERT_LE(std::abs(meanError), 1.5) << "at " << left;
        }
    }
}

TEST_F(BakerTest, MakesMasksOfSharedPartsWithoutTheirDecor) {
    write(
        "pictures/parts/paint.svg",
        svg("0 0 1 1", R"(<defs><linearGradient id="paint-stone"><stop stop-color="#300"/></linearGradient></defs>)"));
    // The reference inside the XML comment leads nowhere and must not be followed. The raw string
    // has a delimiter of its own because the text contains a bracket followed by a quote, which
    // would end an ordinary one.
    write("pictures/parts/rock.svg", svg("0 0 1 1", R"svg(<defs><g id="rock-all"><!-- href="#example" -->
        <rect width="10" height="10" fill="url(paint.svg#paint-stone)"/>
        <rect x="10" width="10" height="10" class="moss decor"/>
        <rect x="20" width="10" height="10" opacity=".4"/></g></defs>)svg"));
    write("pictures/spritesheets/game/cave/sheet.json", R"({"density": 2})");
    write("pictures/spritesheets/game/cave/rock.svg",
          svg("0 0 30 10", R"(<use href="../../../parts/rock.svg#rock-all"/>)", R"(data-mask="level01")"));
    ASSERT_GT(piecesBaked(), 0);

    const Decoded mask = decodeImage(mData / "bitmap/masks/level01/rock.png");
    // The mask has the size of the viewBox, not that of the sheet's density of 2.
    ASSERT_EQ(std::pair(mask.width, mask.height), std::pair(30, 10));
    // One sample from each rectangle: the solid stone counts, while the decor and the part with an
    // opacity of .4 do not.
    EXPECT_THAT((std::array{mask.at(9, 5)[2], mask.at(10, 5)[2], mask.at(25, 5)[2]}), testing::ElementsAre(255, 0, 0));
    // At density 2 the decor spans 20 to 40 texels from the region's left edge, so this texel
    // falls into it with the region at the page's corner.
    EXPECT_EQ(decodeAtf(contentOf(mData / "spritesheets/game/cave.atf")).at(30, 10)[3], 255) << "the decor is drawn";
    // Shared parts serve only as targets of references and give no data of their own.
    EXPECT_FALSE(fs::exists(mData / "parts"));
}

TEST_F(BakerTest, NamesEveryBadSourceAndLeavesTheDataAlone) {
    // Maps each path to a text with something wrong in it: broken XML, references that lead
    // nowhere, values that do not fit. In short_bar.abc, for one, the second bar has three quarter
    // notes where 4/4 asks for four.
    const std::map<std::string, std::string> badSources = {
        {"pictures/compress/torn.svg", "<svg viewBox='0 0 4 4'><g></svg>"},
        {"pictures/compress/dangling.svg", svg("0 0 4 4", flood("url(#nowhere)"))},
        {"pictures/compress/lost.svg", svg("0 0 4 4", R"(<use href="../parts/gone.svg#gone-id"/>)")},
        {"pictures/compress/odd.svg", svg("0 0 12 4", "")},
        {"pictures/compress/format.svg", svg("0 0 4 4", "", R"(data-format="gif")")},
        {"pictures/embedded/fraction.svg", svg("0 0 4 4.5", "")},
        {"pictures/stray.svg", svg("0 0 4 4", "")},
        {"pictures/spritesheets/ui/menu/dense.svg", svg("0 0 4 4", "", R"(data-density="2")")},
        {"sound/effects/typo.recipe", "loudness -14\nat 0 synth 0.1 sine 440 fadde 0.1"},
        {"sound/effects/loud.recipe", "loudness -1\nat 0 synth 0.01 sine 440"},
        {"sound/music/short_bar.abc", "%%bake loudness -20\nX:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|C4|\n"},
        {"ui/layout.xml", "<screen>"},
    };
    for (const auto& [source, text] : badSources) {
        write(source, text);
    }
    // Kept out of the map because its message names the sheet and not the file.
    write("pictures/spritesheets/game/huge/wall.svg", svg("0 0 4100 4", ""));

    const Run run = bake();
    EXPECT_FALSE(run.succeeded);
    // All of them come from one run, so the baker has to go on after its first error.
    for (const auto& [source, text] : badSources) {
        EXPECT_THAT(run.printed, HasSubstr(source + ": error: "));
    }
    EXPECT_THAT(run.printed, HasSubstr("game/huge: error: does not fit"));
    // One bad source is enough to keep the data folder from being made at all.
    EXPECT_FALSE(fs::exists(mData));
}

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const auto part = [](std::string_view colour) {
        return svg("0 0 1 1", R"(<defs><g id="wall-all">)" + flood(colour) + "</g></defs>");
    };
    write("pictures/parts/wall.svg", part("#f00"));
    // Draws the wall only through the shared part, so that a change to the part has to reach this
    // sheet.
    write("pictures/spritesheets/cave/wall.svg", svg("0 0 32 32", R"(<use href="../../parts/wall.svg#wall-all"/>)"));
    write("pictures/spritesheets/cave/pebble.svg", svg("0 0 4 4", flood("#888")));
    write("lang/lang.xml", "<texts/>");
    ASSERT_GT(piecesBaked(), 0);
    EXPECT_EQ(contentOf(mData / "lang/lang.xml"), "<texts/>");
    EXPECT_EQ(piecesBaked(), 0);

    write("pictures/parts/wall.svg", part("#00f"));
    fs::remove(mRoot / "assets/lang/lang.xml");
    // Only one piece is made again, though no file of the sheet itself was touched: the change
    // came through the reference. The removed text costs no piece, but its copy has to go.
    EXPECT_EQ(piecesBaked(), 1);
    EXPECT_EQ(decodeAtf(contentOf(mData / "spritesheets/cave.atf")).at(16, 16), BLUE);
    EXPECT_FALSE(fs::exists(mData / "lang/lang.xml"));
}

TEST_F(BakerTest, BakersShareTheWorkAndAgreeToTheByte) {
    write("pictures/embedded/logo.svg", svg("0 0 40 30", flood("#f80"), R"(data-format="jpeg")"));
    write("sound/effects/hiss.recipe", "loudness -20\nat 0 synth 0.3 pinknoise vol 0.5");
    // A run with a cache to itself gives the full count and the bytes to compare with.
    const int pieces = piecesBaked("alone", "own-cache");

    // Two bakers run at once on the same sources and the same cache, each into its own data
    // folder.
    auto other = std::async(std::launch::async, [this] { return piecesBaked("other"); });
    const int here = piecesBaked();
    // The counts add up to those of the lone run only if neither baker repeats a piece that the
    // other has made.
    EXPECT_EQ(here + other.get(), pieces);
    // The font picture is baked although this test wrote no source for it.
    for (const char* file : {"embedded/logo.jpg", "embedded/hiss.mp3", "bitmap/grim_font_new.png"}) {
        const std::string expected = contentOf(mRoot / "alone" / file);
        // The check for emptiness matters because missing files read as empty and would count as
        // equal.
        EXPECT_TRUE(!expected.empty() && contentOf(mData / file) == expected) << file;
        EXPECT_TRUE(contentOf(mRoot / "other" / file) == expected) << file;
    }
}

TEST_F(BakerTest, ALoopHasItsExactLengthAndRingsOnAcrossTheJoin) {
    // At 120 beats a minute, 4 beats last 2 seconds. The tone starts at 1.5 and lasts 1 second, so
    // its second half lies beyond the end and has to sound at the start of the loop.
    write("sound/music/tune.abc", "%%bake loop 4 beats\n%%bake loudness -24\n"
                                  "%%bake at 1.5 synth 1 sine 110.5 fade h 0.2 1 0.2 vol 0.5\n"
                                  "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nzCzz|\n");
    ASSERT_GT(piecesBaked(), 0);

    const std::vector<int> samples = decodeMp3(mData / "sound/tune.mp3");
    // 2 seconds at 44100 samples each, with no padding left over from the MP3.
    ASSERT_EQ(samples.size(), 2 * 44100);
    // From 1.5 to 2 seconds a tone of 110.5 Hz makes 55.25 cycles, and the quarter cycle puts the
    // join on a peak. A tail that was cut off would leave silence here.
    EXPECT_GT(std::abs(samples.front()), 1000) << "the join lies on a crest of the tone";
    // On a crest the wave is nearly flat, so the samples on either side of the join must almost
    // match; a gap would be heard as a click.
    EXPECT_NEAR(samples.back(), samples.front(), std::abs(samples.front()) / 10);
}

TEST_F(BakerTest, TheFontHasWholeGlyphsOfRedAndBlue) {
    ASSERT_GT(piecesBaked(), 0);
    const Decoded picture = decodeImage(mData / "bitmap/grim_font_new.png");
    EXPECT_TRUE(std::ranges::all_of(picture.texels, [](const Rgba& texel) { return texel[1] == 0; }));

    tinyxml2::XMLDocument description;
    ASSERT_EQ(description.LoadFile((mData / "xml/grim_font_new.xml").c_str()), tinyxml2::XML_SUCCESS);
    std::u32string inked;
    for (const auto* glyph = description.RootElement()->FirstChildElement("chars")->FirstChildElement(); glyph;
         glyph = glyph->NextSiblingElement()) {
        const int width = glyph->IntAttribute("width");
        const int height = glyph->IntAttribute("height");
        const int left = glyph->IntAttribute("x");
        const int top = glyph->IntAttribute("y");
        bool hasFill = false;
        bool hasOutline = false;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba texel = picture.at(left + x, top + y);
                // Ink on the outermost row or column would mean that the glyph goes on beyond its
                // box.
                const bool onEdge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                ASSERT_FALSE(onEdge && texel[3] > 0) << "glyph " << glyph->Attribute("id") << " is cut off";
                // Only pure red counts as fill and pure blue as outline; blends between them count
                // as neither.
                hasFill |= texel == RED;
                hasOutline |= texel == BLUE;
            }
        }
        // The condition serves as the number of characters to append, 1 or 0, so a glyph without
        // ink, such as a space, is left out.
        inked.append(hasFill && hasOutline, glyph->UnsignedAttribute("id"));
    }
    // Other glyphs may be there too. In UTF-32 each of these characters is one element, which
    // compares directly with a glyph's id.
    EXPECT_THAT(inked, testing::IsSupersetOf(std::u32string(U"Az09*ÄÖÜäöüßÿ„“”‚‘’–…€")));
}

} // namespace
} // namespace tobrik::baker
