#include "screens/user/Options.h"

#include "game/Game.h"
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
    Root::changeMenuButton(Root::MENU_BUTTON_HOME);
    TrackingManager::getInstance().trackPageView("Options");
    FormField::attach(*this, "uiCode");
    requireElement(*this, "uiBtImpressum").setVisible(!Settings::get().legalNoticeUrl.empty());
    DismissibleScreen::onLoadComplete();
}

void Options::onMenuButton(XEvent& event) {
    DismissibleScreen::onMenuButton(event);
    Game::getInstance().setState(Game::GAME_STATE_START_MENU);
}

void Options::onDispose() {
    Root::changeMenuButton(Root::MENU_BUTTON_OPTIONS);
    DismissibleScreen::onDispose();
}

void Options::onButtonClick(XButton& button) {
    if (button.name() == "uiBtRedeem") {
        redeem();
    } else if (button.name() == "uiBtImpressum") {
        openLink("IDS_IMPRESSUM_URL", Settings::get().legalNoticeUrl);
    }
    DismissibleScreen::onButtonClick(button);
}

void Options::redeem() {
    if (const RequestCallback reply = replyOnce({this, &Options::onRedeemed})) {
        call("shop/code", {{"code", requireElement<XText>(*this, "uiCode").text()}}, reply);
    }
}

void Options::onRedeemed(Request& request) {
    if (!request.succeeded()) {
        defaultErrorCodeHandling(request);
        return;
    }
    addChild(PopUp::createOkPopUp("IDS_BONUSCODE", "IDS_BONUSCODE_SUCCESS"));
    ProfileManager::getInstance().updateResources();
}

} // namespace tobrik
