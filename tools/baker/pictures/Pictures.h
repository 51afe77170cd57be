#pragma once

#include "baker/Bake.h"

namespace tobrik::baker {

/// Plans the sheets, textures, masks and splash pictures. A source's place below `folder` says what becomes of it.
void planPictures(Bake& bake, const fs::path& folder);

} // namespace tobrik::baker
