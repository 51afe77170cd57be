#pragma once

#include "platform/Hardware.h"

namespace tobrik::platform {

/// The computer, as SDL and the kernel describe it.
class SdlHardware final : public Hardware {
public:
    std::string manufacturer() const override;
    std::string operatingSystem() const override;
    std::optional<std::string> buildProperties() const override;
    std::vector<std::string> languages() const override;
    int maxTouchPoints() const override;
    Orientation orientation() const override;
};

} // namespace tobrik::platform
