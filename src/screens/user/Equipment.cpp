/*
 * Lets the player turn a selector for each slot and settles the profile's slots when the screen is
 * disposed. mSelection decides the outcome: it starts as the slots found at loading, and confirm()
 * replaces it with the slots as they are then. Leaving by OK or for the shop thus ends in the same
 * onDispose(), which writes mSelection back and saves it.
 */
#include "screens/user/Equipment.h"

#include "screens/Root.h"
#include "screens/user/IngameShop.h"
#include "screens/utils/Elements.h"
#include "system/dwh/TrackingManager.h"
#include "system/network/Request.h"
#include "system/network/ServerManager.h"
#include "system/ui/XButton.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tobrik {

void Equipment::onCreated() {
    block();
    load("Equipment.xml");
}

void Equipment::onLoadComplete() {
    setMenuButton(Root::MENU_BUTTON_HOME);
    TrackingManager::getInstance().trackPageView("Equipment");
    mSelection = ProfileManager::getInstance().getSlots();
    for (int slot = 0; slot < ProfileManager::SLOT_COUNT; ++slot) {
        mSelectors.emplace_back(slot, requireElement(*this, fmt::format("uiSlot{}", slot)),
                                requireElement(*this, "uiMegaTobrik"));
    }
    TobrikScreen::onLoadComplete();
}

void Equipment::onDispose() {
    // Without selectors the layout never finished loading and mSelection was never filled, so
    // writing it back would overwrite the player's slots.
    const bool wasLoaded = !mSelectors.empty();
    if (wasLoaded) {
        ProfileManager& profile = ProfileManager::getInstance();
        for (int slot = 0; slot < ProfileManager::SLOT_COUNT; ++slot) {
            profile.setSlot(slot, mSelection[slot]);
        }
        profile.writeLocalData();
    }
    TobrikScreen::onDispose();
}

void Equipment::onButtonClick(XButton& button) {
    const std::string& name = button.name();
    if (name == "uiBtLeft" || name == "uiContainerLeft") {
        turnSelector(button, -1);
    } else if (name == "uiBtRight" || name == "uiContainerRight") {
        turnSelector(button, 1);
    } else if (name == "uiInfobox") {
        goToShop();
    } else if (name == "uiBtOK") {
        confirm();
    }
    TobrikScreen::onButtonClick(button);
}

void Equipment::turnSelector(const XButton& button, int step) {
    for (SlotSelector& selector : mSelectors) {
        // The arrows have the same names in each slot, so a name gives only the direction, and the
        // selector that shows the button is the one to turn.
        if (selector.shows(button)) {
            selector.turn(step);
        }
    }
}

void Equipment::goToShop() {
    close();
    Root::addScreen(make<IngameShop>());
}

void Equipment::confirm() {
    // Must come before close(), or onDispose() would put back the slots from before the fitting.
    mSelection = ProfileManager::getInstance().getSlots();
    for (int slot = 0; slot < ProfileManager::SLOT_COUNT; ++slot) {
        // A request of this screen's own would be cancelled when it goes, and the choice lost.
        ServerManager::getInstance().call("shop/equip", {{"name", mSelection[slot]}, {"level", 0}, {"slot", slot}},
                                          {this, &Equipment::onEquipped});
    }
    close();
}

void Equipment::onEquipped(Request& request) {
    defaultErrorCodeHandling(request);
}

} // namespace tobrik
