#pragma once

#include "game/entities/mobs/Enemy.h"

#include <optional>

namespace tobrik {

/// An enemy that hangs from the ceiling. The hero needs no dash to cut it down: he flies through what it hangs by.
class HangingMob : public Enemy {
public:
    static constexpr double DEFAULT_POWER = 150; // units

    /// How far it swings up and down, in units.
    double power() const { return mSwing ? mSwing->power : 0; }

    void reset() override;
    void update(double delta) override;

protected:
    /// It swings up and down by `power` units about the height `middle`.
    struct Swing {
        double middle;
        double power;
    };

    HangingMob(const Species& species, double x, double y);
    HangingMob(const Species& species, double x, Swing swing);

    /// Adds an image that holds the mob up, and is gone from the cut until the next show.
    void addRope(const Ref<display::Image>& rope);

    void die() override;

private:
    void showRopes(bool visible);

    std::vector<Ref<display::Image>> mRopes;
    std::optional<Swing> mSwing;
    int mSwingOffset = 0; // milliseconds
};

} // namespace tobrik
