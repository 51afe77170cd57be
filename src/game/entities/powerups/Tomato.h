#pragma once

#include "game/entities/powerups/Treasure.h"

namespace tobrik {

/// Heals the hero. One that he does not need goes into his store.
class Tomato final : public Treasure {
public:
    Tomato(double x, double y);

    /// Negative: a share of the hero's maximum hit points.
    double getDamage() const override;
    void onCollision(Hero& hero) override;
};

} // namespace tobrik
