/*
 * Edits a text by laying the platform's own text field over the element. The field is made on
 * first opening and stays for later ones; closing merely takes it off the overlay. While it is
 * open the element does not draw itself, and `update` keeps the field in place. What is typed
 * comes back through `onFieldChanged` into the same `setPlainText` that carries changes from the
 * program to the field.
 */
#include "system/ui/XTextInput.h"

#include "platform/Stage.h"
#include "platform/overlay/NativeTextField.h"
#include "platform/overlay/OverlayContainer.h"
#include "system/input/InputManager.h"
#include "system/locale/Locale.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Utils.h"

namespace tobrik {
namespace {

using platform::NativeTextField;
using platform::TextFormat;

std::string sNativeFontFamily;

// The native field is given three alignments, so `BLOCK` and unknown names become left.
TextFormat::Align nativeAlign(std::string_view align) {
    if (align == XAlign::CENTER) {
        return TextFormat::Align::CENTER;
    }
    return align == XAlign::RIGHT ? TextFormat::Align::RIGHT : TextFormat::Align::LEFT;
}

} // namespace

void XTextInput::setNativeFontFamily(std::string_view family) {
    sNativeFontFamily = family;
}

void XTextInput::setPlainText(std::string_view text) {
    // Typed text arrives here too, by way of `onFieldChanged`. The comparison keeps it from being
    // written back into the field it came from.
    if (mNativeTextField && mNativeTextField->text() != text) {
        mNativeTextField->setText(text);
    }
    XText::setPlainText(text);
}

void XTextInput::setInitialText(std::string_view text) {
    mInitialText = text;
    mPlaceholder = Locale::translate(text);
    invalidateText();
}

void XTextInput::showNativeTextInput(bool show) {
    // An element that has been disposed must not make itself a new field.
    if (show && isValid()) {
        openField();
    } else {
        closeField();
    }
}

bool XTextInput::isInputMode() const {
    return mNativeTextField && mNativeTextField->isOnStage();
}

bool XTextInput::hasStageFocus() const {
    return mNativeTextField && mNativeTextField->hasFocus();
}

void XTextInput::applyValue(std::string_view key, const XValue& value) {
    if (key == ATTRIB_INPUT_COLOR) {
        setInputTextColor(value.color());
    } else if (key == ATTRIB_INITIAL_TEXT) {
        setInitialText(value.text());
    } else {
        XText::applyValue(key, value);
    }
}

XValue XTextInput::getValue(std::string_view key) const {
    if (key == ATTRIB_INPUT_COLOR) {
        return mInputTextColor;
    }
    return key == ATTRIB_INITIAL_TEXT ? XValue(mInitialText) : XText::getValue(key);
}

void XTextInput::update(double delta) {
    XText::update(delta);
    // The field is no child of this element, so it has to be moved after it on each update.
    placeField();
}

void XTextInput::draw() {
    if (!isInputMode()) {
        XText::draw();
    }
}

void XTextInput::onTouchAction(EventType type, XDisplayObject& element, int globalX, int globalY, bool mouseDown,
                               bool notifyParent) {
    // Opens the field before `XUIManager` sends `TOUCH_OBJECT` for the same touch. `onTouchObject`
    // then finds the touch inside this element and leaves the field open.
    if (type == InputManager::TOUCH_EVENT) {
        onAction();
    }
    XText::onTouchAction(type, element, globalX, globalY, mouseDown, notifyParent);
}

void XTextInput::createField() {
    mNativeTextField = make<NativeTextField>();
    // Set before the listeners are registered, so that this text is not announced as a change by
    // the player.
    mNativeTextField->setText(text());
    registerEventListener(*mNativeTextField, NativeTextField::CHANGE, {this, &XTextInput::onFieldChanged});
    registerEventListener(*mNativeTextField, NativeTextField::FOCUS_OUT, {this, &XTextInput::closeField});
    registerXEventListener(XUIManager::getInstance(), XUIManager::TOUCH_OBJECT, {this, &XTextInput::onTouchObject});
    registerXEventListener(XUIManager::getInstance(), XUIManager::RESIZE, {this, &XTextInput::placeField});
}

void XTextInput::openField() {
    if (!mNativeTextField) {
        createField();
    }
    platform::Stage& stage = Utils::stage();
    // The qualified call reads the stored flag. The override is false for an empty text, which
    // would leave the first letters of a password readable.
    mNativeTextField->setDisplayAsPassword(XText::showAsPassword());

    // A tap into the open field has just placed the caret.
    if (!isInputMode()) {
        stage.overlay().addChild(mNativeTextField);
        mNativeTextField->moveCaretToEnd();
    }
    // Must follow `addChild`, as `placeField` does nothing for a field that is off the stage.
    placeField();
    stage.setFocus(mNativeTextField.get());
    stage.requestSoftKeyboard();
}

void XTextInput::closeField() {
    if (hasStageFocus()) {
        Utils::stage().setFocus(nullptr);
    }
    Utils::stage().overlay().removeChild(mNativeTextField.get());
}

void XTextInput::placeField() {
    if (!isInputMode()) {
        return;
    }
    XUIManager& manager = XUIManager::getInstance();
    NativeTextField& field = *mNativeTextField;
    // The field works in screen pixels: a text size of 12 at a scale of 2 becomes 24. The format
    // is set first, because the text height used below depends on it.
    field.setFormat({sNativeFontFamily, textSize() * manager.scale(), mInputTextColor, nativeAlign(hAlignText())});

    Rectangle area = canvasBounds();
    manager.scaleRectangleToScreen(area);
    field.setPosition(area.x, area.y + XAlign::offsetY(vAlignText(), area.height - field.textHeight()));
    field.setSize(area.width, area.height);
    // Hiding the element or one of its holders does not reach the overlay by itself.
    field.setVisible(isShown());
}

void XTextInput::onFieldChanged() {
    const std::string typed = mNativeTextField->text();
    // Plain, so that a typed text id is not translated. It is stored before the event goes out, so
    // listeners already find it in `text()`.
    setPlainText(typed);
    dispatchSimpleXEvent(CHANGE_EVENT, typed);
}

void XTextInput::onTouchObject(XEvent& event) {
    // The data is the element that was hit, or null if the touch hit none.
    if (!contains(*event.getData<XDisplayObject*>())) {
        closeField();
    }
}

void XTextInput::onDispose() {
    // Comes first, while there is still a field to take off the stage.
    closeField();
    mNativeTextField = kill(mNativeTextField);
    XText::onDispose();
}

} // namespace tobrik
