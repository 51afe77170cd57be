#pragma once

#include "game/entities/mobs/Enemy.h"

#include <cstdint>
#include <optional>

namespace tobrik {

/// Drifts toward the hero in a slow wave. A dash does not bring it down but pops it.
class Ghost final : public Enemy {
public:
    static inline int sKillsInARow = 0;

    Ghost(double x, double y);

    void reset() override;
    void update(double delta) override;

private:
    void die() override;
    void showPop();

    std::optional<std::uint32_t> mPopTime; // milliseconds
};

} // namespace tobrik
