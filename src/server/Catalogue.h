#pragma once

#include "server/Types.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tobrik::server {

/// One level of a family in the shop.
struct Good {
    Funds price;
    Funds contents; ///< what a pack holds
    bool unique = false;
    std::optional<int> slot;
};

/// What there is to buy and what it costs, taken from the game's own balance file.
class Catalogue final {
public:
    Catalogue();

    const Json& balance() const { return mBalance; }

    int levelCount() const;
    Funds unlockPrice(int level) const;

    /// The emeralds that a continue costs after `continuesSoFar` others in the same run.
    int continuePrice(int continuesSoFar) const;

    std::optional<Good> findGood(const std::string& family, int level) const;

    /// Every family with the price of each of its levels.
    Json offer() const;

private:
    Json mBalance;
};

} // namespace tobrik::server
