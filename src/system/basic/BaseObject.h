#pragma once

#include "platform/base/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "system/events/IXEventDispatcher.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <string_view>
#include <vector>

namespace tobrik {

class Request;
using RequestCallback = Callback<Request&>;

/// The root of the framework's objects. It owns the listener registrations, child objects and server requests that
/// were made through it, and releases them all when it is disposed.
class BaseObject : public IDisposable {
public:
    /// Disposes the object, if there is one and it can be, for the idiom `x = kill(x)`.
    template <class T>
    static std::nullptr_t kill(Ref<T> object) {
        if (const auto disposable = object.template as<IDisposable>()) {
            disposable->dispose();
        }
        return nullptr;
    }

    /// Empties a list or map of objects, and kills each.
    template <class Collection>
    static std::nullptr_t killArray(Collection& objects) {
        for (const auto& entry : std::exchange(objects, {})) {
            if constexpr (requires { entry.second; }) {
                kill(entry.second);
            } else {
                kill(entry);
            }
        }
        return nullptr;
    }

    /// Takes on a child, to be disposed together with this object.
    template <class T>
    Ref<T> registerChild(Ref<T> child) {
        own(child);
        return child;
    }

    /// Lets go of a child without disposing it.
    void unregister(const IDisposable* child);

    /// Registering the same listener again makes it the newest.
    void registerEventListener(platform::EventDispatcher& target, EventType type,
                               const platform::EventCallback& callback, int priority = 0);
    void releaseEventListener(platform::EventDispatcher& target, EventType type,
                              const platform::EventCallback& callback);
    void registerXEventListener(IXEventDispatcher& target, EventType type, const XEventCallback& callback);
    void releaseXEventListener(IXEventDispatcher& target, EventType type, const XEventCallback& callback);

    /// Starts a server request, which is cancelled if this object is disposed before the reply.
    virtual Ref<Request> call(std::string_view functionName, const nlohmann::ordered_json& params,
                              const RequestCallback& responseCB = nullptr, std::any additionalData = {});
    Ref<Request> call(std::string_view functionName, const RequestCallback& responseCB = nullptr);

protected:
    /// For an operation that ends by disposing itself, like a loader: it lives until then even if nobody holds it.
    void keepUntilDisposed();

    void onDispose() override;

private:
    template <class Target, class Listener>
    struct Registration {
        Weak<Target> target;
        EventType type;
        Listener callback;

        bool operator==(const Registration&) const = default;
    };
    using EventListenerData = Registration<platform::EventDispatcher, platform::EventCallback>;
    using XEventListenerData = Registration<IXEventDispatcher, XEventCallback>;

    void own(const Ref<IDisposable>& child);

    std::vector<Ref<IDisposable>> mRegisteredObjects;
    std::vector<EventListenerData> mEventListenerDic;
    std::vector<XEventListenerData> mXEventListenerDic;
    std::vector<Weak<Request>> mVecRequests;
    Weak<BaseObject> mKeeper;
};

} // namespace tobrik
