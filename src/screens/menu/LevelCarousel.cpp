/*
 * Slides a container of level cards between two resting places and keeps the fading of the outer
 * cards and the two arrows in step with it. Movement goes through moveTo(), which sets position
 * and fading; restAt() adds the arrows, which stay hidden during a slide. Slides and unlocks
 * arrive as events, while clicks on the arrows reach the menu, which calls showFirstCards() or
 * showLastCards().
 */
#include "screens/menu/LevelCarousel.h"

#include "enums/Resources.h"
#include "game/profile/ProfileManager.h"
#include "screens/utils/Elements.h"
#include "system/config/ConfigManager.h"
#include "system/locale/Locale.h"
#include "system/ui/XButton.h"
#include "system/ui/XText.h"
#include "system/ui/XUIManager.h"
#include "system/ui/events/XSlideData.h"
#include "system/utils/Utils.h"

#include <fmt/format.h>

namespace tobrik {
namespace {

// The container's two resting places, in UI units.
constexpr double FIRST_CARDS_X = 0;
constexpr double LAST_CARDS_X = -600;

constexpr double MIN_USABLE_ALPHA = 0.5;

constexpr Wobble ARROW_PULSE{.speed = 1, .scale = 0.05, .angle = 0};

void fadeCard(XDisplayObject& card, double alpha) {
    card.setAlpha(alpha);
    // At exactly half, in the middle of a slide, neither outer card can be used. A quarter of the
    // way across, the first has alpha 0.75 and is enabled, and the last has 0.25 and is not.
    card.setEnabled(alpha > MIN_USABLE_ALPHA);
}

/// An arrow hides once it has been used, so the focus goes on to the card that it has brought in.
void passFocus(const XDisplayObject& arrow, XDisplayObject& card) {
    if (arrow.hasFocus()) {
        requireElement(card, "uiBtLevel").setFocus();
    }
}

} // namespace

int LevelCarousel::levelOf(const XButton& button) {
    // Relies on setUpCard() having stored an int; any_cast throws std::bad_any_cast for another
    // type.
    return std::any_cast<int>(button.getData());
}

ResourceBundle LevelCarousel::costsOf(int level) {
    return ResourceBundle(json::member(json::element(ConfigManager::data("level"), level), "costs"));
}

LevelCarousel::LevelCarousel(XDisplayObject& menu)
    : mContainer(&requireElement(menu, "uiItemContainer")),
      mLeftArrow(&requireElement(menu, "uiBtLeft")),
      mRightArrow(&requireElement(menu, "uiBtRight")) {
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        mCards[level] = &requireElement(*mContainer, fmt::format("uiLevel{:02}", level));
        addWobble(requireElement(*mCards[level], "uiBtLevel"), GENTLE_WOBBLE);
    }
    addWobble(*mLeftArrow, ARROW_PULSE);
    addWobble(*mRightArrow, ARROW_PULSE);
    setUpCards();

    auto& ui = XUIManager::getInstance();
    registerXEventListener(ui, XDisplayObject::SLIDE_EVENT, {this, &LevelCarousel::onSlide});
    registerXEventListener(ui, XDisplayObject::SLIDE_FINISHED_EVENT, {this, &LevelCarousel::onSlideFinished});
    registerXEventListener(ProfileManager::getInstance(), ProfileManager::LEVEL_UNLOCK_UPDATE_EVENT,
                           {this, &LevelCarousel::setUpCards});
}

void LevelCarousel::showFirstCards() {
    // Comes first, because restAt() hides the arrow and passFocus() has to see whether it still
    // holds the focus.
    passFocus(*mLeftArrow, *mCards.front());
    restAt(FIRST_CARDS_X);
}

void LevelCarousel::showLastCards() {
    passFocus(*mRightArrow, *mCards.back());
    restAt(LAST_CARDS_X);
}

void LevelCarousel::setUpCards() {
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        setUpCard(level);
    }
    updateArrows();
}

void LevelCarousel::setUpCard(int level) {
    XDisplayObject& card = *mCards[level];
    auto& picture = requireElement<XButton>(card, "uiBtLevel");
    // Elements count levels from 0 and picture files from 1, so the card uiLevel00 shows
    // level01.atf.
    picture.setUrl(fmt::format("compress/level{:02}.atf", level + 1), "dark_block");
    picture.setData(level);
    requireElement(card, "uiBtHighscore").setData(level);
    requireElement<XText>(card, "uiLevelCost").setText(Locale::number(costsOf(level).getResource(Resources::TOMATO)));
    requireElement(card, "uiLockContainer").setVisible(!ProfileManager::getInstance().isLevelUnlocked(level));
}

void LevelCarousel::onSlide(XEvent& event) {
    moveTo(Utils::fClamp(mContainer->x() - event.getData<XSlideData>()->delta, LAST_CARDS_X, FIRST_CARDS_X));
    mLeftArrow->setVisible(false);
    mRightArrow->setVisible(false);
}

void LevelCarousel::onSlideFinished() {
    // Compares with the midpoint, -300: a container left at -310 goes on to -600, and one left at
    // exactly -300 returns to 0.
    restAt(mContainer->x() < (FIRST_CARDS_X + LAST_CARDS_X) / 2 ? LAST_CARDS_X : FIRST_CARDS_X);
}

void LevelCarousel::moveTo(double x) {
    const double progress = x / LAST_CARDS_X;
    fadeCard(*mCards.front(), 1 - progress);
    fadeCard(*mCards.back(), progress);
    mContainer->setX(x);
}

void LevelCarousel::restAt(double x) {
    moveTo(x);
    updateArrows();
}

void LevelCarousel::updateArrows() {
    // Exact comparison works because restAt() sets the very constants; anywhere between them both
    // arrows are hidden.
    mLeftArrow->setVisible(mContainer->x() == LAST_CARDS_X);
    mRightArrow->setVisible(mContainer->x() == FIRST_CARDS_X);
}

} // namespace tobrik
