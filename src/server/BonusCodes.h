#pragma once

#include "server/Types.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tobrik::server {

/// What a bonus code gives. The file is read anew each time, so codes can be added while the server runs.
std::optional<Funds> findBonusCode(const std::filesystem::path& codesFile, const std::string& code);

} // namespace tobrik::server
