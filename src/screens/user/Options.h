#pragma once

#include "screens/TobrikScreen.h"

namespace tobrik {

/// Redeems bonus codes, and leads to the legal notice.
class Options final : public TobrikScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;

    void redeem();
    void onRedeemed(Request& request);
};

} // namespace tobrik
