#pragma once

#include "platform/base/IDisposable.h"

#include <array>
#include <bit>

namespace tobrik {

/// An object and one of its member functions, written `{this, &Hero::onSlide}`: a comparable value with no heap behind
/// it. It does not own the object, holds on to it during a call, and does nothing once the object is disposed or gone.
///
/// The function may leave out all arguments, and may take an event by its real class.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Object, class Class, class... Params>
    Callback(Object* object, void (Class::*function)(Params...))
        : mTarget(static_cast<Class*>(object)),
          mFunction(std::bit_cast<Function>(function)),
          mInvoke(&invoke<Class, Params...>) {}

    /// Whether a call would reach anybody.
    explicit operator bool() const { return mTarget && mTarget->isValid(); }

    bool operator==(const Callback& other) const { return mTarget == other.mTarget && mFunction == other.mFunction; }

    void operator()(Args... args) const {
        if (*this) {
            mInvoke(*mTarget.lock(), mFunction, std::forward<Args>(args)...);
        }
    }

    /// Forgets the callback, then calls it: however the call turns out, there is no second one.
    void callOnce(Args... args) { std::exchange(*this, nullptr)(std::forward<Args>(args)...); }

private:
    using Function = std::array<std::byte, sizeof(void (IDisposable::*)())>;

    template <class Param, class Arg>
    static decltype(auto) asParam(Arg&& arg) {
        if constexpr (std::convertible_to<Arg, Param>) {
            return std::forward<Arg>(arg);
        } else {
            return dynamic_cast<Param>(arg);
        }
    }

    template <class Class, class... Params>
    static void invoke(IDisposable& target, Function function, [[maybe_unused]] Args... args) {
        const auto member = std::bit_cast<void (Class::*)(Params...)>(function);
        if constexpr (sizeof...(Params) == 0) {
            (static_cast<Class&>(target).*member)();
        } else {
            (static_cast<Class&>(target).*member)(asParam<Params>(std::forward<Args>(args))...);
        }
    }

    Weak<IDisposable> mTarget;
    Function mFunction{};
    void (*mInvoke)(IDisposable&, Function, Args...) = nullptr;
};

} // namespace tobrik
