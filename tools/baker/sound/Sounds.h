#pragma once

#include "baker/Bake.h"

namespace tobrik::baker {

/// Plans an MP3 file for every score and recipe below `folder`. Scores are played on the SoundFont `instrumentBank`.
void planSounds(Bake& bake, const fs::path& folder, const fs::path& instrumentBank);

} // namespace tobrik::baker
