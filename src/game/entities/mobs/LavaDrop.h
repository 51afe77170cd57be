#pragma once

#include "game/entities/mobs/HangingMob.h"

namespace tobrik {

/// The spider of the lava cave: a drop that bobs up and down on a string of lava.
class LavaDrop final : public HangingMob {
public:
    static inline int sKillsInARow = 0;

    explicit LavaDrop(double x, double power = DEFAULT_POWER);

    void reset() override;

private:
    void createImages() override;
};

} // namespace tobrik
