#pragma once

#include "platform/base/IDisposable.h"
#include "platform/base/Rectangle.h"

#include <map>

namespace tobrik {

class Texture2D;

/// One glyph of a bitmap font. Its measures are pixels of the font's picture.
class XBitmapChar final : public IDisposable {
public:
    XBitmapChar(char32_t id, Ref<Texture2D> texture, double xOffset, double yOffset, double xAdvance);

    char32_t charID() const { return mCharID; }
    const Ref<Texture2D>& texture() const { return mTexture; }
    const Rectangle& texCords() const { return mTexCords; }

    /// Where the picture is drawn, from the pen and the top of the line.
    double xOffset() const { return mBox.x; }
    double yOffset() const { return mBox.y; }
    double width() const { return mBox.width; }
    double height() const { return mBox.height; }

    /// How far the pen moves on.
    double xAdvance() const { return mXAdvance; }

    /// `code` is the character before this one.
    void addKerning(char32_t code, double amount) { mKernings[code] = amount; }
    double getKerning(char32_t code) const;

private:
    void onDispose() override;

    const char32_t mCharID;
    Ref<Texture2D> mTexture;
    const Rectangle mTexCords;
    const Rectangle mBox;
    const double mXAdvance;
    std::map<char32_t, double> mKernings;
};

} // namespace tobrik
