#pragma once

#include "screens/TobrikScreen.h"
#include "system/browsergame/resources/ResourceBundle.h"

#include <string>
#include <vector>

namespace tobrik {

/// The goods that the server offers, a few cards to a page, each at the next level that the player can buy.
class IngameShop final : public TobrikScreen {
public:
    IngameShop();
    ~IngameShop() override;
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    /// A family of goods, and what the server asks for each of its levels.
    struct Offer {
        std::string family;
        std::vector<ResourceBundle> costs;
    };
    struct ShopItem;

    void onLoadComplete() override;

    void onItems(Request& request);
    void collectShopItems();
    void turnPage(int step);
    void refresh() { turnPage(0); }
    void showCard(int card);
    const ShopItem* itemOnCard(int card) const;
    void openBuyPopUp(const ShopItem& item);

    std::vector<Offer> mItems;
    std::vector<ShopItem> mShopItems; // those that can still be bought
    int mIndex = 0;                   // the page
};

} // namespace tobrik
