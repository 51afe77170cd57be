/*
 * Plays the waiting animation and keeps the one open instance in sInstance, where hide finds it.
 * The callback can be reached from the timer set after the fade-in and from onDispose; both go
 * through callOnce, so it runs once.
 */
#include "screens/utils/Loading.h"

#include "platform/Platform.h"
#include "platform/Timers.h"
#include "screens/utils/Elements.h"
#include "system/ui/XImage.h"
#include "system/utils/Utils.h"

#include <array>

namespace tobrik {
namespace {

constexpr std::uint32_t CALLBACK_DELAY = 500; // milliseconds
constexpr std::uint32_t PICTURE_TIME = 200;   // milliseconds

constexpr std::array PICTURES{"Ketchup_Bottle_1", "Ketchup_Bottle_2", "Ketchup_Bottle_3", "Ketchup_Bottle_4",
                              "Ketchup_Bottle_5", "Ketchup_Bottle_6", "Ketchup_Bottle_7"};

} // namespace

void Loading::hide() {
    if (sInstance) {
        sInstance->close();
    }
}

Loading::Loading(const Callback<>& callback) : mCallback(callback) {}

void Loading::onCreated() {
    // The old screen goes before the new one is recorded; its disposal also makes its pending
    // callback.
    kill(sInstance.lock());
    sInstance = this;
    load("Loading.xml");
}

void Loading::onLoadComplete() {
    mRotator = &requireElement<XImage>(*this, "uiRotator");
    mRotator->clearAnimations();
    mStartTime = Utils::timer;
    XScreen::onLoadComplete();
}

void Loading::onInAnimationComplete() {
    if (mCallback) {
        Platform::get().timers().setTimeout(CALLBACK_DELAY, {this, &Loading::callBack});
    }
}

void Loading::update(double delta) {
    // Until the layout has loaded there is no picture to change.
    if (mRotator) {
        // Each picture lasts 200 ms: at 1500 ms the quotient is 7, and 7 % 7 starts again with the
        // first.
        mRotator->setImage(PICTURES[(Utils::timer - mStartTime) / PICTURE_TIME % PICTURES.size()]);
    }
    XScreen::update(delta);
}

void Loading::onDispose() {
    // A newer screen may already be recorded here and must not be forgotten.
    if (sInstance == this) {
        sInstance = nullptr;
    }
    callBack();
    XScreen::onDispose();
}

} // namespace tobrik
