/*
 * Drives the application from clock ticks and stage events. The constructor reads the identity
 * from the descriptor, and initSystem later connects the clock, the input, the stage and the game
 * modes. The full-screen methods only ask the stage for a state; mFullScreen follows when the
 * stage reports one. The handlers for leaving and regaining the foreground register each other, so
 * that the two take turns.
 */
#include "system/app/BaseApp.h"

#include "platform/Application.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "system/basic/DisposeManager.h"
#include "system/clock/ClockManager.h"
#include "system/gamemode/GameModeManager.h"
#include "system/gfx/RenderManager.h"
#include "system/hardware/Device.h"
#include "system/input/InputManager.h"
#include "system/sound/SoundManager.h"
#include "system/utils/XmlDocument.h"

namespace tobrik {
namespace {

using platform::Application;
using platform::Stage;

void keepTelevisionAwake() {
    if (Device::isAmazonFireTVModel()) {
        Platform::get().application().setIdleMode(Application::IdleMode::KEEP_AWAKE);
    }
}

} // namespace

BaseApp::BaseApp() {
    const XmlNode descriptor = XmlDocument::parse(Platform::get().application().descriptor());
    mID = descriptor.child("id").text();
    mVersion = descriptor.child("versionNumber").text();
}

void BaseApp::init() {
    Utils::stage().enterImmersiveMode();
}

void BaseApp::startFullScreen(bool interactive) {
    using enum Stage::DisplayState;
    Utils::stage().setDisplayState(interactive ? FULL_SCREEN_INTERACTIVE : FULL_SCREEN);
}

void BaseApp::stopFullScreen() {
    Utils::stage().setDisplayState(Stage::DisplayState::NORMAL);
}

// Goes by the last state that the stage reported, so a second call before the next report asks for
// the same state again.
void BaseApp::toggleFullScreen() {
    if (isFullScreen()) {
        stopFullScreen();
    } else {
        startFullScreen();
    }
}

void BaseApp::update(double) {
    RenderManager::getInstance().draw();
    RenderManager::getInstance().present();
}

void BaseApp::initSystem() {
    ClockManager::getInstance().addClockObject(this);
    ClockManager::getInstance().addClockObject(&DisposeManager::getInstance());
    InputManager::getInstance().init();

    Stage& stage = Utils::stage();
    // The window may have opened in full screen, before anybody listened.
    mFullScreen = stage.isFullScreen();
    // Only DEACTIVATE is awaited at first; onDeactivate adds the listener for ACTIVATE.
    registerEventListener(stage, Stage::DEACTIVATE, {this, &BaseApp::onDeactivate});
    registerEventListener(stage, Stage::FULL_SCREEN, {this, &BaseApp::onFullscreen});
    registerEventListener(stage, Stage::FULL_SCREEN_INTERACTIVE_ACCEPTED, {this, &BaseApp::onFullscreenAccepted});
    registerXEventListener(GameModeManager::getInstance(), GameModeChangeEvent::CHANGE_EVENT,
                           {this, &BaseApp::onGameModeChanged});
    keepTelevisionAwake();
}

void BaseApp::onFullscreen(platform::FullScreenEvent& event) {
    // Stored before the event goes out, so that a listener that calls isFullScreen() gets the new
    // state.
    mFullScreen = event.fullScreen;
    dispatchSimpleXEvent(FULLSCREEN_CHANGE);
}

void BaseApp::onFullscreenAccepted(platform::FullScreenEvent& event) {
    mFullScreen = event.fullScreen;
    dispatchSimpleXEvent(FULLSCREEN_CHANGE_ACCEPTED);
}

void BaseApp::onGameModeChanged(GameModeChangeEvent& event) {
    onLeaveGameMode(event.getOldMode());
    onEnterGameMode(event.getNewMode());
}

// Listeners are told first, before rendering, sound and the frame rate are turned down. The swap
// of listeners makes a repeated DEACTIVATE pass unnoticed until the application has been active
// again.
void BaseApp::onDeactivate() {
    dispatchSimpleXEvent(DEACTIVATE);
    Stage& stage = Utils::stage();
    releaseEventListener(stage, Stage::DEACTIVATE, {this, &BaseApp::onDeactivate});
    registerEventListener(stage, Stage::ACTIVATE, {this, &BaseApp::onActivate});
    RenderManager::getInstance().onDeactivate();
    SoundManager::getInstance().onDeactivate();
    stage.setFrameRate(MIN_FPS);
    Platform::get().application().setIdleMode(Application::IdleMode::NORMAL);
}

// Undoes onDeactivate, with sound and rendering woken in the reverse order. Listeners to ACTIVATE
// run before either is back.
void BaseApp::onActivate() {
    dispatchSimpleXEvent(ACTIVATE);
    Stage& stage = Utils::stage();
    registerEventListener(stage, Stage::DEACTIVATE, {this, &BaseApp::onDeactivate});
    releaseEventListener(stage, Stage::ACTIVATE, {this, &BaseApp::onActivate});
    // onDeactivate has set the idle mode to NORMAL, so a television must be kept awake anew.
    keepTelevisionAwake();
    stage.enterImmersiveMode();
    stage.setFrameRate(MAX_FPS);
    SoundManager::getInstance().onActivate();
    RenderManager::getInstance().onActivate();
}

} // namespace tobrik
