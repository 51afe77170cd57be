/*
 * Sends the typed bonus code to the server and opens the legal notice. A click on the redeem
 * button leads to redeem, and the answer to onRedeemed, which confirms it and updates the
 * profile's resources, or passes a failure to the default error handling.
 */
#include "screens/user/Options.h"

#include "game/profile/ProfileManager.h"
#include "screens/Root.h"
#include "screens/user/FormField.h"
#include "screens/utils/Elements.h"
#include "screens/utils/PopUp.h"
#include "system/config/Settings.h"
#include "system/dwh/TrackingManager.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"

#include <nlohmann/json.hpp>

namespace tobrik {

void Options::onCreated() {
    block();
    load("Options.xml");
}

void Options::onLoadComplete() {
    setMenuButton(Root::MENU_BUTTON_HOME);
    TrackingManager::getInstance().trackPageView("Options");
    FormField::attach(*this, "uiCode");
    // Without an address the button is hidden, so that no click asks openLink for an empty one.
    requireElement(*this, "uiBtImpressum").setVisible(!Settings::get().legalNoticeUrl.empty());
    TobrikScreen::onLoadComplete();
}

void Options::onButtonClick(XButton& button) {
    if (button.name() == "uiBtRedeem") {
        redeem();
    } else if (button.name() == "uiBtImpressum") {
        openLink("IDS_IMPRESSUM_URL", Settings::get().legalNoticeUrl);
    }
    TobrikScreen::onButtonClick(button);
}

void Options::redeem() {
    // Nothing is sent unless replyOnce yields a callback. The code goes out as typed, even if
    // empty, and the server's answer decides.
    if (const RequestCallback reply = replyOnce({this, &Options::onRedeemed})) {
        call("shop/code", {{"code", requireElement<XText>(*this, "uiCode").text()}}, reply);
    }
}

void Options::onRedeemed(Request& request) {
    if (!request.succeeded()) {
        defaultErrorCodeHandling(request);
        return;
    }
    // As a child, the pop-up closes with this screen.
    addChild(PopUp::createOkPopUp("IDS_BONUSCODE", "IDS_BONUSCODE_SUCCESS"));
    ProfileManager::getInstance().updateResources();
}

} // namespace tobrik
