#pragma once

#include "game/level/ThemeObstacle.h"

namespace tobrik {

/// A tombstone.
class GraveyardBottom final : public ThemeObstacle {
public:
    explicit GraveyardBottom(double x);
};

/// A dead bough that reaches down from above. One of the two looks trembles.
class GraveyardTop final : public ThemeObstacle {
public:
    explicit GraveyardTop(double x);

    void update(double delta) override;
};

/// A flickering lamp on a chain, which collides where it swings. Alone among the obstacles it hurts and does not kill.
class GraveyardLamp final : public ThemeObstacle {
public:
    /// In radians. All lamps swing in step.
    static double angleAt(double milliseconds);

    explicit GraveyardLamp(double x);

    void update(double delta) override;

private:
    void createImages() override;

    Ref<display::Image> mHead;
    const double mAnimationStart; // milliseconds
};

} // namespace tobrik
