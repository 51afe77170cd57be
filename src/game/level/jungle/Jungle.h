#pragma once

#include "game/level/Theme.h"

namespace tobrik {

/// The fourth level: idols, sliding stone faces, monkeys and swarms of mosquitoes, in shafts of sunlight.
class Jungle final : public Theme {
public:
    static constexpr int ID = 3;

    Jungle();

private:
    void placeRound(const Round& round) override;
    void initBG() override;

    void addDistance();
    void addThicket();
    void addForeground();
};

} // namespace tobrik
