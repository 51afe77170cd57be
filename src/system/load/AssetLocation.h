#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tobrik {

bool isWebAddress(std::string_view path);

/// Where a loader's path leads: to an http or https address, or to a file below the launch parameter `root`, which is
/// itself relative to the data folder. Picture names can come from the server, so any other path leads nowhere.
std::optional<std::string> locateAsset(std::string_view path);

} // namespace tobrik
