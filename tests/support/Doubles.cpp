/*
 * Scripts the storage, sensor and social SDK that tests control. Stores opened through
 * StoppableStorage are wrapped so that their writes all draw on one shared allowance. The social
 * SDK queues its notices, and listeners hear of them only when the test calls poll.
 */
#include "support/Doubles.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tobrik::test {
namespace {

class StoppableStore final : public platform::LocalStore {
public:
    StoppableStore(StoppableStorage& storage, platform::LocalStore& store) : mStorage(storage), mStore(store) {}

    nlohmann::ordered_json& data() override { return mStore.data(); }
    // The allowance is asked first, so a refused flush never reaches the real store, while a
    // granted one counts even if the real flush fails.
    bool flush() override { return mStorage.mayWrite() && mStore.flush(); }
    bool setAside(const nlohmann::ordered_json& data) override { return mStorage.mayWrite() && mStore.setAside(data); }
    // An empty writesLeft never equals 0, so without a limit the real store's failure shows
    // through.
    std::string failure() const override { return mStorage.writesLeft == 0 ? "stopped" : mStore.failure(); }
    bool isReadable() const override { return mStore.isReadable(); }

private:
    StoppableStorage& mStorage;
    platform::LocalStore& mStore;
};

} // namespace

platform::LocalStore& StoppableStorage::open(std::string_view name, Scope scope, Check check) {
    std::unique_ptr<platform::LocalStore>& store =
        mStores[std::string(name) + (scope == Scope::DEVICE ? "/device" : "")];
    if (!store) {
        store = std::make_unique<StoppableStore>(*this, mStorage.open(name, scope, check));
    }
    return *store;
}

// With writesLeft at 2, two calls return true and bring it to 0; the third returns false and sets
// stopped, leaving numWrites at 2.
bool StoppableStorage::mayWrite() {
    if (writesLeft && *writesLeft == 0) {
        stopped = true;
        return false;
    }
    if (writesLeft) {
        --*writesLeft;
    }
    ++numWrites;
    return true;
}

void ScriptedHardware::becomeAndroid(const std::string& model, int sdkLevel) {
    manufacturerText = "Android Linux";
    buildPropertiesText = "ro.product.model=" + model + "\nro.build.version.sdk=" + std::to_string(sdkLevel) + '\n';
}

void ScriptedMotionSensor::start(Rate, const Callback<const platform::EulerAngles&>& callback) {
    if (!exists) {
        throw std::runtime_error("There is no sensor");
    }
    onUpdate = callback;
}

void ScriptedSocialSdk::initialise(const std::string& applicationID, bool preferNativeDialog) {
    throwIfTold();
    initialisedWith = applicationID;
    prefersNativeDialog = preferNativeDialog;
}

bool ScriptedSocialSdk::isSessionOpen() const {
    throwIfTold();
    return sessionIsOpen;
}

void ScriptedSocialSdk::closeSession() {
    throwIfTold();
    ++numCloseCalls;
    // Only closing an open session queues a notice, though every call that gets here is counted.
    if (std::exchange(sessionIsOpen, false)) {
        mNotices.push_back(SESSION_CLOSED);
    }
}

void ScriptedSocialSdk::openSession(const std::vector<std::string>& readPermissions) {
    throwIfTold();
    ++numOpenCalls;
    requestedPermissions = readPermissions;
    if (!answer.empty()) {
        mNotices.push_back(answer);
    }
}

void ScriptedSocialSdk::accept(std::string token, std::string id, std::string name) {
    answer = SESSION_OPENED;
    session.accessToken = std::move(token);
    session.userID = std::move(id);
    session.userName = std::move(name);
}

void ScriptedSocialSdk::poll() {
    // The number is fixed beforehand, so a notice queued by a listener during dispatch waits for
    // the next poll.
    for (std::size_t numDue = mNotices.size(); numDue > 0; --numDue) {
        const EventType notice = mNotices.front();
        mNotices.pop_front();
        if (notice == SESSION_OPENED) {
            // Set before the dispatch, so that listeners already find the session open.
            sessionIsOpen = true;
            dispatchEvent(SessionOpenedEvent(session));
        } else {
            dispatchEvent(platform::Event(notice));
        }
    }
}

void ScriptedSocialSdk::throwIfTold() const {
    if (throws) {
        throw std::runtime_error("The SDK is broken");
    }
}

} // namespace tobrik::test
