/*
 * Turns the game balance's JSON for the shop into ShopEntry values. find looks up one level of a
 * family and has read copy it, and findNext climbs the levels through find.
 */
#include "screens/user/ShopEntry.h"

#include "game/profile/ProfileManager.h"
#include "system/config/ConfigManager.h"
#include "system/locale/Locale.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tobrik {

std::optional<ShopEntry> ShopEntry::find(std::string_view family, int level) {
    const Json& entry = json::element(json::member(ConfigManager::data("shop"), family), level);
    // An unknown family and a level past the last one both end here, which is also what stops the
    // loop in findNext.
    if (!entry.is_object()) {
        return std::nullopt;
    }
    return read(family, level, entry);
}

std::optional<ShopEntry> ShopEntry::findNext(std::string_view family) {
    const ProfileManager& profile = ProfileManager::getInstance();
    auto entry = find(family, 0);
    // Owned items are named by family and level. For unique levels of "cap" with "cap-0" and
    // "cap-1" owned, the result is level 2, or nothing if there is none. A level that is not
    // unique ends the search even if owned, as it can be bought again.
    while (entry && entry->unique && profile.hasItem(fmt::format("{}-{}", family, entry->level))) {
        entry = find(family, entry->level + 1);
    }
    return entry;
}

ShopEntry ShopEntry::read(std::string_view family, int level, const Json& entry) {
    ShopEntry result;
    result.family = family;
    result.level = level;
    result.nameID = json::textAt(entry, "ids");
    result.descriptionID = json::textAt(entry, "desc");
    result.icon = json::textAt(entry, "icon");
    result.bonus.addBonus(json::member(entry, "bonus"));
    for (const Json& value : json::member(entry, "bonus")) {
        if (json::number(value) != 0) {
            result.amount = json::number(value);
        }
    }
    result.costs.fromObject(json::member(entry, "costs"));
    result.unique = json::booleanAt(entry, "unique");
    if (json::has(entry, "slot")) {
        // Slot 0 stays 0 and any other value becomes 1, so a 2 gives 1. Without the key the slot
        // stays unset, and the item fits no SlotSelector.
        result.slot = json::integerAt(entry, "slot", -1) == 0 ? 0 : 1;
    }
    if (const Json& art = json::member(entry, "art"); art.is_object()) {
        result.art = Art{json::textAt(art, "image"), json::numberAt(art, "x"), json::numberAt(art, "y")};
    }
    return result;
}

std::string ShopEntry::describe() const {
    const std::string effects = bonus.toString();
    return Locale::translate(descriptionID) + (effects.empty() ? "" : "\n" + effects);
}

} // namespace tobrik
