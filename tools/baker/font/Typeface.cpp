/*
 * Turns characters of a TrueType font into pixel measures and cairo outlines, both by the one
 * scale the constructor fixes. Each request first looks up the glyph and throws if the font has
 * none. Font units count upward and pixels downward, so measuring and tracing both flip the y
 * axis.
 */
#include "baker/font/Typeface.h"

#include <fmt/format.h>

#include <span>

namespace tobrik::baker {

namespace {

// Cairo knows only cubic curves, so each control point goes two thirds of the way from an end to
// the quadratic one: from 0 to 9 with control 3, they are 2 and 5. Needs a current point to start
// from.
void quadraticTo(cairo_t* context, const stbtt_vertex& to) {
    double x = 0;
    double y = 0;
    cairo_get_current_point(context, &x, &y);
    cairo_curve_to(context, (x + 2 * to.cx) / 3, (y + 2 * to.cy) / 3, (to.x + 2.0 * to.cx) / 3,
                   (to.y + 2.0 * to.cy) / 3, to.x, to.y);
}

} // namespace

Typeface::Typeface(Bytes file, double emPixels) : mFile(std::move(file)) {
    if (!stbtt_InitFont(&mInfo, reinterpret_cast<const unsigned char*>(mFile.data()), 0)) {
        throw std::runtime_error("is no TrueType font");
    }
    mPixelsPerUnit = stbtt_ScaleForMappingEmToPixels(&mInfo, static_cast<float>(emPixels));
}

Typeface::Measures Typeface::measure(char32_t character) const {
    int advance = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    stbtt_GetGlyphHMetrics(&mInfo, glyphOf(character), &advance, nullptr);
    // A glyph without an outline, such as a space, may leave these untouched, so they start at
    // zero.
    stbtt_GetGlyphBox(&mInfo, glyphOf(character), &left, &bottom, &right, &top);
    const double scale = mPixelsPerUnit;
    return {advance * scale, left * scale, -top * scale, right * scale, -bottom * scale};
}

void Typeface::trace(char32_t character, cairo_t* context) const {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&mInfo, glyphOf(character), &vertices);
    cairo_save(context);
    cairo_scale(context, mPixelsPerUnit, -mPixelsPerUnit);
    for (const stbtt_vertex& to : std::span(vertices, count)) {
        switch (to.type) {
        case STBTT_vmove: cairo_move_to(context, to.x, to.y); break;
        case STBTT_vline: cairo_line_to(context, to.x, to.y); break;
        case STBTT_vcurve: quadraticTo(context, to); break;
        default: cairo_curve_to(context, to.cx, to.cy, to.cx1, to.cy1, to.x, to.y); break;
        }
    }
    // Undoes only the scale: the path is no part of the saved state and stays.
    cairo_restore(context);
    stbtt_FreeShape(&mInfo, vertices);
}

int Typeface::glyphOf(char32_t character) const {
    const int glyph = stbtt_FindGlyphIndex(&mInfo, static_cast<int>(character));
    if (glyph == 0) {
        throw std::runtime_error(fmt::format("has no glyph for U+{:04X}", static_cast<unsigned>(character)));
    }
    return glyph;
}

} // namespace tobrik::baker
