#pragma once

#include "baker/Output.h"

namespace tobrik::baker {

/// The game's font: its picture, its description, and the TrueType file itself for the native text field. A glyph's
/// fill is red and its outline blue, for the game to tint; round both lies a thin dark rim that takes no tint.
std::vector<Output> fontOutputs(const fs::path& trueTypeFile);

} // namespace tobrik::baker
