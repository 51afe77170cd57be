/*
 * Lays out a text in a bitmap font and turns it into quads. The setters store their value and mark
 * either the text or only the vertices as stale; `updateVertices` then decodes, breaks and
 * measures the text as far as needed and writes a quad for each glyph. The getters that measure
 * call `refresh` first, so that they do not answer from a stale layout. Fonts come from one
 * registry that all texts share.
 */
#include "system/ui/XText.h"

#include "platform/base/Numbers.h"
#include "platform/base/Singleton.h"
#include "system/locale/Locale.h"
#include "system/ui/XProperty.h"
#include "system/ui/XUtils.h"
#include "system/ui/font/XBitmapFont.h"
#include "system/ui/rendering/XUIRenderer.h"
#include "system/utils/Text.h"

#include <algorithm>
#include <cmath>

namespace tobrik {
namespace {

using Property = XProperty<XText>;
using FontRegistry = Singleton<StringMap<Ref<XBitmapFont>>>;

// Rounding must not cost the last line of an element that is exactly as high as its text.
constexpr double LINE_TOLERANCE = 1e-9;

// The mask is read through a qualified call, because a member pointer would reach the override in
// `XTextInput`, which answers false while its text is empty. The two entries without a getter fall
// through to `XDisplayObject` in `getValue`.
constexpr Property PROPERTIES[] = {
    Property::of<&XValue::text, &XText::setText, &XText::text>(XText::ATTRIB_TEXT),
    Property::of<&XValue::text, &XText::setFont, &XText::font>(XText::ATTRIB_FONT),
    Property::of<&XValue::number, &XText::setTextSize, &XText::textSize>(XText::ATTRIB_TEXT_SIZE),
    Property::of<&XValue::color, &XText::setTextColor, &XText::textColor>(XText::ATTRIB_TEXTCOLOR),
    Property::of<&XValue::color, &XText::setTextColor1>(XText::ATTRIB_TEXTCOLOR1),
    Property::of<&XValue::color, &XText::setTextColor2>(XText::ATTRIB_TEXTCOLOR2),
    Property::of<&XValue::text, &XText::setHAlignText, &XText::hAlignText>(XText::ATTRIB_TEXT_H_ALIGN),
    Property::of<&XValue::text, &XText::setVAlignText, &XText::vAlignText>(XText::ATTRIB_TEXT_V_ALIGN),
    {XText::ATTRIB_SHOW_AS_PASSWORD, [](XText& text, const XValue& value) { text.setShowAsPassword(value.truth()); },
     [](const XText& text) { return XValue(text.XText::showAsPassword()); }},
};

/// Letters are never mirrored, so a rectangle that reaches left or up is taken by the area that it covers.
Rectangle upright(const Rectangle& area) {
    // For example, x 100 with width -40 becomes x 60 with width 40.
    return {std::min(area.left(), area.right()), std::min(area.top(), area.bottom()), std::abs(area.width),
            std::abs(area.height)};
}

} // namespace

void XText::registerBitmapFont(Ref<XBitmapFont> font) {
    FontRegistry::get()[font->name()] = font;
}

// The registry keeps its own reference, which ends when a font of that name is registered again.
// Whoever keeps the font needs a `Ref`, as `setFont` takes one.
XBitmapFont* XText::getBitmapFont(std::string_view name) {
    const auto found = FontRegistry::get().find(name);
    return found == FontRegistry::get().end() ? nullptr : found->second.get();
}

void XText::setText(std::string_view text) {
    if (mUntranslated != text) {
        // Copied first, since `text` may be a view of `mText`, which `setPlainText` overwrites.
        // The id is stored last because `setPlainText` resets it.
        std::string untranslated(text);
        setPlainText(Locale::translate(text));
        mUntranslated = std::move(untranslated);
    }
}

void XText::setPlainText(std::string_view text) {
    // Reset even if the text stays the same, so that the next `setText` translates again whatever
    // id it gets.
    mUntranslated.reset();
    if (text != mText) {
        mText = text;
        invalidateText();
    }
}

void XText::setFont(std::string_view name) {
    mFont = name;
    mBitmapFont = getBitmapFont(name);
    setTexture(mBitmapFont ? mBitmapFont->texture() : nullptr);
    // The lines were measured with the previous font. They go at once, because an unknown name
    // leaves no font with which to break them anew.
    mLines.clear();
    mCut = false;
    invalidateText();
}

void XText::setTextSize(double size) {
    mTextSize = size;
    invalidateText();
}

void XText::setTextColor(std::uint32_t color) {
    // The colour is written into the quads but does not move a glyph, so the lines stay valid.
    mTextColor = color;
    invalidateVertexData();
}

// Fills the first row of the colour matrix, which takes the glyphs' red; `setTextColor2` fills the
// third, for the blue. Both act on the matrix alone and leave lines and vertices as they are.
void XText::setTextColor1(std::uint32_t color) {
    M3D& matrix = ownColorMatrix();
    if (std::exchange(mTextColor1, color) != color) {
        const auto [red, green, blue] = XUtils::channelsOf(color);
        std::tie(matrix.m11, matrix.m12, matrix.m13) = std::tuple(red, green, blue);
    }
}

void XText::setTextColor2(std::uint32_t color) {
    M3D& matrix = ownColorMatrix();
    if (std::exchange(mTextColor2, color) != color) {
        const auto [red, green, blue] = XUtils::channelsOf(color);
        std::tie(matrix.m31, matrix.m32, matrix.m33) = std::tuple(red, green, blue);
    }
}

void XText::setHAlignText(std::string_view align) {
    mTextHAlign = align;
    // Alignment is applied when the lines are written, not when they are broken, so new vertices
    // are enough.
    invalidateVertexData();
}

void XText::setVAlignText(std::string_view align) {
    mTextVAlign = align;
    invalidateVertexData();
}

void XText::setShowAsPassword(bool mask) {
    mShowAsPassword = mask;
    // Asterisks have widths of their own, so the lines may break elsewhere.
    invalidateText();
}

const std::vector<XTextLine>& XText::getLines() {
    refresh();
    // This is the member itself: `setFont` empties it and the next layout refills it.
    return mLines;
}

double XText::getTextHeight() {
    refresh();
    return mTextHeight;
}

bool XText::isCut() {
    refresh();
    return mCut;
}

Rectangle XText::canvasTextBounds() {
    refresh();
    const Rectangle area = upright(canvasBounds());
    double width = 0;
    for (const XTextLine& line : mLines) {
        // The same condition as in `spaceStep`: a justified line with at least two spaces reaches
        // across the whole area.
        const bool stretched = mTextHAlign == XAlign::BLOCK && line.spaces > 1;
        width = std::max(width, stretched ? area.width : line.width);
    }
    // The height is not a number until a layout has run. A text 60 high in an area of 40 counts as
    // 40, which leaves an offset of nothing to share out.
    const double height = shownText().empty() || std::isnan(mTextHeight) ? 0 : std::min(mTextHeight, area.height);
    return {area.x + XAlign::offsetX(mTextHAlign, area.width - width),
            area.y + XAlign::offsetY(mTextVAlign, area.height - height), width, height};
}

void XText::applyValue(std::string_view key, const XValue& value) {
    if (const Property* property = Property::find(PROPERTIES, key)) {
        property->apply(*this, value);
    } else {
        XDisplayObject::applyValue(key, value);
    }
}

XValue XText::getValue(std::string_view key) const {
    const Property* property = Property::find(PROPERTIES, key);
    return property && property->get ? property->get(*this) : XDisplayObject::getValue(key);
}

void XText::invalidateText() {
    mTextDirty = true;
    invalidateVertexData();
}

double XText::localScale() const {
    // A text size of 12 in a font made at 24 gives 0.5. A font must be set.
    return mTextSize / mBitmapFont->size();
}

// A new width alone breaks the characters already decoded; only a changed text is decoded again.
// The mask goes on before the breaking, so that the asterisks are what is measured.
void XText::updateLines(int width) {
    if (mTextDirty) {
        text::decode(shownText(), mCharacters);
        if (showAsPassword()) {
            std::ranges::fill(mCharacters, PASSWORD_CHAR_CODE);
        }
    }
    if (mTextDirty || width != mWrapWidth) {
        breakLines(mCharacters, *mBitmapFont, localScale(), width, mLines);
    }
    mTextDirty = false;
    mWrapWidth = width;
}

void XText::updateVertices() {
    const Rectangle area = upright(localBounds());
    updateLines(toInt(area.width));

    const int numLines = static_cast<int>(mLines.size());
    const double lineHeight = mBitmapFont->lineHeight() * localScale();
    const int numShown = std::min(numLines, toInt(area.height / lineHeight + LINE_TOLERANCE));
    // The height of all lines, also those left out. With lines of 20 in an area of 50, three lines
    // give 60, of which two are shown, and the text is cut.
    mTextHeight = numLines * lineHeight;
    mCut = numShown < numLines;

    // Without the lower limit of 0, a centred or bottom-aligned text that is too high would start
    // above the element.
    const double top = area.y + XAlign::offsetY(mTextVAlign, std::max(area.height - mTextHeight, 0.0));
    getRenderer()->setMaxQuadIndex(0);
    for (int index = 0; index < numShown; ++index) {
        writeLine(mLines[index], area, top + index * lineHeight);
    }
}

double XText::spaceStep(const XTextLine& line, double width) const {
    const double advance = mBitmapFont->advanceOf(XBitmapFont::CHARCODE_SPACE) * localScale();
    if (mTextHAlign != XAlign::BLOCK || line.spaces < 2) {
        return advance;
    }
    const int numGaps = line.endsAt == XTextLine::End::SPACE ? line.spaces - 1 : line.spaces;
    return (width - (line.width - advance * line.spaces)) / numGaps;
}

void XText::writeLine(const XTextLine& line, const Rectangle& area, double top) {
    XUIRenderer& renderer = *getRenderer();
    const double scale = localScale();
    const double space = spaceStep(line, area.width);
    double pen = area.x + XAlign::offsetX(mTextHAlign, area.width - line.width);
    for (int index = line.start; index < line.end; ++index) {
        const char32_t code = mCharacters[index];
        // A character that the font lacks draws nothing and takes no room.
        if (const XBitmapChar* glyph = mBitmapFont->getChar(code)) {
            const Rectangle quad{pen + glyph->xOffset() * scale, top + glyph->yOffset() * scale, glyph->width() * scale,
                                 glyph->height() * scale};
            // Asked before the quad is set, for a glyph that finds all quads in use. It only adds
            // to what `updateVertices` found from the height.
            mCut |= renderer.numQuadsInUse() == XUIRenderer::MAX_QUADS;
            renderer.setQuad(renderer.numQuadsInUse(), quad, glyph->texCords(), mTextColor, 1);
            pen += code == XBitmapFont::CHARCODE_SPACE ? space : glyph->xAdvance() * scale;
        }
    }
}

void XText::onDispose() {
    setFont({});
    // Cleared directly, so that no override of `setPlainText` runs during disposal.
    mText.clear();
    mUntranslated.reset();
    mCharacters.clear();
    XDisplayObject::onDispose();
}

} // namespace tobrik
