#pragma once

#include "game/entities/Entity.h"

namespace tobrik {

/// An entity that can be knocked out of the air.
class Mob : public Entity {
public:
    using Entity::Entity;

    /// Drops straight down, harmless from here on.
    void fall();

    void reset() override;
    double getDamage() const override;
    void update(double delta) override;

protected:
    bool mFalling = false;
    int mFallRotation = 1; // radians per second
};

} // namespace tobrik
