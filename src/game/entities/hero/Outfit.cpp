/*
 * Adds up the hero's values from the profile and hangs the pictures of worn items on him as
 * children. Each call of equip starts from the configured hero and from empty slots, so calling it
 * again replaces the earlier result instead of adding to it. Passive items count by being owned;
 * the others count through the profile's slots.
 */
#include "game/entities/hero/Outfit.h"

#include "game/bonus/Bonus.h"
#include "game/entities/Entity.h"
#include "game/profile/ProfileManager.h"
#include "system/config/ConfigManager.h"

#include <nlohmann/json.hpp>

namespace tobrik {

Bonus Outfit::equip() {
    const ProfileManager& profile = ProfileManager::getInstance();
    Bonus bonus(ConfigManager::data("hero"));
    for (auto& image : mSlotImage) {
        takeOff(image);
    }
    for (const std::string& name : profile.getItems()) {
        const Json item = profile.getItemData(name);
        if (json::booleanAt(item, "passive")) {
            bonus.addBonus(json::member(item, "bonus"));
        }
    }
    for (const std::string& family : profile.getSlots()) {
        const Json item = profile.getItemData(family);
        wear(item);
        bonus.addBonus(json::member(item, "bonus"));
    }
    return bonus;
}

void Outfit::wear(const Json& item) {
    const Json& art = json::member(item, "art");
    const int slot = json::integerAt(item, "slot", -1);
    // An item without art, or with a slot other than 0 or 1, just shows nothing; equip still adds
    // its bonus.
    if (!art.is_object() || slot < 0 || slot >= std::ssize(mSlotImage)) {
        return;
    }
    auto& image = mSlotImage.at(slot);
    // The old picture has to leave the wearer first, since replacing the reference alone would not
    // remove it from his children.
    takeOff(image);
    image = make<display::Image>(Entity::getSpriteTexture(json::textAt(art, "image")));
    image->setPosition(json::numberAt(art, "x"), json::numberAt(art, "y"));
    mWearer.addChild(image);
}

void Outfit::bringToFront() {
    for (const auto& image : mSlotImage) {
        if (image) {
            mWearer.addChild(image);
        }
    }
}

void Outfit::takeOff(Ref<display::Image>& image) {
    mWearer.removeChild(std::exchange(image, nullptr));
}

} // namespace tobrik
