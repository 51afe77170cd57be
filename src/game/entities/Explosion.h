#pragma once

#include "game/entities/Mob.h"

namespace tobrik {

/// The puff left by a hit: grows, fades, and takes itself out of the level.
class Explosion final : public Mob {
public:
    Explosion(double x, double y);

    void update(double delta) override;

private:
    double mAge = 0; // seconds
};

} // namespace tobrik
