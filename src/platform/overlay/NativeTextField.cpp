/*
 * Edits and draws one line of UTF-8 text, with the caret as a byte offset on a character boundary.
 * Typing, keys and pointing end in `replace` or `moveCaret`, which mark the layout as stale;
 * `layOut` renders and scrolls the text again once `paint` or `pointAt` needs it. The only
 * selection is the whole text: an edit then replaces all of it, and a move of the caret drops it.
 */
#include "platform/overlay/NativeTextField.h"

#include "platform/Bitmap.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/overlay/OverlayPainter.h"

#include <bit>

namespace tobrik::platform {
namespace {

// Far more than anybody types, and few enough that a careless paste still fits into one texture at usual sizes.
constexpr std::size_t MAX_TYPED_BYTES = 256;
constexpr std::uint32_t BLINK_TIME = 530; // milliseconds
constexpr double CARET_WIDTH_PER_SIZE = 1.0 / 16;
constexpr double SELECTION_ALPHA = 0.25;

Typesetter& typesetter() {
    return Platform::get().stage().typesetter();
}

// Bytes of the form 10xxxxxx continue a character, so exactly one leading bit is set.
bool isContinuation(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

/// The length of the printable character that a text starts with; 0 if it starts with anything else.
std::size_t printableLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length: none for ASCII, two to four for longer
    // characters. A single one is a stray continuation byte.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) {
        return lead >= ' ' && lead != 0x7F;
    }
    if (length == 1 || length > 4 || length > text.size()) {
        return 0;
    }
    // Keeps the payload bits of the first byte. For E2 82 AC the length is 3, the mask 0x0F, and
    // the code grows from 2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte)) {
            return 0;
        }
        code = code << 6 | (byte & 0x3F);
    }
    // The smallest code allowed for each length, which rejects characters written with more bytes
    // than they need. For two bytes it is 0xA0 instead of 0x80, which also drops the control
    // characters from 0x80 to 0x9F.
    constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0xA0, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= SMALLEST[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

std::string printablePart(std::string_view text, std::size_t maxBytes) {
    std::string kept;
    while (!text.empty()) {
        const std::size_t length = printableLength(text);
        // Cuts between characters: with room for 3 bytes, a two-letter word followed by a
        // three-byte character keeps just the letters.
        if (kept.size() + length > maxBytes) {
            break;
        }
        kept += text.substr(0, length);
        // A rejected byte has length 0 but must still be skipped, or the loop would not end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return kept;
}

void fillRectangle(OverlayPainter& painter, const Rectangle& area, std::uint32_t color, double alpha) {
    const std::array corners{Point{0, 0}, Point{area.width, 0}, Point{area.width, area.height}, Point{0, area.height}};
    painter.fill(corners, {area.x, area.y}, color, alpha);
}

} // namespace

void NativeTextField::setText(std::string_view text) {
    mText = text;
    moveCaretToEnd();
}

void NativeTextField::setFormat(const TextFormat& format) {
    // Uses |= so that setting the same format again does not cancel a layout that is still due.
    mNeedsLayout |= format != mFormat;
    mFormat = format;
}

void NativeTextField::setDisplayAsPassword(bool mask) {
    mDisplayAsPassword = mask;
    mNeedsLayout = true;
}

double NativeTextField::textHeight() const {
    return typesetter().lineHeight(mFormat);
}

bool NativeTextField::hasFocus() const {
    return Platform::get().stage().focus() == this;
}

void NativeTextField::moveCaretToEnd() {
    moveCaret(mText.size());
}

void NativeTextField::insert(std::string_view typed) {
    // Selected text will be replaced and takes up no room. `setText` has no limit, so the minimum
    // keeps the subtraction below from wrapping around.
    const std::size_t numKept = mAllSelected ? 0 : std::min(mText.size(), MAX_TYPED_BYTES);
    const std::string added = printablePart(typed, MAX_TYPED_BYTES - numKept);
    // Input with nothing printable stops here; passed on, it would delete a selected text.
    if (!added.empty()) {
        replace(mCaret, mCaret, added);
    }
}

void NativeTextField::edit(Edit edit) {
    switch (edit) {
    case Edit::LEFT: moveCaret(mAllSelected ? 0 : before(mCaret)); break;
    case Edit::RIGHT: moveCaret(after(mCaret)); break;
    case Edit::HOME: moveCaret(0); break;
    case Edit::END: moveCaretToEnd(); break;
    // At the start of the text both offsets are 0, and `replace` does nothing unless all is
    // selected.
    case Edit::DELETE_BACK: replace(before(mCaret), mCaret, ""); break;
    case Edit::DELETE_FORWARD: replace(mCaret, after(mCaret), ""); break;
    case Edit::SELECT_ALL:
        moveCaretToEnd();
        // Follows the move, which clears the selection. An empty text cannot be selected.
        mAllSelected = !mText.empty();
        break;
    }
}

void NativeTextField::pointAt(Point position) {
    const Rectangle bounds = stageBounds();
    if (position.x < bounds.left() || position.x >= bounds.right() || position.y < bounds.top() ||
        position.y >= bounds.bottom()) {
        return;
    }
    // The scroll offset and the widths must match the current text before they are compared with
    // the point.
    layOut();
    const double x = position.x - bounds.x - mTextX;
    std::size_t offset = 0;
    // Steps over a character once the point is past its middle: for one that spans 10 to 20, x =
    // 16 puts the caret behind it and x = 14 before it.
    while (offset < mText.size() && (widthUpTo(offset) + widthUpTo(after(offset))) / 2 < x) {
        offset = after(offset);
    }
    moveCaret(offset);
}

void NativeTextField::paint(OverlayPainter& painter, Point origin) {
    layOut();
    origin = {std::round(origin.x), std::round(origin.y)};
    if (mPicture) {
        // Clips the picture to the field. With `mTextX` at -120, a picture 300 wide and a field
        // 100 wide, left is 0 and right is 100, and the part drawn starts 120 into the picture.
        const double left = std::max(mTextX, 0.0);
        const double right = std::min(mTextX + mPicture->width(), std::floor(width()));
        const Rectangle shown{origin.x + left, origin.y, std::max(right - left, 0.0), textHeight()};
        if (mAllSelected && hasFocus()) {
            fillRectangle(painter, shown, mFormat.color, SELECTION_ALPHA);
        }
        painter.drawBitmap(*mPicture, {left - mTextX, 0, shown.width, shown.height}, shown, mFormat.color, false);
    }
    // Lit for the first 530 ms after `mBlinkStart`, then dark for as long. `moveCaret` resets the
    // start, so the caret shows at once after each move or edit.
    const bool caretIsLit = (Platform::get().milliseconds() - mBlinkStart) / BLINK_TIME % 2 == 0;
    if (caretIsLit && hasFocus()) {
        // Lines are taller than their letters, and a caret of the whole height would stick out of the box.
        const double top = origin.y + (textHeight() - mFormat.size) / 2;
        fillRectangle(painter, {origin.x + mCaretX, top, caretWidth(), mFormat.size}, mFormat.color, 1);
    }
}

void NativeTextField::moveCaret(std::size_t offset) {
    mCaret = offset;
    mAllSelected = false;
    mBlinkStart = Platform::get().milliseconds();
    mNeedsLayout = true;
}

void NativeTextField::replace(std::size_t from, std::size_t to, std::string_view replacement) {
    if (mAllSelected) {
        from = 0;
        to = mText.size();
    }
    // An edit without effect, such as deleting forward at the end, sends no CHANGE.
    if (from == to && replacement.empty()) {
        return;
    }
    mText.replace(from, to - from, replacement);
    moveCaret(from + replacement.size());
    // Sent last, so that listeners find text and caret already in step and may set the text
    // themselves.
    dispatchEvent(Event(CHANGE));
}

std::size_t NativeTextField::before(std::size_t offset) const {
    // Steps back over continuation bytes to a first byte: after one letter and a three-byte
    // character, offset 4 becomes 1.
    while (offset > 0 && isContinuation(mText[--offset])) {
    }
    return offset;
}

std::size_t NativeTextField::after(std::size_t offset) const {
    // At the end of the text the index equals its size, where a string yields a zero byte, and
    // that ends the loop.
    while (offset < mText.size() && isContinuation(mText[++offset])) {
    }
    return offset;
}

std::string NativeTextField::shownUpTo(std::size_t offset) const {
    const std::string text = mText.substr(0, offset);
    // One star for each character, not each byte: 4 bytes of which 2 are continuations give 2
    // stars.
    return mDisplayAsPassword ? std::string(text.size() - std::ranges::count_if(text, isContinuation), '*') : text;
}

double NativeTextField::widthUpTo(std::size_t offset) const {
    return typesetter().measure(shownUpTo(offset), mFormat);
}

double NativeTextField::caretWidth() const {
    return std::max(1.0, std::round(mFormat.size * CARET_WIDTH_PER_SIZE));
}

void NativeTextField::layOut() {
    // The width is compared here because a change of it does not set `mNeedsLayout`.
    if (!mNeedsLayout && mLayoutWidth == width()) {
        return;
    }
    mNeedsLayout = false;
    mLayoutWidth = width();
    mPicture = typesetter().render(shownUpTo(mText.size()), mFormat);

    // Leaves room for the caret, so that it still fits into the field behind the last character.
    const double usableWidth = std::max(std::floor(width() - caretWidth()), 0.0);
    const double room = usableWidth - widthUpTo(mText.size());
    const double caret = widthUpTo(mCaret);
    if (room >= 0) {
        mTextX = std::round(mFormat.indent(room));
    } else {
        // Scroll no further than it takes to keep the caret in view and the field filled.
        mTextX = std::clamp(std::clamp(mTextX, room, 0.0), -caret, usableWidth - caret);
    }
    mCaretX = mTextX + caret;
}

} // namespace tobrik::platform
