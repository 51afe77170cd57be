#pragma once

#include "baker/pictures/Picture.h"

namespace tobrik::baker {

/// The texture and the atlas made of one folder's pictures. `path` is their place in the data folder, without
/// extension. Each region is compressed on its own, so changing one picture bakes only that one again.
std::vector<Output> sheetOutputs(const fs::path& folder, const std::vector<Picture>& pictures, const fs::path& path);

} // namespace tobrik::baker
