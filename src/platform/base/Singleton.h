#pragma once

#include "platform/base/IDisposable.h"

#include <memory>

namespace tobrik {

/// Everything that lives for the whole run, and its orderly end.
class Singletons final {
public:
    /// Disposes the singletons, the youngest first, while all can still reach each other; then frees them.
    static void shutDown();

private:
    template <class>
    friend class Singleton;

    static void add(IDisposable* disposable, void (*free)());
};

/// The one `T` of the run, made on first use. It stands behind every manager's `getInstance()`, and suits any
/// class-wide state that holds resources: `T` may be a plain struct.
template <class T>
class Singleton final {
public:
    static T& get() {
        if (!sInstance) {
            create();
        }
        return *sInstance;
    }

    /// The instance if it has been made, else null.
    static T* find() { return sInstance; }

private:
    // A counted singleton can already be reached from its `onCreated()`, but not yet from its constructor.
    static void create() {
        if constexpr (std::derived_from<T, RefCounted>) {
            static Ref<T> owner;
            owner = Ref<T>::adopt(std::make_unique<T>());
            sInstance = owner.get();
            Singletons::add(dynamic_cast<IDisposable*>(sInstance), [] { sInstance = nullptr, owner = nullptr; });
            if constexpr (requires { sInstance->onCreated(); }) {
                sInstance->onCreated();
            }
        } else {
            static std::unique_ptr<T> owner;
            owner = std::make_unique<T>();
            sInstance = owner.get();
            Singletons::add(nullptr, [] { sInstance = nullptr, owner = nullptr; });
        }
    }

    static inline T* sInstance = nullptr;
};

} // namespace tobrik
