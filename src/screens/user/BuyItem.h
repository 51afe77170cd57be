#pragma once

#include "screens/TobrikScreen.h"
#include "screens/user/ShopEntry.h"

#include <string_view>

namespace tobrik {

/// The shop's popup that describes one level of an item, and buys it.
class BuyItem final : public TobrikScreen {
public:
    /// The costs are the server's, and are only shown.
    BuyItem(std::string_view item, int level, ResourceBundle costs);
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;

    void buy();
    void onBought(Request& request);

    const ShopEntry mItemData;
    const ResourceBundle mCosts;
};

} // namespace tobrik
