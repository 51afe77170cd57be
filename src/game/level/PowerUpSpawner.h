#pragma once

#include "platform/base/Ref.h"
#include "platform/base/WalkList.h"

#include <cstdint>

namespace tobrik {

class Entity;

/// The lottery that scatters emeralds, tomatoes and bulbflies ahead of the hero.
class PowerUpSpawner final {
public:
    static constexpr int ITEM_CHECK = 1000; ///< milliseconds between two draws

    /// Takes the rates, which the server's configuration is not to change.
    static void readConfiguration();

    PowerUpSpawner() { resetTimer(); }

    void resetTimer();

    /// If a draw is due and wins: a power-up at `x`, out of the way of the shown entities where possible. Else null.
    Ref<Entity> draw(double x, const WalkList<Ref<Entity>>& shown);

private:
    static inline int ITEM_PER_HOUR = 0; // emeralds
    static inline int TOMATO_PER_HOUR = 0;
    static inline int BULB_PER_HOUR = 0;

    // The chances per draw.
    static inline double MTX_RND_FAC = 0;
    static inline double TOMATO_RND_FAC = 0;
    static inline double BULB_RND_FAC = 0;

    std::uint32_t mMTXTimer = 0; // the millisecond of the next draw
};

} // namespace tobrik
