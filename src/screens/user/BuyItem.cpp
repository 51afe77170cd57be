#include "screens/user/BuyItem.h"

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
    if (button.name() == "uiBtBuy" && !mIsBuying) {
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
    mIsBuying = true;
    call("shop/buy", {{"name", mItemData.family}, {"level", mItemData.level}}, {this, &BuyItem::onBought});
}

void BuyItem::onBought(Request& request) {
    if (!request.succeeded()) {
        mIsBuying = false;
        return;
    }
    TrackingManager::getInstance().trackEvent("mtx", mItemData.family, "ingameshop",
                                              mItemData.costs.getResource(Resources::MTX));
    ProfileManager::getInstance().updateResources({this, &BuyItem::close});
}

} // namespace tobrik
