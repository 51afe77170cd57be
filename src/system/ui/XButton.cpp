/*
 * Turns touches and Enter into a button's looks and clicks. Touch events set two flags, which
 * updateState turns into one state name; calc runs the same method, so a refresh also brings the
 * look up to date. A tap or Enter ends in onAction, which plays the animation and tells the
 * nearest enclosing screen. Touches are then handed on to the base class.
 */
#include "system/ui/XButton.h"

#include "system/input/InputManager.h"
#include "system/ui/XScreen.h"
#include "system/ui/XText.h"
#include "system/ui/animation/XAnimations.h"

namespace tobrik {

void XButton::setText(std::string_view text) {
    if (text == mText) {
        return;
    }
    mText = text;
    if (XText* label = findText("uiLabel")) {
        label->setText(text);
    }
}

void XButton::applyValue(std::string_view key, const XValue& value) {
    if (key == ATTRIB_TEXT) {
        setText(value.text());
    } else {
        XImage::applyValue(key, value);
    }
}

XValue XButton::getValue(std::string_view key) const {
    return key == ATTRIB_TEXT ? XValue(mText) : XImage::getValue(key);
}

void XButton::onTouchAction(EventType type, XDisplayObject& element, int globalX, int globalY, bool mouseDown,
                            bool notifyParent) {
    // The click may drop the last other reference to the button, and the lines after it still use
    // its members.
    const Ref hold(this);
    if (type == InputManager::TOUCH_MOVE_EVENT) {
        mHighlight = true;
    } else if (type == InputManager::TOUCH_MOVE_OUT_EVENT) {
        // The button will not hear of this touch's end.
        mHighlight = false;
        mPressed = false;
    } else if (type == InputManager::TOUCH_EVENT) {
        mPressed = true;
    } else if (type == InputManager::TOUCH_FINISHED_EVENT) {
        mPressed = false;
        // A slide of 9 pixels still counts as a tap, one of exactly 10 does not.
        if (InputManager::getInstance().getAbsoluteSlideDelta().length() < SLIDE_THRESHOLD) {
            onAction();
        }
    }
    updateState();
    XImage::onTouchAction(type, element, globalX, globalY, mouseDown, notifyParent);
}

void XButton::onAction() {
    const Ref hold(this);
    playAnimation(make<XBlubbAnimation>());
    if (const Ref<XScreen> screen = getParentScreen()) {
        screen->click(*this);
    }
}

// Disabled wins over pressed, and pressed over highlighted.
void XButton::updateState() {
    if (!enabled()) {
        setState(XState::DISABLED);
    } else if (mPressed) {
        setState(XState::PRESSED);
    } else {
        setState(mHighlight ? XState::HIGHLIGHTED : XState::DEFAULT);
    }
}

} // namespace tobrik
