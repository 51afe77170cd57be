#pragma once

#include "system/basic/BaseObject.h"
#include "system/ui/font/XBitmapChar.h"
#include "system/utils/XmlDocument.h"

#include <string>
#include <unordered_map>

namespace tobrik {

/// A font whose glyphs are regions of one picture.
class XBitmapFont final : public BaseObject {
public:
    static constexpr char32_t CHARCODE_SPACE = 32;
    static constexpr char32_t CHARCODE_TAB = 9;
    static constexpr char32_t CHARCODE_NEWLINE = 10;
    static constexpr char32_t CHARCODE_CARRIAGE_RETURN = 13;

    /// The texture must have been loaded; `fontXml` is the root of the description. Throws `std::runtime_error` if that
    /// lacks the space, or does not fit the picture.
    explicit XBitmapFont(std::string_view name = "unknown", Ref<Texture2D> texture = nullptr,
                         const XmlNode& fontXml = {});

    const std::string& name() const { return mName; }
    const Ref<Texture2D>& texture() const { return mTexture; }

    /// In pixels of the picture.
    double size() const { return mSize; }
    double lineHeight() const { return mLineHeight; }
    double baseline() const { return mBaseline; }

    /// Null if the font lacks the character.
    const XBitmapChar* getChar(char32_t code) const;
    void addChar(char32_t code, Ref<XBitmapChar> glyph) { mChars[code] = std::move(glyph); }

    /// How far a character moves the pen: not at all if the font lacks it.
    double advanceOf(char32_t code) const;

private:
    static constexpr double DEFAULT_SIZE = 14;

    void read(const XmlNode& fontXml);
    void readChar(const XmlNode& xml);
    void require(bool condition, std::string_view fault) const;
    void onDispose() override;

    const std::string mName;
    Ref<Texture2D> mTexture;
    double mSize = DEFAULT_SIZE;
    double mLineHeight = DEFAULT_SIZE;
    double mBaseline = DEFAULT_SIZE;
    std::unordered_map<char32_t, Ref<XBitmapChar>> mChars;
};

} // namespace tobrik
