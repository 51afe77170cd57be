#pragma once

#include "game/entities/Mob.h"

namespace tobrik {

/// The glasses that fly off a dead hero. Their flight is the death animation: when they are gone, the game is over.
class BrokenGlass final : public Mob {
public:
    BrokenGlass(double x, double y);

    void reset() override;
    void update(double delta) override;
};

} // namespace tobrik
