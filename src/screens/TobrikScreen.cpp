#include "screens/TobrikScreen.h"

#include "enums/Errors.h"
#include "platform/Application.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/events/InputEvents.h"
#include "screens/Root.h"
#include "screens/utils/FitText.h"
#include "screens/utils/PopUp.h"
#include "system/dwh/TrackingManager.h"
#include "system/locale/Locale.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"
#include "system/ui/XTextInput.h"
#include "system/ui/XUIManager.h"
#include "system/ui/animation/XAnimations.h"
#include "system/utils/Utils.h"

#include <algorithm>
#include <utility>

namespace tobrik {
namespace {

// The price on the emerald of a "tMTXButton", and how wide it may be across the gem, in UI units. However long, it is
// drawn no smaller than the button's label: its outline keeps it readable where it runs onto the button.
constexpr double PRICE_SIZE = 90;
constexpr double PRICE_WIDTH = 190;

/// Whether the player is told only the code's number.
bool isInternalError(int code) {
    switch (code) {
    case Errors::WRONG_PARAMS:
    case Errors::UNAUTHORIZED:
    case Errors::WRONG_CREDENTIALS:
    case Errors::ENTITY_NOT_FOUND:
    case Errors::NOT_ENOUGH_RESOURCES:
    case Errors::ENTITY_ALREADY_EXISTS:
    case Errors::NO_CONNECTION:
    case Errors::INVALID_BONUS_CODE: return true;
    default: return false;
    }
}

} // namespace

void TobrikScreen::onLoadComplete() {
    XButton* const closeButton = findButton("uiBtClose");
    if (closeButton) {
        closeButton->addAnimation(make<XWobbleAnimation>());
    }
    // A screen that keeps the player from what lies beneath has the last word on Back, even where that is nothing.
    if (!mMenuButton && (closeButton || isBlocking())) {
        mMenuButton = closeButton ? Root::MENU_BUTTON_X : Root::MENU_BUTTON_NONE;
    }
    XScreen::onLoadComplete();
}

void TobrikScreen::onMenuButton(XEvent& event) {
    if (!mMenuButton) {
        return;
    }
    event.setStop(true);
    if (XButton* closeButton = findButton("uiBtClose"); closeButton && closeButton->isShown()) {
        closeButton->onAction();
    }
}

void TobrikScreen::setTabItems(std::vector<Weak<XTextInput>> fields) {
    if (!fields.empty()) {
        mTabItems = std::move(fields);
        registerEventListener(Utils::stage(), platform::KeyboardEvent::KEY_DOWN, {this, &TobrikScreen::onStageKeyDown});
    }
}

void TobrikScreen::onStageKeyDown(platform::KeyboardEvent& event) {
    // A screen that is covered or closing would take the keyboard away from the one that the player sees.
    if (event.keyCode != platform::Keyboard::TAB || isClosed() || XUIManager::getInstance().getFocusScreen() != this) {
        return;
    }
    event.preventDefault();
    const auto current = std::find_if(mTabItems.begin(), mTabItems.end() - 1,
                                      [](const Weak<XTextInput>& field) { return field->hasStageFocus(); });
    const auto next = current + 1 == mTabItems.end() ? mTabItems.begin() : current + 1;
    (*current)->showNativeTextInput(false);
    (*next)->showNativeTextInput();
}

void TobrikScreen::setMTXButton(XButton* button, std::string_view /*id*/, double costs) {
    if (XText* amount = button ? button->findText("uiMTXAmount") : nullptr) {
        const XText* label = button->findText("uiLabel");
        fitText(*amount, Locale::number(costs), PRICE_SIZE, PRICE_WIDTH, label ? label->textSize() : 0);
    }
}

void TobrikScreen::defaultErrorCodeHandling(const Request& request, const Callback<int>& callback) {
    if (request.succeeded()) {
        return;
    }
    const int code = request.getErrorCode();
    const std::string name(Errors::reverse(code));
    if (isInternalError(code)) {
        const std::string message = Locale::translate("IDS_INTERNAL_ERROR", {code});
        addChild(PopUp::createOkPopUp("IDS_ERROR", message, callback, "tobrik_error"));
    } else {
        addChild(PopUp::createOkPopUp("IDS_ERROR", "IDS_ERROR_" + name, callback));
    }
    TrackingManager::getInstance().trackEvent("error", name, request.getFunctionName(), 1);
}

RequestCallback TobrikScreen::replyOnce(const RequestCallback& onReply) {
    if (std::exchange(mIsRequestPending, true)) {
        return nullptr;
    }
    mOnReply = onReply;
    return {this, &TobrikScreen::onPendingReply};
}

Callback<> TobrikScreen::doneOnce(const Callback<>& onDone) {
    if (std::exchange(mIsRequestPending, true)) {
        return nullptr;
    }
    mOnDone = onDone;
    return {this, &TobrikScreen::onPendingDone};
}

// Free again before passing on, so that the reply may start the next request.
void TobrikScreen::onPendingReply(Request& request) {
    mIsRequestPending = false;
    mOnReply.callOnce(request);
}

void TobrikScreen::onPendingDone() {
    mIsRequestPending = false;
    mOnDone.callOnce();
}

void TobrikScreen::openLink(std::string_view textID, std::string_view address) {
    if (!address.empty()) {
        Platform::get().application().openLink(Locale::translate(textID, {address}));
    }
}

} // namespace tobrik
