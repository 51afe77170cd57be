/*
 * Builds the main menu once its layout has loaded and turns button names into actions: opening
 * screens, moving the carousel, starting a level or offering to unlock it. An unlock passes from
 * chooseLevel() through the popup's answer to the server's reply, and the profile is updated only
 * if the request succeeded. The level cards share their button names, so the level itself travels
 * in the button's data.
 */
#include "screens/menu/MainMenu.h"

#include "game/SoundController.h"
#include "game/effects/ParticleFields.h"
#include "game/level/Level.h"
#include "game/profile/ProfileManager.h"
#include "platform/Application.h"
#include "platform/Platform.h"
#include "screens/Highscore.h"
#include "screens/Root.h"
#include "screens/menu/LevelCarousel.h"
#include "screens/menu/LevelStarter.h"
#include "screens/user/Equipment.h"
#include "screens/user/IngameShop.h"
#include "screens/user/Login.h"
#include "screens/user/Options.h"
#include "screens/utils/Elements.h"
#include "screens/utils/FitText.h"
#include "screens/utils/Loading.h"
#include "screens/utils/PopUp.h"
#include "screens/utils/ResourceCounters.h"
#include "screens/utils/SoundButton.h"
#include "system/dwh/TrackingManager.h"
#include "system/gfx/RenderManager.h"
#include "system/hardware/Device.h"
#include "system/locale/Locale.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

/// Draws a guest to the account screen.
constexpr Wobble GUEST_WOBBLE{.speed = 1, .scale = 0.1, .angle = 2};

constexpr double USER_NAME_SIZE = 72; // UI units

template <class Field>
void addOverlayField() {
    // The fields are handed to the render manager and not to the menu, so one from an earlier
    // visit may still exist, and a second must not join it.
    if (!Field::getInstance()) {
        RenderManager::getInstance().addRenderChild(make<Field>());
    }
}

void exitUnlessPrevented() {
    auto& application = Platform::get().application();
    // A false result means that a listener has cancelled the event, and the application stays
    // open.
    if (application.dispatchEvent(platform::Event(platform::Application::EXITING))) {
        application.exit();
    }
}

} // namespace

void MainMenu::onCreated() {
    load("MainMenu.xml");
}

void MainMenu::onLoadComplete() {
    addOverlayField<SnowParticleRenderer>();
    addOverlayField<FlowerParticleRenderer>();
    addOverlayField<ConfettiParticleRenderer>();
    Loading::hide();
    setMenuButton(Root::MENU_BUTTON_OPTIONS);
    TrackingManager::getInstance().trackPageView("MainMenu");
    kill(Ref(Level::getInstance()));

    setUpUserButton();
    mCarousel = registerChild(make<LevelCarousel>(*this));

    // Elsewhere the root has a sound button of its own.
    auto& soundButton = requireElement<XButton>(*this, "uiBtSound");
    soundButton.setVisible(Device::isAmazonFireTVModel());
    registerChild(make<SoundButton>(soundButton));

    addWobble(requireElement(*this, "uiTitle"), GENTLE_WOBBLE);

    auto& profile = ProfileManager::getInstance();
    registerXEventListener(profile, ProfileManager::CHANGE_USER_NAME_EVENT, {this, &MainMenu::showUserName});
    registerChild(make<ResourceCounters>(*this));
    // Called once the counters are registered, so that they are there to receive what the profile
    // reports.
    profile.tell();

    SoundController::crossFadeMusic("opener", "sound/opener.mp3");
    TobrikScreen::onLoadComplete();
}

void MainMenu::setUpUserButton() {
    mUserButton = &requireElement<XButton>(*this, "uiBtUser");
    showUserName();
    const auto& profile = ProfileManager::getInstance();
    addWobble(*mUserButton, profile.isRegistered() || profile.isInFacebookCanvas() ? GENTLE_WOBBLE : GUEST_WOBBLE);
}

void MainMenu::showUserName() {
    const std::string name = Locale::translate(ProfileManager::getInstance().getUserName());
    auto& label = requireElement<XText>(*mUserButton, "uiLabel");
    // The label gets the button's width less its own margins. A new name is fitted again, since
    // this is also the handler of CHANGE_USER_NAME_EVENT.
    const double width = mUserButton->width() - label.marginLeft() - label.marginRight();
    fitText(label, Locale::translate("IDS_USER_NAME", {name}), USER_NAME_SIZE, width);
}

void MainMenu::onButtonClick(XButton& button) {
    const std::string_view name = button.name();
    if (name == "uiBtSound") {
        SoundController::getInstance().toggle();
    } else if (name == "uiBtLeft") {
        mCarousel->showFirstCards();
    } else if (name == "uiBtRight") {
        mCarousel->showLastCards();
    } else if (name == "uiBtShop") {
        Root::addScreen(make<IngameShop>());
    } else if (name == "uiBtEquipment") {
        Root::addScreen(make<Equipment>());
    } else if (name == "uiBtLevel") {
        chooseLevel(LevelCarousel::levelOf(button));
    } else if (name == "uiBtUser" && !ProfileManager::getInstance().isInFacebookCanvas()) {
        Root::addScreen(make<Login>());
    } else if (name == "uiBtHighscore") {
        Root::addScreen(make<Highscore>(LevelCarousel::levelOf(button)));
    }
    TobrikScreen::onButtonClick(button);
}

void MainMenu::chooseLevel(int level) {
    const auto& profile = ProfileManager::getInstance();
    // Levels open in order. With levels 0 and 1 unlocked, level 1 starts, level 2 is offered for
    // its costs, and level 3 only brings the hint that the previous one comes first.
    if (profile.isLevelUnlocked(level)) {
        close();
        LevelStarter::start(level);
    } else if (!profile.isLevelUnlocked(level - 1)) {
        addChild(PopUp::createOkPopUp("IDS_UNLOCK_TITLE", "IDS_UNLOCK_PREVIOUS"));
    } else {
        // Kept because the popup's answer carries only a result, not the level.
        mLevelToUnlock = level;
        const std::string offer = Locale::translate("IDS_UNLOCK_MESSAGE", {LevelCarousel::costsOf(level).toString()});
        addChild(PopUp::createOkPopUp("IDS_UNLOCK_TITLE", offer, {this, &MainMenu::onUnlockAnswer}));
    }
}

void MainMenu::onUnlockAnswer(int result) {
    if (result != PopUp::RESULT_OK) {
        return;
    }
    if (const RequestCallback reply = replyOnce({this, &MainMenu::onUnlockReply})) {
        call("games/unlock", {{"level", mLevelToUnlock}}, reply);
    }
}

void MainMenu::onUnlockReply(Request& request) {
    auto& profile = ProfileManager::getInstance();
    // Taken from the request, because mLevelToUnlock may by now hold a level that was offered
    // later.
    const int level = json::integerAt(request.getParams(), "level");
    if (request.succeeded()) {
        profile.updateResources();
        // A reply that belongs to an earlier session must not unlock the level in the present one.
        if (request.isOfCurrentSession()) {
            profile.unlockLevel(level, true);
        }
        return;
    }
    std::string missing =
        ResourceBundle::MISSING(profile.getResourceBundle(), LevelCarousel::costsOf(level)).toString();
    // Nothing is missing when the player's resources cover the costs, so the failure is put down
    // to the connection.
    if (missing.empty()) {
        missing = Locale::translate("IDS_UNLOCK_CONNECTION");
    }
    const std::string message = Locale::translate("IDS_UNLOCK_ERROR", {missing});
    addChild(PopUp::createOkPopUp("IDS_UNLOCK_TITLE", message, nullptr, "tomato"));
}

void MainMenu::onMenuButton(XEvent& event) {
    event.setStop(true);
    // A press that comes from the system asks to leave the application; any other source opens the
    // options.
    if (event.getData<Root::MenuEventData>()->source == Root::SOURCE_SYSTEM) {
        exitUnlessPrevented();
    } else {
        addChild(make<Options>());
    }
}

} // namespace tobrik
