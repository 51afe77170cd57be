#pragma once

#include <string_view>
#include <vector>

namespace tobrik {

/// What the game balance says about one kind of entity.
struct EntityBalance {
    /// A kind's entry is copied when it is first asked for, so a configuration that arrives later leaves it alone.
    static const EntityBalance& of(std::string_view kind);

    /// The last entry of the list stands for every longer streak. An empty list pays nothing.
    int pointsFor(int killsInARow) const;

    double damage = 0;
    std::vector<int> points;
};

} // namespace tobrik
