#pragma once

#include "game/profile/ProfileManager.h"
#include "screens/TobrikScreen.h"
#include "screens/user/SlotSelector.h"

#include <vector>

namespace tobrik {

/// The dressing room. What the player tries on goes into the profile's slots at once, so that snow and confetti show
/// as well; closing the screen without OK takes it off again.
class Equipment final : public TobrikScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;
    void onDispose() override;

    void turnSelector(const XButton& button, int step);
    void goToShop();
    void confirm();
    void onEquipped(Request& request);

    ProfileManager::Slots mSelection; // what the hero wears when the screen has gone
    std::vector<SlotSelector> mSelectors;
};

} // namespace tobrik
