#pragma once

#include "platform/base/Ref.h"

namespace tobrik {

class Level;

constexpr int LEVEL_COUNT = 4;

/// A new level, not yet loaded: 0 is the grotto, 1 the graveyard, 2 the lava cave and 3 the jungle. Null for any other
/// id.
Ref<Level> createTheme(int levelID);

} // namespace tobrik
