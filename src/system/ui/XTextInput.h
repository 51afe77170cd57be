#pragma once

#include "system/ui/XText.h"

namespace tobrik {

namespace platform {
class NativeTextField;
}

/// A text that the player edits. Meanwhile the platform's own text field lies in its place; otherwise it shows what
/// was typed, or a placeholder. `text()` is exactly what was typed, and never the placeholder.
class XTextInput final : public XText {
public:
    static constexpr std::string_view ATTRIB_INPUT_COLOR = "inputColor";
    static constexpr std::string_view ATTRIB_INITIAL_TEXT = "initialText";

    /// Sent when the player has changed the text. Its data is the text, as a `std::string`.
    static constexpr EventType CHANGE_EVENT = "changeEvent";

    /// Names the typeface of all native fields: a family that `Stage::registerFont` has returned.
    static void setNativeFontFamily(std::string_view family);

    using XText::XText;

    void setPlainText(std::string_view text) override;

    /// The placeholder, as a text id.
    const std::string& initialText() const { return mInitialText; }
    void setInitialText(std::string_view text);

    /// The colour of the text while it is edited.
    std::uint32_t inputTextColor() const { return mInputTextColor; }
    void setInputTextColor(std::uint32_t color) { mInputTextColor = color; }

    /// The placeholder is never masked.
    bool showAsPassword() const override { return !text().empty() && XText::showAsPassword(); }

    /// Opens or closes the native field.
    void showNativeTextInput(bool show = true);

    /// Whether the native field is open, and whether it takes the typing.
    bool isInputMode() const;
    bool hasStageFocus() const;

    void applyValue(std::string_view key, const XValue& value) override;
    XValue getValue(std::string_view key) const override;

    void update(double delta) override;
    void draw() override;

    bool isFocusable() const override { return true; }
    void onAction() override { showNativeTextInput(); }
    void onTouchAction(EventType type, XDisplayObject& element, int globalX, int globalY, bool mouseDown = false,
                       bool notifyParent = true) override;

private:
    const std::string& shownText() const override { return text().empty() ? mPlaceholder : text(); }

    void createField();
    void openField();
    void closeField();
    void placeField();
    void onFieldChanged();
    void onTouchObject(XEvent& event);
    void onDispose() override;

    std::uint32_t mInputTextColor = 0;
    std::string mInitialText;
    std::string mPlaceholder;
    Ref<platform::NativeTextField> mNativeTextField;
};

} // namespace tobrik
