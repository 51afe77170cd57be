/*
 * Keeps the running dashes in a list and, whenever one is added or removed, sets the game's extra
 * speed to the sum of theirs. The sum is built anew from 0, so an empty list takes the extra speed
 * away.
 */
#include "game/entities/hero/DashModes.h"

#include "game/Game.h"

#include <algorithm>

namespace tobrik {

bool DashModes::isActive(std::string_view type) const {
    return std::ranges::any_of(mModes, [type](const TobrikMode& mode) { return mode.getType() == type; });
}

bool DashModes::isIndestructible() const {
    return std::ranges::any_of(mModes, [](const TobrikMode& mode) { return mode.getEffects().indestructible; });
}

// Does not look for a running dash of the same type; the caller must, or both speeds would count.
void DashModes::add(const TobrikMode& mode) {
    mModes.push_back(mode);
    applySpeed();
}

void DashModes::end(std::string_view type) {
    std::erase_if(mModes, [type](const TobrikMode& mode) { return mode.getType() == type; });
    applySpeed();
}

bool DashModes::endExpired() {
    if (std::erase_if(mModes, [](const TobrikMode& mode) { return mode.getRemaining() <= 0; }) == 0) {
        return false;
    }
    applySpeed();
    return true;
}

void DashModes::applySpeed() const {
    double speed = 0;
    for (const TobrikMode& mode : mModes) {
        speed += mode.getEffects().speed;
    }
    Game::getInstance().setExtraSpeed(speed);
}

} // namespace tobrik
