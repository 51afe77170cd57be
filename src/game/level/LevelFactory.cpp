/*
 * Switches on the themes' own `ID` constants, so two themes with the same id do not compile, and a
 * new theme needs a case here.
 */
#include "game/level/LevelFactory.h"

#include "game/level/graveyard/Graveyard.h"
#include "game/level/grotto/Grotto.h"
#include "game/level/jungle/Jungle.h"
#include "game/level/lava/LavaLevel.h"

namespace tobrik {

Ref<Level> createTheme(int levelID) {
    switch (levelID) {
    case Grotto::ID: return make<Grotto>();
    case Graveyard::ID: return make<Graveyard>();
    case LavaLevel::ID: return make<LavaLevel>();
    case Jungle::ID: return make<Jungle>();
    default: return nullptr;
    }
}

} // namespace tobrik
