/*
 * Asks the server for its offers and shows them three to a page. onItems() keeps each family's
 * costs in mItems, collectShopItems() joins them with the entry from ShopEntry::findNext() into
 * mShopItems, and mIndex picks the page that the cards show. A card opens the BuyItem popup, and
 * the shop refreshes when that goes, whether or not something was bought.
 */
#include "screens/user/IngameShop.h"

#include "enums/Resources.h"
#include "game/profile/ProfileManager.h"
#include "screens/Root.h"
#include "screens/user/BuyItem.h"
#include "screens/user/ShopEntry.h"
#include "screens/utils/Elements.h"
#include "screens/utils/ResourceCounters.h"
#include "system/dwh/TrackingManager.h"
#include "system/locale/Locale.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"
#include "system/utils/Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace tobrik {
namespace {

constexpr int CARDS_PER_PAGE = 3;
constexpr std::array<const char*, CARDS_PER_PAGE> CARD_NAMES{"uiItem0", "uiItem1", "uiItem2"};

/// What is worn speaks for itself, and gets no number.
std::string amountText(const ShopEntry& entry) {
    // An amount of 2 is written without decimals, 1.5 with one.
    const bool isWhole = entry.amount == std::trunc(entry.amount);
    return entry.slot ? " " : "+" + Locale::number(entry.amount, isWhole ? 0 : 1);
}

} // namespace

struct IngameShop::ShopItem {
    ShopEntry entry;
    ResourceBundle costs; // the server's
};

// Defined here, where ShopItem is complete, because destroying the list of them needs the whole
// type.
IngameShop::IngameShop() = default;

IngameShop::~IngameShop() = default;

void IngameShop::onCreated() {
    block();
    load("IngameShop.xml");
}

void IngameShop::onLoadComplete() {
    setMenuButton(Root::MENU_BUTTON_HOME);
    TrackingManager::getInstance().trackPageView("IngameShop");
    registerChild(make<ResourceCounters>(*this));
    ProfileManager::getInstance().tell();
    call("shop/items", {this, &IngameShop::onItems});
    TobrikScreen::onLoadComplete();
}

void IngameShop::onButtonClick(XButton& button) {
    if (button.name() == "uiBtLeft") {
        turnPage(-1);
    } else if (button.name() == "uiBtRight") {
        turnPage(1);
    }
    for (int card = 0; card < CARDS_PER_PAGE; ++card) {
        // Null for a card without an item, as each card is until the server has replied.
        if (const ShopItem* item = itemOnCard(card); item && button.name() == CARD_NAMES[card]) {
            openBuyPopUp(*item);
        }
    }
    TobrikScreen::onButtonClick(button);
}

void IngameShop::onItems(Request& request) {
    if (!request.succeeded()) {
        defaultErrorCodeHandling(request);
        return;
    }
    for (int index = 0; index < json::length(request.getData()); ++index) {
        const Json& item = json::element(request.getData(), index);
        const Json& costs = json::member(item, "costs");
        Offer& offer = mItems.emplace_back();
        offer.family = json::textAt(item, "name");
        // Stops at the first index without an object, so that a cost's place in the list is its
        // level.
        for (int level = 0; json::element(costs, level).is_object(); ++level) {
            offer.costs.emplace_back(json::element(costs, level));
        }
    }
    refresh();
}

void IngameShop::collectShopItems() {
    mShopItems.clear();
    for (const Offer& offer : mItems) {
        const auto entry = ShopEntry::findNext(offer.family);
        // A family drops out when findNext() has nothing or the server gave no costs for that
        // level: with costs for levels 0 to 2, an entry of level 3 is left out.
        if (entry && entry->level < std::ssize(offer.costs)) {
            mShopItems.push_back({*entry, offer.costs[entry->level]});
        }
    }
}

void IngameShop::turnPage(int step) {
    collectShopItems();
    // Rounds up, so that 7 items make 3 pages.
    const int pages = (static_cast<int>(mShopItems.size()) + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE;
    // Adding pages keeps the sum from going negative: from page 0 of 3, a step of -1 leads to 2.
    // An index beyond a list that has shrunk wraps as well, and an empty list must not reach the
    // modulo by zero.
    mIndex = pages > 0 ? (mIndex + step + pages) % pages : 0;
    requireElement<XText>(*this, "uiPage")
        .setText(pages > 0 ? Locale::translate("IDS_SHOP_PAGE", {mIndex + 1, pages}) : "");
    for (int card = 0; card < CARDS_PER_PAGE; ++card) {
        showCard(card);
    }
}

void IngameShop::showCard(int card) {
    XDisplayObject& view = requireElement(*this, CARD_NAMES[card]);
    const ShopItem* item = itemOnCard(card);
    view.setVisible(item != nullptr);
    if (!item) {
        return;
    }
    requireElement<XImage>(view, "uiIcon").setImage(item->entry.icon);
    requireElement<XText>(view, "uiItem").setText(item->entry.nameID);
    requireElement<XText>(view, "uiAmount").setText(amountText(item->entry));
    requireElement<XText>(view, "uiAmount").setVisible(item->entry.amount != 0);
    requireElement<XText>(view, "uiMTXAmount").setText(text::fromNumber(item->costs.getResource(Resources::MTX)));
}

const IngameShop::ShopItem* IngameShop::itemOnCard(int card) const {
    // With mIndex 2, card 1 is place 7, which is past the end of 7 items. The pointer holds until
    // collectShopItems() refills the list.
    const int place = mIndex * CARDS_PER_PAGE + card;
    return place < std::ssize(mShopItems) ? &mShopItems[place] : nullptr;
}

void IngameShop::openBuyPopUp(const ShopItem& item) {
    const auto popUp = make<BuyItem>(item.entry.family, item.entry.level, item.costs);
    registerXEventListener(*popUp, SCREEN_DISPOSED, {this, &IngameShop::refresh});
    addChild(popUp);
}

} // namespace tobrik
