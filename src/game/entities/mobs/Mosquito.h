#pragma once

#include "game/entities/mobs/Enemy.h"

namespace tobrik {

/// Dances about one spot. Any touch swats it, and a dash goes on through it.
class Mosquito final : public Enemy {
public:
    Mosquito(double x, double y);

    void update(double delta) override;
    void onCollision(Hero& hero) override;

private:
    const double mOffset; // radians
};

} // namespace tobrik
