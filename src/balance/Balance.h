#pragma once

#include <string_view>

namespace tobrik {

/// The text of assets/config/balance.json, compiled in, so that the game and its server agree on every price.
std::string_view embeddedBalance();

} // namespace tobrik
