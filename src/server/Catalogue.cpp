/*
 * Answers questions about prices and goods from the balance JSON, which is parsed once at
 * construction and only read afterwards. A missing key makes at() throw rather than pass for a
 * price of nothing.
 */
#include "server/Catalogue.h"

#include "balance/Balance.h"

#include <algorithm>
#include <utility>

namespace tobrik::server {

Catalogue::Catalogue() : mBalance(Json::parse(embeddedBalance())) {}

int Catalogue::levelCount() const {
    return static_cast<int>(mBalance.at("level").size());
}

Funds Catalogue::unlockPrice(int level) const {
    return Funds::fromBundle(mBalance.at("level").at(level).at("costs"));
}

int Catalogue::continuePrice(int continuesSoFar) const {
    const Json& prices = mBalance.at("continueCosts");
    // Past the end of the list the last price holds: with 3 prices, the fourth continue and later
    // ones cost as much as the third.
    return prices.at(std::min<std::size_t>(continuesSoFar, prices.size() - 1));
}

std::optional<Good> Catalogue::findGood(const std::string& family, int level) const {
    const Json& shop = mBalance.at("shop");
    const auto levels = shop.find(family);
    // Compares the signed level with the unsigned size by value. A family with 3 levels has no
    // good at level 3.
    if (levels == shop.end() || std::cmp_greater_equal(level, levels->size())) {
        return std::nullopt;
    }
    const Json& entry = levels->at(level);
    return Good{.price = Funds::fromBundle(entry.at("costs")),
                .contents = Funds::fromBundle(entry.at("bonus")),
                .unique = entry.at("unique"),
                .slot = entry.contains("slot") ? std::optional(entry.at("slot").get<int>()) : std::nullopt};
}

Json Catalogue::offer() const {
    Json offer = Json::array();
    for (const auto& [family, levels] : mBalance.at("shop").items()) {
        Json costs = Json::array();
        for (const Json& entry : levels) {
            // Kept in the order of the levels, so a price's index is its level.
            costs.push_back(entry.at("costs"));
        }
        offer.push_back({{"name", family}, {"costs", std::move(costs)}});
    }
    return offer;
}

} // namespace tobrik::server
