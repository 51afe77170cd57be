#include "screens/Root.h"

#include "game/AppManager.h"
#include "game/SoundController.h"
#include "platform/events/InputEvents.h"
#include "screens/utils/Elements.h"
#include "screens/utils/SoundButton.h"
#include "system/hardware/Device.h"
#include "system/input/InputManager.h"
#include "system/ui/XButton.h"

#include <stdexcept>

namespace tobrik {

Root* Root::getInstance() {
    return sInstance.get();
}

void Root::addScreen(const Ref<XScreen>& screen) {
    if (sInstance && sInstance->mScreens) {
        sInstance->mScreens->addChild(screen);
    }
}

void Root::changeMenuButton(std::string_view style) {
    if (sInstance && sInstance->mMenuButton) {
        sInstance->mMenuButton->setImage(style);
    }
}

Root::Root(const Callback<>& callback) : mCallback(callback) {
    if (sInstance) {
        throw std::logic_error("Root instance already existing");
    }
    sInstance = this;
    mDefaultInTransitionClass = nullptr;
    mDefaultOutTransitionClass = nullptr;
}

void Root::onCreated() {
    registerXEventListener(InputManager::getInstance(), InputManager::KEY_DOWN, {this, &Root::onKeyDown});
    load("Root.xml");
}

void Root::onLoadComplete() {
    mScreens = &requireElement(*this, "uiScreens");
    mMenuButton = &requireElement<XButton>(*this, "uiBtMenu");
    mSoundButton = &requireElement<XButton>(*this, "uiBtSound");
    mFullscreenButton = &requireElement<XButton>(*this, "uiBtFullscreen");
    mFullscreenButton->setVisible(false);
    if (Device::isAmazonFireTVModel()) {
        // The remote's Back and Menu keys serve instead.
        mMenuButton->setVisible(false);
        mSoundButton->setVisible(false);
    } else {
        registerChild(make<SoundButton>(*mSoundButton));
    }
    XScreen::onLoadComplete();
    changeMenuButton();
    mCallback.callOnce();
}

void Root::enableFullscreenButton(bool enabled) {
    if (mFullscreenButton) {
        mFullscreenButton->setEnabled(enabled);
    }
}

void Root::onButtonClick(XButton& button) {
    if (mMenuButton == &button) {
        dispatchSimpleXEvent(MENU_BUTTON_EVENT, MenuEventData{SOURCE_UI});
    } else if (mSoundButton == &button) {
        SoundController::getInstance().toggle();
    } else if (mFullscreenButton == &button) {
        AppManager::getInstance().toggleFullScreen();
    }
    XScreen::onButtonClick(button);
}

void Root::onKeyDown(KeyEvent& event) {
    if (event.getKeyCode() == platform::Keyboard::MENU) {
        SoundController::getInstance().toggle();
    } else if (event.getKeyCode() == platform::Keyboard::BACK) {
        dispatchSimpleXEvent(MENU_BUTTON_EVENT, MenuEventData{SOURCE_SYSTEM});
    }
}

void Root::onDispose() {
    // The screens go with the root, and must not restyle its buttons on their way out.
    sInstance = nullptr;
    XScreen::onDispose();
}

} // namespace tobrik
