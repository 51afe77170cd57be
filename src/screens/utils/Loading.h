#pragma once

#include "system/ui/XScreen.h"

#include <cstdint>

namespace tobrik {

/// The juggling ketchup bottle that fills a wait. There is one at a time: a new one disposes the old.
class Loading final : public XScreen {
public:
    /// Closes the loading screen, if there is one.
    static void hide();

    /// Calls back once: shortly after it has faded in, or when it is disposed before that.
    explicit Loading(const Callback<>& callback = nullptr);
    void onCreated() override;

    void update(double delta) override;

private:
    void onLoadComplete() override;
    void onInAnimationComplete() override;
    void callBack() { mCallback.callOnce(); }
    void onDispose() override;

    static inline Weak<Loading> sInstance;

    Callback<> mCallback;
    Weak<XImage> mRotator;
    std::uint32_t mStartTime = 0; // milliseconds
};

} // namespace tobrik
