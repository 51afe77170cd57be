#pragma once

#include "platform/base/Callback.h"

#include <functional>

namespace tobrik::test {

/// Stands wherever a `Callback` is asked for: it counts its calls and runs a lambda, for as long as it lives.
template <class... Args>
class Listener final : public IDisposable {
public:
    explicit Listener(std::function<void(Args...)> function = nullptr) : mFunction(std::move(function)) {}

    operator Callback<Args...>() { return {this, &Listener::onCall}; }

    int calls() const { return mCalls; }

private:
    void onCall(Args... args) {
        ++mCalls;
        if (mFunction) {
            mFunction(std::forward<Args>(args)...);
        }
    }

    std::function<void(Args...)> mFunction;
    int mCalls = 0;
};

} // namespace tobrik::test
