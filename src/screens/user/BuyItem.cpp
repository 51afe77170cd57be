#include "screens/user/BuyItem.h"

#include "enums/Errors.h"
#include "enums/Resources.h"
#include "game/profile/ProfileManager.h"
#include "screens/utils/Elements.h"
#include "screens/utils/PopUp.h"
#include "system/dwh/TrackingManager.h"
#include "system/locale/Locale.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"

#include <nlohmann/json.hpp>

namespace tobrik {

BuyItem::BuyItem(std::string_view item, int level, ResourceBundle costs)
    : mItemData(ShopEntry::find(item, level).value_or(ShopEntry())), mCosts(std::move(costs)) {}

void BuyItem::onCreated() {
    block();
    load("BuyItem.xml");
}

void BuyItem::onLoadComplete() {
    requireElement<XText>(*this, "uiTitle").setText(mItemData.nameID);
    requireElement<XText>(*this, "uiMessage").setText(mItemData.describe());
    requireElement<XImage>(*this, "uiIcon").setImage(mItemData.icon);
    setMTXButton(findButton("uiBtBuy"), mItemData.family, mCosts.getResource(Resources::MTX));
    TobrikScreen::onLoadComplete();
}

void BuyItem::onButtonClick(XButton& button) {
    if (button.name() == "uiBtBuy") {
        buy();
    }
    TobrikScreen::onButtonClick(button);
}

void BuyItem::buy() {
    const ResourceBundle& holdings = ProfileManager::getInstance().getResourceBundle();
    if (!holdings.fits(mItemData.costs)) {
        const std::string missing = ResourceBundle::MISSING(holdings, mItemData.costs).toString();
        addChild(
            PopUp::createOkPopUp("IDS_BUY_ITEM", Locale::translate("IDS_BUY_ITEM_ERROR", {missing}), nullptr, "mtx"));
        return;
    }
    if (const RequestCallback reply = replyOnce({this, &BuyItem::onBought})) {
        call("shop/buy", {{"name", mItemData.family}, {"level", mItemData.level}}, reply);
    }
}

void BuyItem::onBought(Request& request) {
    // A refusal leaves the offer open for another try. Without a reply the item may have been bought, and the profile
    // is about to show whether it was.
    if (!request.succeeded()) {
        if (request.getErrorCode() == Errors::NO_CONNECTION) {
            defaultErrorCodeHandling(request);
        }
        return;
    }
    TrackingManager::getInstance().trackEvent("mtx", mItemData.family, "ingameshop",
                                              mItemData.costs.getResource(Resources::MTX));
    // Until the popup goes, a tap must not buy again what the refresh is about to show as bought.
    ProfileManager::getInstance().updateResources(doneOnce({this, &BuyItem::close}));
}

} // namespace tobrik
