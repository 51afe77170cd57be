#pragma once

#include "game/entities/Mob.h"

#include <string>

namespace tobrik {

/// Something for the hero to pick up, once. His magnet draws it toward him.
class PowerUp : public Mob {
public:
    void update(double delta) override;
    void onCollision(Hero& hero) override;

protected:
    static constexpr double SCALE = 0.5;

    PowerUp(double x, double y);

    /// Lets the text rise from where the power-up is.
    void showText(const std::string& text);

    const int mTimerOffset; // milliseconds

private:
    void followMagnet(double delta);
};

} // namespace tobrik
