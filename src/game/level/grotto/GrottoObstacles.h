#pragma once

#include "game/level/ThemeObstacle.h"

namespace tobrik {

/// A dripstone that hangs from its position.
class Stalactite final : public ThemeObstacle {
public:
    Stalactite(double x, double y);
};

/// A dripstone that stands on its position.
class Stalagmite final : public ThemeObstacle {
public:
    Stalagmite(double x, double y);
};

} // namespace tobrik
