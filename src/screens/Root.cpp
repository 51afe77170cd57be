#include "screens/Root.h"

#include "game/AppManager.h"
#include "game/SoundController.h"
#include "platform/events/InputEvents.h"
#include "screens/TobrikScreen.h"
#include "screens/utils/Elements.h"
#include "screens/utils/SoundButton.h"
#include "system/hardware/Device.h"
#include "system/input/InputManager.h"
#include "system/ui/XButton.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Utils.h"

#include <optional>
#include <ranges>
#include <stdexcept>

namespace tobrik {
namespace {

/// The newest screen above the root that is not on its way out, or null.
XScreen* newestStayingScreen(const Root& root) {
    for (const Weak<XScreen>& screen : XUIManager::getInstance().getFocusScreens() | std::views::reverse) {
        if (screen && screen != &root && !screen->isGoing()) {
            return screen.get();
        }
    }
    return nullptr;
}

/// What the newest staying screen with a say names. One that leaves the menu event to the game beneath leaves the
/// picture to the next screen down as well; a loading screen does not answer, and hides the button. Nothing where no
/// screen has a say.
std::optional<std::string_view> menuButtonStyle(const Root& root) {
    for (const Weak<XScreen>& screen : XUIManager::getInstance().getFocusScreens() | std::views::reverse) {
        if (!screen || screen == &root || screen->isGoing()) {
            continue;
        }
        const auto* own = dynamic_cast<const TobrikScreen*>(screen.get());
        if (!own) {
            return Root::MENU_BUTTON_NONE;
        }
        if (const auto style = own->getMenuButton()) {
            return style;
        }
    }
    return std::nullopt;
}

} // namespace

Root* Root::getInstance() {
    return sInstance.get();
}

void Root::addScreen(const Ref<XScreen>& screen) {
    if (sInstance && sInstance->mScreens) {
        sInstance->mScreens->addChild(screen);
    }
}

void Root::changeMenuButton(std::string_view style) {
    if (mMenuButton) {
        // On a television the remote's keys serve instead.
        mMenuButton->setVisible(style != MENU_BUTTON_NONE && !Device::isAmazonFireTVModel());
        if (style != MENU_BUTTON_NONE) {
            mMenuButton->setImage(style);
        }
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
    registerXEventListener(XUIManager::getInstance(), XUIManager::TOUCH_OBJECT, {this, &Root::onTouchObject});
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
    changeMenuButton(MENU_BUTTON_X);
    mCallback.callOnce();
}

void Root::enableFullscreenButton(bool enabled) {
    if (mFullscreenButton) {
        mFullscreenButton->setEnabled(enabled);
    }
}

// The one place that sets the menu button's picture, so that a screen that closes or opens another need not, and
// cannot leave it wrong for the next.
void Root::update(double delta) {
    XScreen::update(delta);
    if (const auto style = menuButtonStyle(*this)) {
        changeMenuButton(*style);
    }
}

void Root::sendMenuEvent(std::string_view source) {
    // Frames can come late, so the fade of the screen that the last press closed is no measure of how long its step
    // lasts; nor is the clock alone, as long as that screen is still to be seen on its way out.
    const bool isStepGoingInView = mStepScreen && mStepScreen->isGoing() && mStepScreen->isShown();
    if (isStepGoingInView || Utils::timer < mStepEnd) {
        return;
    }
    mStepEnd = Utils::timer + STEP_TIME;
    // The screen that answers is the one whose picture the button shows, not one that a tap has closed.
    const Ref<XScreen> screen = newestStayingScreen(*this);
    const MenuEventData data{source};
    XEvent event(MENU_BUTTON_EVENT, data);
    if (screen) {
        screen->onMenuButton(event);
    }
    mStepScreen = screen && screen->isGoing() ? screen.get() : nullptr;
    if (!event.stop()) {
        dispatchXEvent(event);
    }
}

// A tap is a step of its own: a Back after it starts the next, however soon it comes. The menu button is the one tap
// that is a press of Back itself.
void Root::onTouchObject(XEvent& event) {
    if (!mMenuButton || !mMenuButton->contains(*event.getData<XDisplayObject*>())) {
        mStepEnd = 0;
        mStepScreen = nullptr;
    }
}

void Root::onButtonClick(XButton& button) {
    if (mMenuButton == &button) {
        sendMenuEvent(SOURCE_UI);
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
        sendMenuEvent(SOURCE_SYSTEM);
    }
}

void Root::onDispose() {
    // The screens go with the root, and must not restyle its buttons on their way out.
    sInstance = nullptr;
    XScreen::onDispose();
}

} // namespace tobrik
