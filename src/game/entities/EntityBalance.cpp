/*
 * Looks a kind up in one shared map and parses its JSON entry only when the map lacks it.
 */
#include "game/entities/EntityBalance.h"

#include "game/entities/Entity.h"
#include "platform/base/Singleton.h"
#include "platform/base/StringMap.h"
#include "system/utils/Json.h"

#include <algorithm>

namespace tobrik {
namespace {

EntityBalance read(const Json& entry) {
    EntityBalance balance;
    balance.damage = json::numberAt(entry, "damage");
    const Json& points = json::member(entry, "points");
    for (int index = 0; index < json::length(points); ++index) {
        balance.points.push_back(json::integer(json::element(points, index)));
    }
    return balance;
}

} // namespace

const EntityBalance& EntityBalance::of(std::string_view kind) {
    auto& known = Singleton<StringMap<EntityBalance>>::get();
    auto found = known.find(kind);
    if (found == known.end()) {
        found = known.emplace(kind, read(json::member(Entity::ENTITY_DATA(), kind))).first;
    }
    return found->second;
}

int EntityBalance::pointsFor(int killsInARow) const {
    // The empty list is handled first because `std::clamp` must not get an upper bound below its
    // lower one. With points of 10, 20 and 50, a streak of 5 clamps to 3 and pays 50, and a streak
    // of 0 pays 10.
    return points.empty() ? 0 : points[std::clamp(killsInARow, 1, static_cast<int>(points.size())) - 1];
}

} // namespace tobrik
