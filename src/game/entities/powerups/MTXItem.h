#pragma once

#include "game/entities/powerups/Treasure.h"

namespace tobrik {

/// An emerald, the rare currency.
class MTXItem final : public Treasure {
public:
    MTXItem(double x, double y);

    void onCollision(Hero& hero) override;
};

} // namespace tobrik
