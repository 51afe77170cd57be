#pragma once

#include <string_view>

namespace tobrik {

/// Whether the whole text matches `[\w.-]+@\w[\w.-]+\.[\w.-]*[A-Za-z]{2}`.
bool isEmailAddress(std::string_view text);

} // namespace tobrik
