#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace tobrik {

class WeakLink;

/// The base of every object that is shared through `Ref` and watched through `Weak`.
///
/// The count lives in the object and starts at one, the reference that `make` hands out. So a constructor may
/// already lend `this` to anybody, and an object on the stack is never deleted. For the main thread only.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

private:
    template <class>
    friend class Ref;
    friend class WeakLink;

    void retain() const { ++mCount; }
    void release() const {
        if (--mCount == 0) {
            destroy();
        }
    }
    void destroy() const;
    void clearWatchers() const;

    mutable int mCount = 1;
    mutable WeakLink* mWatchers = nullptr;
};

/// The count behind a pointer, which may be a pointer to one of the object's interfaces.
template <class T>
const RefCounted* countOf(T* object) {
    if constexpr (std::derived_from<T, RefCounted>) {
        return object;
    } else {
        return dynamic_cast<const RefCounted*>(object);
    }
}

/// An owning pointer. It can be made from a plain pointer at any time, and `T` may be an interface or incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : Ref(object, countOf(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.mObject, other.mCount) {}
    Ref(const Ref& other) : Ref(other.mObject, other.mCount) {}
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref() {
        if (mCount) {
            mCount->release();
        }
    }

    // The old object goes last, so whatever its destructor does finds this pointer already changed.
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    static Ref adopt(std::unique_ptr<T> object) {
        Ref ref;
        ref.mObject = object.release();
        ref.mCount = ref.mObject;
        return ref;
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }
    bool operator==(const Ref& other) const { return mObject == other.mObject; }
    bool operator==(const T* other) const { return mObject == other; }
    bool operator==(std::nullptr_t) const { return mObject == nullptr; }

    /// The same object as a `U`; null if it is of another kind.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(mObject);
    }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* object, const RefCounted* count) : mObject(object), mCount(count) {
        if (mCount) {
            mCount->retain();
        }
    }

    void swap(Ref& other) noexcept {
        std::swap(mObject, other.mObject);
        std::swap(mCount, other.mCount);
    }

    T* mObject = nullptr;
    const RefCounted* mCount = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// The one way to create a counted object. Work that needs the finished object, such as loading a screen whose hooks
/// are virtual, goes into a public `onCreated()`, which is called here if the class has one.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = Ref<T>::adopt(std::make_unique<T>(std::forward<Args>(args)...));
    if constexpr (requires { object->onCreated(); }) {
        object->onCreated();
    }
    return object;
}

/// An entry in an object's list of watchers. The list runs through the watchers, so watching allocates nothing.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(const RefCounted* target) { link(target); }
    WeakLink(const WeakLink& other) noexcept { link(other.mTarget); }
    WeakLink& operator=(const WeakLink& other) noexcept;
    ~WeakLink() { unlink(); }

    const RefCounted* target() const { return mTarget; }

private:
    friend class RefCounted;

    void link(const RefCounted* target);
    void unlink();

    const RefCounted* mTarget = nullptr;
    WeakLink* mPrevious = nullptr;
    WeakLink* mNext = nullptr;
};

/// A pointer up or sideways: it does not own, and turns null when its object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* object) : mObject(object), mLink(countOf(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : mObject(object.mObject), mLink(object.mCount) {}

    T* get() const { return mLink.target() ? mObject : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return mLink.target() != nullptr; }
    bool operator==(const Weak& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    /// Holds on to the object, as anybody must who is about to call out.
    Ref<T> lock() const { return {get(), mLink.target()}; }

private:
    T* mObject = nullptr;
    WeakLink mLink;
};

} // namespace tobrik
