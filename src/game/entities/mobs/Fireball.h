#pragma once

#include "game/entities/mobs/Enemy.h"

namespace tobrik {

/// Falls from above the view into the lava. A dash into it scores, but does not stop it or its damage.
class Fireball final : public Enemy {
public:
    explicit Fireball(double x);

    void update(double delta) override;

private:
    void createImages() override;
    void die() override;

    Ref<display::Image> mCore;
};

} // namespace tobrik
