#pragma once

#include "screens/DismissibleScreen.h"

namespace tobrik {

/// Redeems bonus codes, and leads to the legal notice.
class Options final : public DismissibleScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;
    void onMenuButton(XEvent& event) override;
    void onDispose() override;

    void redeem();
    void onRedeemed(Request& request);
};

} // namespace tobrik
