#pragma once

#include "platform/overlay/OverlayObject.h"
#include "platform/overlay/Typesetter.h"

#include <string_view>

namespace tobrik::platform {

/// One line of UTF-8 text that the player edits. Add it to the stage's overlay and give it the stage's focus.
///
/// While it has the focus it keeps all keys from the stage's listeners except Tab and Menu. Enter, Escape and Back
/// take the focus away, and nobody else hears of that press.
class NativeTextField final : public OverlayObject {
public:
    /// Sent when the player has changed the text, but not for `setText`.
    static constexpr EventType CHANGE = "change";
    static constexpr EventType FOCUS_OUT = "focusOut";

    /// What a key can ask of the field.
    enum class Edit { LEFT, RIGHT, HOME, END, DELETE_BACK, DELETE_FORWARD, SELECT_ALL };

    const std::string& text() const { return mText; }

    /// Also puts the caret at the end.
    void setText(std::string_view text);

    const TextFormat& format() const { return mFormat; }
    void setFormat(const TextFormat& format);

    bool displayAsPassword() const { return mDisplayAsPassword; }
    void setDisplayAsPassword(bool mask);

    /// The height of the line, which starts at the top of the field.
    double textHeight() const;

    bool hasFocus() const;
    void moveCaretToEnd();

    /// Types or pastes at the caret. Control characters and broken UTF-8 are left out.
    void insert(std::string_view typed);
    void edit(Edit edit);

    /// Puts the caret between the characters nearest to a point of the stage, if that lies in the field.
    void pointAt(Point position);

    void paint(OverlayPainter& painter, Point origin) override;

private:
    void moveCaret(std::size_t offset);
    void replace(std::size_t from, std::size_t to, std::string_view replacement);
    std::size_t before(std::size_t offset) const;
    std::size_t after(std::size_t offset) const;
    std::string shownUpTo(std::size_t offset) const;
    double widthUpTo(std::size_t offset) const;
    double caretWidth() const;
    void layOut();

    std::string mText;
    TextFormat mFormat;
    bool mDisplayAsPassword = false;
    std::size_t mCaret = 0; // bytes into the text
    bool mAllSelected = false;
    std::uint32_t mBlinkStart = 0;

    bool mNeedsLayout = true;
    double mLayoutWidth = 0;
    Ref<Bitmap> mPicture;
    double mTextX = 0; // negative when a long text has scrolled
    double mCaretX = 0;
};

} // namespace tobrik::platform
