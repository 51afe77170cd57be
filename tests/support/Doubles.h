#pragma once

#include "platform/CredentialStore.h"
#include "platform/Hardware.h"
#include "platform/LocalStorage.h"
#include "platform/MotionSensor.h"
#include "platform/SocialSdk.h"
#include "platform/sdl/SdlApplication.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

// What the test host puts in place of the parts of a device that a test cannot have, or must not disturb.

namespace tobrik::test {

/// The real application, except that it writes down what it would show, print or open.
class RecordingApplication final : public platform::SdlApplication {
public:
    using SdlApplication::SdlApplication;

    void setIdleMode(IdleMode mode) override { idleMode = mode; }
    bool hasHostPage() const override { return inHostPage; }

    IdleMode idleMode = IdleMode::NORMAL;
    bool inHostPage = false;             ///< as if in a web page that the game can leave
    std::vector<std::string> traceLines; ///< as they would reach the terminal; read them once the server is quiet
    std::vector<std::string> openedLinks;
    std::string failure; ///< the message of the first `fail`, as the box would show it

private:
    void writeTrace(std::string_view text) override {
        const std::scoped_lock lock(mTraceLock);
        traceLines.emplace_back(text);
    }
    void openBrowser(const std::string& url) override { openedLinks.push_back(url); }
    void showFailure(const std::string& message) override { failure = message; }

    std::mutex mTraceLock; // the built-in server reports from its own threads
};

/// An English desktop with a mouse, until the test says otherwise.
struct ScriptedHardware final : platform::Hardware {
    std::string manufacturer() const override { return manufacturerText; }
    std::string operatingSystem() const override { return operatingSystemText; }
    std::optional<std::string> buildProperties() const override { return buildPropertiesText; }
    std::vector<std::string> languages() const override { return preferredLanguages; }
    int maxTouchPoints() const override { return touchPoints; }
    platform::Orientation orientation() const override { return heldAs; }

    /// Becomes an Android device of a build model, such as "AFTB" for a Fire TV.
    void becomeAndroid(const std::string& model, int sdkLevel = 19);

    std::string manufacturerText = "Linux";
    std::string operatingSystemText = "Linux 6.1 x86_64";
    std::optional<std::string> buildPropertiesText;
    std::vector<std::string> preferredLanguages{"en-US"};
    int touchPoints = 0;
    platform::Orientation heldAs = platform::Orientation::UNKNOWN;
};

struct ScriptedMotionSensor final : platform::MotionSensor {
    void start(Rate rate, const Callback<const platform::EulerAngles&>& callback) override;

    bool exists = true;
    Callback<const platform::EulerAngles&> onUpdate;
};

/// Answers `openSession` between frames as the test has arranged; at first it refuses, like the desktop's SDK.
class ScriptedSocialSdk final : public platform::SocialSdk {
public:
    bool canSignIn() const override { return signsIn; }
    void initialise(const std::string& applicationID, bool preferNativeDialog) override;
    bool isSessionOpen() const override;
    void closeSession() override;
    void openSession(const std::vector<std::string>& readPermissions) override;

    /// Lets this user in from now on.
    void accept(std::string token, std::string id, std::string name);

    /// Sends the notices that are due.
    void poll();

    /// The notice that follows `openSession`; none if empty, so that the test can dispatch its own.
    EventType answer = SESSION_OPEN_DISABLED;
    SessionOpenedEvent session;
    bool sessionIsOpen = false;
    bool throws = false; ///< from every call but `canSignIn`
    bool signsIn = true;

    std::string initialisedWith;
    bool prefersNativeDialog = false;
    std::vector<std::string> requestedPermissions;
    int numOpenCalls = 0;
    int numCloseCalls = 0;

private:
    void throwIfTold() const;

    std::deque<EventType> mNotices;
};

/// The real credential store behind a lock, like a keyring's.
class LockableCredentials final : public platform::CredentialStore {
public:
    explicit LockableCredentials(CredentialStore& store) : mStore(store) {}

    Lookup read(const std::string& key) override { return locked ? Lookup{false, std::nullopt} : mStore.read(key); }
    bool write(const std::string& key, const std::optional<std::string>& secret) override {
        return !locked && mStore.write(key, secret);
    }
    std::string failure() const override { return locked ? "the keyring is locked" : mStore.failure(); }

    bool locked = false;

private:
    CredentialStore& mStore;
};

/// The real local storage, which can be told to stop writing after so many writes, as a kill would stop it. Each flush
/// of a store and each copy set aside is one write, and the credentials' store counts with the others.
class StoppableStorage final : public platform::LocalStorage {
public:
    explicit StoppableStorage(LocalStorage& storage) : mStorage(storage) {}

    platform::LocalStore& open(std::string_view name, Scope scope, Check check = {}) override;

    /// Whether one more write may reach the disk; counts it if so.
    bool mayWrite();

    std::optional<int> writesLeft; ///< no limit if empty
    int numWrites = 0;             ///< that reached the disk
    bool stopped = false;          ///< a write has been refused

private:
    LocalStorage& mStorage;
    StringMap<std::unique_ptr<platform::LocalStore>> mStores;
};

/// What the game's trackers have reported.
struct Analytics {
    struct TrackedEvent {
        std::string category;
        std::string action;
        std::string label;
        double value = 0;

        bool operator==(const TrackedEvent&) const = default;
    };

    bool available = true; ///< else the platform has no tracker
    std::string propertyID;
    std::vector<std::string> pageViews;
    std::vector<TrackedEvent> events;
};

} // namespace tobrik::test
