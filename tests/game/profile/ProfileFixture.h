#pragma once

#include "balance/Balance.h"
#include "game/profile/IProfileScreens.h"
#include "game/profile/ProfileManager.h"
#include "support/Listener.h"
#include "support/TestHost.h"
#include "system/config/ConfigManager.h"
#include "system/dwh/TrackingManager.h"
#include "system/network/Request.h"
#include "system/network/ServerManager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace tobrik::test {

/// Writes down the screens that the profile asks for.
struct RecordingProfileScreens final : RefCounted, IProfileScreens {
    void showVersionTooOld() override { shown.emplace_back("too old"); }
    void showPleaseWait(std::string_view) override { shown.emplace_back("wait"); }
    void closePleaseWait() override { shown.emplace_back("end of wait"); }
    void showOkPopUp(std::string_view title, std::string_view, const Callback<int>& onResult) override {
        shown.emplace_back(title);
        answer = onResult;
    }

    std::vector<std::string> shown;
    Callback<int> answer;
};

/// Launches as much of the game as the profile needs, as often as a test likes, on one user folder.
class ProfileFixture : public testing::Test {
protected:
    static ProfileManager& profile() { return ProfileManager::getInstance(); }

    /// Ends the last launch, if there was one. The profile is made on first use.
    void launch(const std::string& serverAddress) {
        mHost.emplace(HostOptions{.userFolder = mUserFolder.path()});
        const Json balance = Json::parse(embeddedBalance());
        for (const auto& [key, section] : balance.items()) {
            ConfigManager::getInstance().setData(key, section);
        }
        ServerManager::getInstance().setup(serverAddress, "1.07");
        TrackingManager::initTask("property")->startTask();
        ProfileManager::setScreens(&mScreens);
    }

    void startUp() {
        Listener<> ready;
        profile().init(ready);
        mHost->settle();
        EXPECT_EQ(ready.calls(), 1);
    }

    /// Runs an operation, and whatever follows from it, and gives the error code that it called back with.
    int outcomeOf(const std::function<void(const RequestCallback&)>& operation) {
        int code = -1;
        Listener<Request&> callback([&code](Request& request) { code = request.getErrorCode(); });
        operation(callback);
        mHost->settle();
        EXPECT_EQ(callback.calls(), 1);
        return code;
    }

    std::string plainRecord() const { return mUserFolder.read("server/Fenwold.json"); }

    TemporaryFolder mUserFolder;
    std::optional<TestHost> mHost;
    RecordingProfileScreens mScreens;
};

} // namespace tobrik::test
