#include "baker/font/BitmapFont.h"

#include "baker/Cache.h"
#include "baker/font/Typeface.h"
#include "baker/pictures/Canvas.h"
#include "baker/pictures/Packing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tobrik::baker {

namespace {

// All lengths are texels.
constexpr int DESIGN_SIZE = 130;
constexpr int LINE_HEIGHT = 156;
constexpr int BASELINE = 120;
constexpr double EM = 112; // less than the design size, which takes in the outline
constexpr double SPACE_ADVANCE = 36;
constexpr double MIN_BEARING = 5; // keeps a glyph's outline off its neighbour's fill
constexpr double MAX_BEARING = 7;
constexpr int PADDING = 16; // round the ink: the layers and their softness

/// A glyph's outline grown by `spread`, in one colour.
struct Layer {
    double spread;
    double drop;
    double red;
    double blue;
    double alpha;
};

/// From the back.
constexpr std::array<Layer, 4> LAYERS = {{
    {9, 1.5, 0, 0, 0.6},  // rim: translucent, or it would clot dark text on a light button
    {6.5, 0, 0, 1, 1},    // outline
    {2.8, 1, 0, 0, 0.22}, // the fill's shadow: keeps the letter's shape when both tints are the same
    {0.6, 0, 1, 0, 1},    // fill
}};

/// Each layer is the mean of four copies this far off its place. Soft edges stay smooth when text is drawn small.
constexpr double SOFTNESS = 0.75;

struct Glyph {
    char32_t character = 0;
    Point offset; // of its rectangle, from the typeface's pen
    Size size;
    Point shift; // of the typeface's pen, from the game's
    int advance = 0;
};

std::u32string characters() {
    std::u32string all = U"–—‘’‚“”„‹›•…€";
    for (char32_t character = U' '; character <= U'ÿ'; ++character) {
        const bool isControl = character > U'~' && character < U'\u00A0';
        if (!isControl && character != U'\u00AD') {
            all += character;
        }
    }
    std::ranges::sort(all);
    return all;
}

int rounded(double length) {
    return static_cast<int>(std::lround(length));
}

Glyph layOut(const Typeface& typeface, char32_t character) {
    if (character == U' ' || character == U'\u00A0') {
        return {character, {}, {1, 1}, {}, rounded(SPACE_ADVANCE)};
    }
    const Typeface::Measures ink = typeface.measure(character);
    const double width = ink.right - ink.left;
    // The typeface is Japanese, and sets some punctuation in a full square: hence the upper limit.
    double before = std::clamp(ink.left, MIN_BEARING, MAX_BEARING);
    double after = std::clamp(ink.advance - ink.right, MIN_BEARING, MAX_BEARING);
    // And its ellipsis floats at half height.
    const double drop = character == U'…' ? typeface.measure(U'.').bottom - ink.bottom : 0;
    if (character >= U'0' && character <= U'9') {
        // Digits of one width keep a running score from trembling.
        const Typeface::Measures zero = typeface.measure(U'0');
        before = after = (zero.right - zero.left - width) / 2 + MIN_BEARING;
    }
    return {character,
            {rounded(ink.left) - PADDING, rounded(ink.top) - PADDING},
            {rounded(width) + 2 * PADDING, rounded(ink.bottom - ink.top) + 2 * PADDING},
            {rounded(before - ink.left), rounded(drop)},
            rounded(before + width + after)};
}

void drawLayer(cairo_t* context, const Typeface& typeface, char32_t character, const Layer& layer) {
    cairo_set_line_width(context, 2 * layer.spread);
    cairo_push_group(context);
    for (const double x : {-SOFTNESS, SOFTNESS}) {
        for (const double y : {-SOFTNESS, SOFTNESS}) {
            cairo_push_group(context);
            cairo_set_operator(context, CAIRO_OPERATOR_OVER);
            cairo_set_source_rgb(context, layer.red, 0, layer.blue);
            cairo_translate(context, x, y + layer.drop);
            typeface.trace(character, context);
            cairo_fill_preserve(context);
            cairo_stroke(context);
            cairo_pop_group_to_source(context);
            cairo_set_operator(context, CAIRO_OPERATOR_ADD);
            cairo_paint_with_alpha(context, 0.25);
        }
    }
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, layer.alpha);
}

Bitmap draw(const Typeface& typeface, const std::vector<Glyph>& glyphs, const Packing& packing) {
    const Canvas canvas(packing.page);
    cairo_t* context = canvas.context();
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const Glyph& glyph = glyphs[index];
        cairo_save(context);
        cairo_translate(context, packing.corners[index].x, packing.corners[index].y);
        cairo_rectangle(context, 0, 0, glyph.size.width, glyph.size.height);
        cairo_clip(context);
        cairo_translate(context, -glyph.offset.x, -glyph.offset.y);
        for (const Layer& layer : LAYERS) {
            drawLayer(context, typeface, glyph.character, layer);
        }
        cairo_restore(context);
    }
    return canvas.toBitmap();
}

std::string describe(const std::vector<Glyph>& glyphs, const Packing& packing) {
    std::string xml = fmt::format("<font>\n  <info face=\"RocknRoll One\" size=\"{}\"/>\n"
                                  "  <common lineHeight=\"{}\" base=\"{}\"/>\n  <chars>\n",
                                  DESIGN_SIZE, LINE_HEIGHT, BASELINE);
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const Glyph& glyph = glyphs[index];
        xml += fmt::format(R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}")"
                           R"( xoffset="{}" yoffset="{}" xadvance="{}"/>)"
                           "\n",
                           static_cast<unsigned>(glyph.character), packing.corners[index].x, packing.corners[index].y,
                           glyph.size.width, glyph.size.height, glyph.shift.x + glyph.offset.x,
                           BASELINE + glyph.shift.y + glyph.offset.y, glyph.advance);
    }
    return xml + "  </chars>\n  <kernings/>\n</font>\n";
}

} // namespace

std::vector<Output> fontOutputs(const fs::path& trueTypeFile) {
    const Bytes trueType = readFile(trueTypeFile);
    const auto typeface = std::make_shared<const Typeface>(trueType, EM);
    std::vector<Glyph> glyphs;
    std::vector<Size> sizes;
    for (const char32_t character : characters()) {
        glyphs.push_back(layOut(*typeface, character));
        sizes.push_back(glyphs.back().size);
    }
    const Packing packing = Packing::of(sizes);
    const std::string description = describe(glyphs, packing);
    const Job picture{trueTypeFile, Cache::key({trueType, description}),
                      [=] { return draw(*typeface, glyphs, packing).toPng(); }};
    return {{"bitmap/grim_font_new.png", {picture}},
            readyOutput("xml/grim_font_new.xml", description),
            readyOutput("embedded/font.ttf", trueType)};
}

} // namespace tobrik::baker
