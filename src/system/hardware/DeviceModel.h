#pragma once

#include <array>
#include <string_view>

namespace tobrik {

/// What a device calls itself, and what people call it.
struct DeviceModel {
    std::string_view id;
    std::string_view name;
};

} // namespace tobrik
