/*
 * Keeps the books on what an object has started, so that onDispose can undo it. Listeners and
 * requests are recorded through weak references, which do not keep their targets alive, while
 * children are held by strong ones. Entries that have gone stale are swept out whenever a list is
 * next added to, so a long-lived object does not pile them up.
 */
#include "system/basic/BaseObject.h"

#include "platform/base/Singleton.h"
#include "system/network/Request.h"
#include "system/network/ServerManager.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

/// Owns the operations that nobody else holds, so that shutting down ends them too.
class RunningOperations final : public BaseObject {};

/// Forgets a registration, and on the way those whose target has gone.
template <class Registration>
void forget(std::vector<Registration>& registrations, const Registration& released) {
    std::erase_if(registrations, [&](const Registration& other) { return other == released || !other.target; });
}

} // namespace

void BaseObject::own(const Ref<IDisposable>& child) {
    // onDispose has run by then and would not come round again for a late child, so the child is
    // disposed at once.
    if (!isValid()) {
        kill(child);
        return;
    }
    std::erase_if(mRegisteredObjects, [](const Ref<IDisposable>& other) { return !other->isValid(); });
    if (child && std::ranges::find(mRegisteredObjects, child) == mRegisteredObjects.end()) {
        mRegisteredObjects.push_back(child);
    }
}

void BaseObject::unregister(const IDisposable* child) {
    // The list may have the last reference; this one keeps the child from being destroyed in the
    // middle of the erasure.
    const Ref hold(child);
    std::erase(mRegisteredObjects, child);
}

void BaseObject::registerEventListener(platform::EventDispatcher& target, EventType type,
                                       const platform::EventCallback& callback, int priority) {
    if (isValid()) {
        // Removing the old registration first leaves one record per listener and puts the listener
        // at the end.
        releaseEventListener(target, type, callback);
        target.addEventListener(type, callback, priority);
        mEventListenerDic.push_back({&target, type, callback});
    }
}

void BaseObject::releaseEventListener(platform::EventDispatcher& target, EventType type,
                                      const platform::EventCallback& callback) {
    const EventListenerData released{&target, type, callback};
    // Only a listener registered through this object is removed; one that was added to the target
    // directly stays.
    if (std::ranges::find(mEventListenerDic, released) != mEventListenerDic.end()) {
        target.removeEventListener(type, callback);
    }
    forget(mEventListenerDic, released);
}

void BaseObject::registerXEventListener(IXEventDispatcher& target, EventType type, const XEventCallback& callback) {
    if (isValid()) {
        releaseXEventListener(target, type, callback);
        target.addXEventListener(type, callback);
        mXEventListenerDic.push_back({&target, type, callback});
    }
}

void BaseObject::releaseXEventListener(IXEventDispatcher& target, EventType type, const XEventCallback& callback) {
    const XEventListenerData released{&target, type, callback};
    if (std::ranges::find(mXEventListenerDic, released) != mXEventListenerDic.end()) {
        target.removeXEventListener(type, callback);
    }
    forget(mXEventListenerDic, released);
}

Ref<Request> BaseObject::call(std::string_view functionName, const Json& params, const RequestCallback& responseCB,
                              std::any additionalData) {
    auto request = ServerManager::getInstance().call(functionName, params, responseCB, std::move(additionalData));
    // Requests that no longer exist are dropped here, as nothing else reports their end to this
    // list.
    std::erase_if(mVecRequests, [](const Weak<Request>& other) { return !other; });
    mVecRequests.emplace_back(request);
    return request;
}

Ref<Request> BaseObject::call(std::string_view functionName, const RequestCallback& responseCB) {
    return call(functionName, Json(), responseCB);
}

void BaseObject::keepUntilDisposed() {
    mKeeper = &Singleton<RunningOperations>::get();
    mKeeper->own(this);
}

void BaseObject::onDispose() {
    // Each list is emptied before it is walked, so that whatever a cancelled request or a removed
    // listener sets off cannot change the list under the loop.
    for (const auto& request : std::exchange(mVecRequests, {})) {
        if (request && request->isValid()) {
            ServerManager::getInstance().releaseRequest(*request);
        }
    }
    for (const auto& [target, type, callback] : std::exchange(mEventListenerDic, {})) {
        if (target) {
            target->removeEventListener(type, callback);
        }
    }
    for (const auto& [target, type, callback] : std::exchange(mXEventListenerDic, {})) {
        if (target) {
            target->removeXEventListener(type, callback);
        }
    }
    killArray(mRegisteredObjects);
    // The keeper may be gone already. This comes last, because its reference may be the one that
    // keeps this object alive.
    if (mKeeper) {
        mKeeper->unregister(this);
    }
}

} // namespace tobrik
