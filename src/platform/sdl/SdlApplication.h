#pragma once

#include "platform/Application.h"

#include <optional>

namespace tobrik::platform {

/// The program on a desktop. Its debug output is the standard error stream.
class SdlApplication : public Application {
public:
    /// The `versionNumber` of the descriptor.
    static constexpr std::string_view VERSION = "1.07";

    explicit SdlApplication(StringMap<std::string> launchParameters);

    /// The status to end with, once the program has been told to end.
    std::optional<int> exitStatus() const { return mExitStatus; }

    std::string_view descriptor() const override { return mDescriptor; }
    const StringMap<std::string>& launchParameters() const override { return mLaunchParameters; }
    void setIdleMode(IdleMode mode) override;
    bool hasHostPage() const override { return false; }
    void openLink(std::string_view url) override;
    std::size_t memoryInUse() const override;
    void exit() override;
    void fail(std::string_view message) override;

protected:
    void writeTrace(std::string_view text) override;
    virtual void openBrowser(const std::string& url);
    virtual void showFailure(const std::string& message);

private:
    const std::string mDescriptor;
    const StringMap<std::string> mLaunchParameters;
    std::optional<int> mExitStatus;
};

} // namespace tobrik::platform
