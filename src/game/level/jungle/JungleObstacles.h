#pragma once

#include "game/level/ThemeObstacle.h"

namespace tobrik {

/// An idol that stands on the floor.
class JungleBottom final : public ThemeObstacle {
public:
    explicit JungleBottom(double x);
};

/// An idol that hangs from above.
class JungleTop final : public ThemeObstacle {
public:
    explicit JungleTop(double x);
};

/// One of a pair of stone faces that slide up and down. Their phase comes from their place, so a pair moves as one and
/// the opening between them keeps its height.
class JungleFace : public ThemeObstacle {
public:
    void update(double delta) override;

protected:
    JungleFace(const Kind& kind, double x, double y, double lowestY);

private:
    const double mLowestY;
};

class JungleFaceTop final : public JungleFace {
public:
    explicit JungleFaceTop(double x);
};

class JungleFaceBottom final : public JungleFace {
public:
    explicit JungleFaceBottom(double x);
};

} // namespace tobrik
