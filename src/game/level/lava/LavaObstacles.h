#pragma once

#include "game/level/ThemeObstacle.h"

namespace tobrik {

/// A rock that rises from the lava, or a tunnel: one picture with a floor half and a ceiling half.
class LavaBottom final : public ThemeObstacle {
public:
    explicit LavaBottom(double x);
};

/// A rock that hangs from the ceiling.
class LavaTop final : public ThemeObstacle {
public:
    explicit LavaTop(double x);
};

} // namespace tobrik
