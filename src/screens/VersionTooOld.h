#pragma once

#include "screens/TobrikScreen.h"

namespace tobrik {

/// Blocks the game for good when the server refuses its version, and leads to the store.
class VersionTooOld final : public TobrikScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

protected:
    void onLoadComplete() override;
};

} // namespace tobrik
