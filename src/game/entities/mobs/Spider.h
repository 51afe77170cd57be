#pragma once

#include "game/entities/mobs/HangingMob.h"

namespace tobrik {

/// Bobs up and down on its thread.
class Spider final : public HangingMob {
public:
    static inline int sKillsInARow = 0;

    explicit Spider(double x, double power = DEFAULT_POWER);

    void update(double delta) override;

private:
    void createImages() override;
    void die() override;

    Ref<display::Image> mFaden; // the thread
};

} // namespace tobrik
