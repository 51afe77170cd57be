#include "screens/ingame/Gameoverlay.h"

#include "enums/Resources.h"
#include "game/Game.h"
#include "game/entities/Hero.h"
#include "game/profile/ProfileManager.h"
#include "platform/base/Numbers.h"
#include "screens/Root.h"
#include "screens/utils/Elements.h"
#include "screens/utils/ResourceCounters.h"
#include "system/locale/Locale.h"
#include "system/ui/XText.h"
#include "system/ui/animation/XAnimations.h"
#include "system/utils/Text.h"

namespace tobrik {
namespace {

constexpr double PERCENT_PER_BULBFLY = 2;
constexpr std::uint32_t BONUS_FADE_TIME = 3000; // milliseconds

constexpr double EMPTY_LIFE_HEIGHT = 426; // UI units: the parts of the full bottle's picture that do not stretch
constexpr double MIN_VISIBLE_LIFE = 0.05; // of the maximum

} // namespace

Gameoverlay::Gameoverlay() : mScoreText(text::toUpper(Locale::translate("IDS_GAMEOVERLAY_SCORE"))) {}

void Gameoverlay::onCreated() {
    setName("Gameoverlay");
    setMenuButton(Root::MENU_BUTTON_PAUSE); // from the start of the run, while the layout is still being read
    load("Gameoverlay.xml");
}

void Gameoverlay::onLoadComplete() {
    mScore = &requireElement<XText>(*this, "uiScore");
    mScoreBonus = &requireElement<XText>(*this, "uiScoreBonus");
    mBar = &requireElement(*this, "uiBar");
    mLife = &requireElement(*this, "uiLife");
    mHitPoints = &requireElement<XText>(*this, "uiHitPoints");
    mBottlePlus = &requireElement(*this, "uiTomatoPlus");
    mCounterPlus = &requireElement(*this, "uiTomatoPlus2");
    TobrikScreen::onLoadComplete();

    auto& profile = ProfileManager::getInstance();
    registerChild(make<ResourceCounters>(*this));
    registerXEventListener(profile, ProfileManager::RESOURCE_UPDATE_EVENT, {this, &Gameoverlay::onResourceUpdate});
    registerXEventListener(profile, ProfileManager::SCORE_UPDATE, {this, &Gameoverlay::onScoreUpdate});
    profile.tell();
}

void Gameoverlay::update(double delta) {
    TobrikScreen::update(delta);
    const Hero& hero = Game::tobrik();
    const int hitPoints = toInt(hero.hitPoints());
    if (mBar && hitPoints != mLastHitPoints) {
        mLastHitPoints = hitPoints;
        showHitPoints(hitPoints, toInt(hero.hitMaxPoints()));
    }
}

void Gameoverlay::showHitPoints(int hitPoints, int maximum) {
    // The plus signs tell that a tomato now goes into the store, because there is nothing to heal.
    mBottlePlus->setVisible(hitPoints == maximum);
    mCounterPlus->setVisible(hitPoints == maximum);
    mHitPoints->setText(std::to_string(hitPoints));

    const double share = maximum > 0 ? static_cast<double>(hitPoints) / maximum : 0;
    mLife->setRelativeHeight(UNSET);
    mLife->setHeight(toInt(EMPTY_LIFE_HEIGHT + (mBar->height() - EMPTY_LIFE_HEIGHT) * share));
    mLife->setVisible(share > MIN_VISIBLE_LIFE);
}

void Gameoverlay::onScoreUpdate(XEvent& event) {
    // Setting the text lays it out anew, so it waits until the whole number that it shows has changed.
    const double exact = *event.getData<double>();
    const double score = exact < 1 ? 0 : roundHalfUp(exact);
    if (score != mLastScore) {
        mLastScore = score;
        mScore->setText(Locale::replace(mScoreText, {score}));
    }
}

void Gameoverlay::onResourceUpdate(XEvent& event) {
    const auto& update = *event.getData<ResourceUpdate>();
    if (update.type != Resources::BULBFLY) {
        return;
    }
    mScoreBonus->removeAnimation(mBonusFade.get());
    mScoreBonus->setText("+" + Locale::percentage(PERCENT_PER_BULBFLY * toInt(update.value.value_or(0))));
    mScoreBonus->setAlpha(1);
    const auto fade = make<XFadeOutAnimation>(BONUS_FADE_TIME, 0);
    mBonusFade = fade;
    mScoreBonus->playAnimation(fade, {this, &Gameoverlay::onBonusFaded});
}

void Gameoverlay::onBonusFaded() {
    mScoreBonus->setAlpha(0);
}

} // namespace tobrik
