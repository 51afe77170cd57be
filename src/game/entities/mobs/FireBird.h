#pragma once

#include "game/entities/mobs/Enemy.h"

namespace tobrik {

/// Flies ahead of the hero until he has nearly caught up, then dives at him.
class FireBird final : public Enemy {
public:
    static inline int sKillsInARow = 0;

    FireBird(double x, double y);

    void update(double delta) override;

private:
    void createImages() override;
    void fly(double delta);

    Ref<display::Image> mDiveImage;
};

} // namespace tobrik
