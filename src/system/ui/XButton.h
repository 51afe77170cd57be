#pragma once

#include "system/ui/XImage.h"

namespace tobrik {

/// An image that answers a tap on itself or on anything in it, and Enter while it has the focus: it swells and reports
/// to its screen. The states of its template give it its looks.
class XButton final : public XImage {
public:
    static constexpr std::string_view ATTRIB_TEXT = "text";

    using XImage::XImage;

    /// A text or text id for the child named "uiLabel", if there is one.
    const std::string& text() const { return mText; }
    void setText(std::string_view text);

    void applyValue(std::string_view key, const XValue& value) override;
    XValue getValue(std::string_view key) const override;

    bool isFocusable() const override { return true; }
    void onTouchAction(EventType type, XDisplayObject& element, int globalX, int globalY, bool mouseDown = false,
                       bool notifyParent = true) override;
    void onAction() override;

private:
    void calc() override { updateState(); }
    void updateState();

    bool mHighlight = false;
    bool mPressed = false;
    std::string mText;
};

} // namespace tobrik
