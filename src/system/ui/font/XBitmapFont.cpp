/*
 * Builds a bitmap font from a picture and an XML description, and looks glyphs up by character
 * code. The constructor passes the description to read, which checks the measures, has readChar
 * cut one sub-texture per glyph, and then attaches the kernings. A failed check goes through
 * require, which throws out of the constructor, so no half-read font reaches a caller.
 */
#include "system/ui/font/XBitmapFont.h"

#include "platform/base/Numbers.h"
#include "system/gfx/resource/SubTexture2D.h"
#include "system/utils/Text.h"

#include <stdexcept>

namespace tobrik {
namespace {

// Text that toNumber refuses, such as an empty one or 12px, gives the fallback.
double numberOf(const XmlNode& xml, const char* attribute, double fallback = 0) {
    return text::toNumber(xml.attribute(attribute)).value_or(fallback);
}

char32_t codeOf(const XmlNode& xml, const char* attribute) {
    return toInt<std::uint32_t>(numberOf(xml, attribute));
}

} // namespace

XBitmapFont::XBitmapFont(std::string_view name, Ref<Texture2D> texture, const XmlNode& fontXml)
    : mName(name), mTexture(std::move(texture)) {
    // Without a description the font keeps its default measures and has no glyphs.
    if (fontXml) {
        read(fontXml);
    }
}

const XBitmapChar* XBitmapFont::getChar(char32_t code) const {
    const auto found = mChars.find(code);
    return found == mChars.end() ? nullptr : found->second.get();
}

double XBitmapFont::advanceOf(char32_t code) const {
    const XBitmapChar* glyph = getChar(code);
    return glyph ? glyph->xAdvance() : 0;
}

void XBitmapFont::read(const XmlNode& fontXml) {
    mSize = numberOf(fontXml.child("info"), "size", mSize);
    mLineHeight = numberOf(fontXml.child("common"), "lineHeight", mLineHeight);
    mBaseline = numberOf(fontXml.child("common"), "base", mBaseline);
    require(mSize > 0 && mLineHeight > 0, "has no size");
    // Has to hold before the first glyph is read, because readChar measures against the picture.
    require(mTexture != nullptr, "has no picture");

    for (const XmlNode& xml : fontXml.child("chars").children("char")) {
        readChar(xml);
    }
    require(getChar(CHARCODE_SPACE), "has no space");

    for (const XmlNode& xml : fontXml.child("kernings").children("kerning")) {
        // A kerning is kept by the second glyph of its pair, so the glyphs are read first; a pair
        // whose second glyph is absent is skipped.
        if (const auto second = mChars.find(codeOf(xml, "second")); second != mChars.end()) {
            second->second->addKerning(codeOf(xml, "first"), numberOf(xml, "amount"));
        }
    }
}

void XBitmapFont::readChar(const XmlNode& xml) {
    Rectangle region{numberOf(xml, "x"), numberOf(xml, "y"), numberOf(xml, "width"), numberOf(xml, "height")};
    // Compares in the picture's own coordinates, hence before the shift below.
    require(std::min({region.x, region.y, region.width, region.height}) >= 0 && region.right() <= mTexture->width() &&
                region.bottom() <= mTexture->height(),
            "has a glyph outside its picture");

    // The picture may itself be a region, as it is when it was padded for the GPU.
    region.x += mTexture->getRegion().x;
    // With the picture at y 2 of the underlying texture, a glyph at y 10 is cut at y 12.
    region.y += mTexture->getRegion().y;
    const char32_t id = codeOf(xml, "id");
    addChar(id, make<XBitmapChar>(id, mTexture->getTexture()->createSubTexture(region), numberOf(xml, "xoffset"),
                                  numberOf(xml, "yoffset"), numberOf(xml, "xadvance")));
}

void XBitmapFont::require(bool condition, std::string_view fault) const {
    if (!condition) {
        throw std::runtime_error("The font " + mName + " " + std::string(fault));
    }
}

void XBitmapFont::onDispose() {
    killArray(mChars);
    mTexture = kill(mTexture);
    BaseObject::onDispose();
}

} // namespace tobrik
