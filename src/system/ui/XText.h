#pragma once

#include "system/ui/XDisplayObject.h"
#include "system/ui/enums/XAlign.h"
#include "system/ui/font/XTextLines.h"

namespace tobrik {

/// A text in a bitmap font, wrapped and aligned within the element. Lines that do not fit its height are left out.
class XText : public XDisplayObject {
public:
    static constexpr std::string_view ATTRIB_SHOW_AS_PASSWORD = "password";
    static constexpr std::string_view ATTRIB_TEXT = "text";
    static constexpr std::string_view ATTRIB_TEXTCOLOR = "textcolor";
    static constexpr std::string_view ATTRIB_TEXTCOLOR1 = "textcolor1";
    static constexpr std::string_view ATTRIB_TEXTCOLOR2 = "textcolor2";
    static constexpr std::string_view ATTRIB_FONT = "font";
    static constexpr std::string_view ATTRIB_TEXT_SIZE = "textsize";
    static constexpr std::string_view ATTRIB_TEXT_V_ALIGN = "valigntext";
    static constexpr std::string_view ATTRIB_TEXT_H_ALIGN = "haligntext";
    static constexpr char32_t PASSWORD_CHAR_CODE = '*';

    /// Replaces a font of the same name. Texts that have already chosen theirs keep it.
    static void registerBitmapFont(Ref<XBitmapFont> font);
    static XBitmapFont* getBitmapFont(std::string_view name);

    using XDisplayObject::XDisplayObject;

    /// The setter translates a text id.
    const std::string& text() const { return mText; }
    void setText(std::string_view text);

    /// For what players have written, which is shown as it is even if it happens to be a text id.
    virtual void setPlainText(std::string_view text);

    /// Nothing is drawn unless a font of this name is registered.
    const std::string& font() const { return mFont; }
    void setFont(std::string_view name);

    /// In UI units; the element's scale does not affect it.
    double textSize() const { return mTextSize; }
    void setTextSize(double size);

    /// Multiplies the glyphs' colours.
    std::uint32_t textColor() const { return mTextColor; }
    void setTextColor(std::uint32_t color);

    /// The colours in which the red and the blue of the glyphs are drawn.
    std::uint32_t textColor1() const { return mTextColor1; }
    std::uint32_t textColor2() const { return mTextColor2; }
    void setTextColor1(std::uint32_t color);
    void setTextColor2(std::uint32_t color);

    /// One of `XAlign`.
    const std::string& hAlignText() const { return mTextHAlign; }
    const std::string& vAlignText() const { return mTextVAlign; }
    void setHAlignText(std::string_view align);
    void setVAlignText(std::string_view align);

    virtual bool showAsPassword() const { return mShowAsPassword; }
    void setShowAsPassword(bool mask);

    /// All lines, also those that are left out.
    const std::vector<XTextLine>& getLines();
    double getTextHeight();

    /// Whether some of the text is left out.
    bool isCut();

    /// Where the shown lines lie on the canvas: as wide as the widest, and aligned as they are drawn.
    Rectangle canvasTextBounds();

    void applyValue(std::string_view key, const XValue& value) override;
    XValue getValue(std::string_view key) const override;

protected:
    virtual const std::string& shownText() const { return mText; }

    /// Has the lines broken again.
    void invalidateText();

    void updateVertices() override;
    void onDispose() override;

private:
    static constexpr std::uint32_t NO_COLOR = 0xFFFFFFFF;

    double localScale() const;
    void updateLines(int width);
    double spaceStep(const XTextLine& line, double width) const;
    void writeLine(const XTextLine& line, const Rectangle& area, double top);

    std::string mText;
    std::optional<std::string> mUntranslated; // what `mText` was translated from
    std::string mFont;
    Ref<XBitmapFont> mBitmapFont;
    double mTextSize = 12;
    std::uint32_t mTextColor = NO_COLOR;
    std::uint32_t mTextColor1 = NO_COLOR;
    std::uint32_t mTextColor2 = NO_COLOR;
    std::string mTextHAlign{XAlign::LEFT};
    std::string mTextVAlign{XAlign::TOP};
    bool mShowAsPassword = false;

    bool mTextDirty = true;
    int mWrapWidth = 0;
    std::u32string mCharacters;
    std::vector<XTextLine> mLines;
    double mTextHeight = UNSET;
    bool mCut = false;
};

} // namespace tobrik
