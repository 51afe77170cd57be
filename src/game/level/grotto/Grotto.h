#pragma once

#include "game/level/Theme.h"

namespace tobrik {

/// The first level: a crystal cave of dripstones, spiders and bats.
class Grotto final : public Theme {
public:
    static constexpr int ID = 0;

    Grotto();

private:
    void placeRound(const Round& round) override;
    void initBG() override;

    void addRockEdges();
};

} // namespace tobrik
