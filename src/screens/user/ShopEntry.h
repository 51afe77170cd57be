#pragma once

#include "game/bonus/Bonus.h"
#include "system/browsergame/resources/ResourceBundle.h"

#include <optional>
#include <string>
#include <string_view>

namespace tobrik {

/// One level of one family of the shop's goods, copied out of the game balance.
struct ShopEntry {
    /// The picture that the hero wears, placed in the units of his flight frames.
    struct Art {
        std::string image;
        double x = 0;
        double y = 0;
    };

    /// Nothing if the game balance has no such family or level.
    static std::optional<ShopEntry> find(std::string_view family, int level);

    /// The level that the player can buy next: the first that is not both unique and owned.
    static std::optional<ShopEntry> findNext(std::string_view family);

    static ShopEntry read(std::string_view family, int level, const Json& entry);

    /// The description, and below it what the item gives, in the player's language.
    std::string describe() const;

    std::string family;
    int level = 0;
    std::string nameID;
    std::string descriptionID;
    std::string icon;
    Bonus bonus;
    double amount = 0; ///< the last bonus value that is not 0
    ResourceBundle costs;
    bool unique = false;
    std::optional<int> slot;
    std::optional<Art> art;
};

} // namespace tobrik
