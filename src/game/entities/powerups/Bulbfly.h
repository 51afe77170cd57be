#pragma once

#include "game/entities/powerups/PowerUp.h"

namespace tobrik {

/// Flutters ahead of the hero. Each one that he catches makes the score grow faster for the rest of the run.
class Bulbfly final : public PowerUp {
public:
    Bulbfly(double x, double y);

    void onShow() override;
    void update(double delta) override;
    void onCollision(Hero& hero) override;
};

} // namespace tobrik
