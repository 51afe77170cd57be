#pragma once

#include "game/entities/mobs/Enemy.h"

namespace tobrik {

/// Flies straight at the hero, at the height where it was placed.
class BadBat final : public Enemy {
public:
    BadBat(double x, double y);

    void update(double delta) override;
};

} // namespace tobrik
