#pragma once

#include <cstdint>

namespace tobrik::platform {

/// Keeps a part of SDL running. SDL shuts down with the last of them.
class SdlSubsystem final {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool isRunning() const { return mIsRunning; }

private:
    const std::uint32_t mFlags;
    const bool mIsRunning;
};

} // namespace tobrik::platform
