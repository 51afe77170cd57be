/*
 * Drives the tutorial's display from two sides: TutorialManager's step event changes the text, the
 * block and the hand's picture, while update() animates the hand from Utils::timer.
 * onLoadComplete() looks up the elements that both paths then use. Fire TV takes branches of its
 * own, with other texts for the first two steps and a hand that taps at a shifted place instead of
 * swiping.
 */
#include "screens/ingame/TutorialOverlay.h"

#include "game/TutorialManager.h"
#include "screens/utils/Elements.h"
#include "system/hardware/Device.h"
#include "system/ui/XImage.h"
#include "system/ui/XText.h"
#include "system/utils/Utils.h"

namespace tobrik {
namespace {

constexpr Wobble HAND_PULSE{.speed = 2, .scale = 0.1, .angle = 0};

constexpr double REMOTE_KEY_DISTANCE = 130; // UI units

constexpr std::uint32_t TAP_TIME = 250;    // milliseconds that the finger stays down, and then up
constexpr std::uint32_t SWIPE_TIME = 1000; // milliseconds, at one UI unit each

} // namespace

void TutorialOverlay::onCreated() {
    load("TutorialOverlay.xml");
}

void TutorialOverlay::onLoadComplete() {
    TobrikScreen::onLoadComplete();
    registerXEventListener(TutorialManager::getInstance(), TutorialManager::TUTORIAL_NEW_STEP,
                           {this, &TutorialOverlay::onNewStep});
    mBlock = &requireElement(*this, "uiBlock");
    mHand = &requireElement<XImage>(*this, "uiTutorial");
    mText = &requireElement<XText>(*this, "uiText");
    mText->setVisible(false);
    if (Device::isAmazonFireTVModel()) {
        requireElement(*this, "uiTutorialRemote").setVisible(true);
        mHand->setX(mHand->x() + REMOTE_KEY_DISTANCE);
        mHand->setY(mHand->y() + REMOTE_KEY_DISTANCE);
        mHand->setWobble(false);
    } else {
        addWobble(*mHand, HAND_PULSE);
    }
    // The event announces new steps; the one already current when the layout arrives has to be
    // shown here.
    showCurrentStep();
}

void TutorialOverlay::onNewStep(XEvent& event) {
    mBlock->setVisible(false);
    mText->setVisible(false);
    const int step = *event.getData<int>();
    if (step == TutorialManager::STEP2_WOOSH) {
        mHand->setX(mHand->x() + REMOTE_KEY_DISTANCE);
    } else if (step == TutorialManager::STEP4) {
        close();
    }
    showCurrentStep();
}

void TutorialOverlay::showCurrentStep() {
    const bool hasRemote = Device::isAmazonFireTVModel();
    switch (TutorialManager::getInstance().getCurrentStep()) {
    case TutorialManager::STEP1_FLY_UP:
        mBlock->setVisible(true);
        showText(hasRemote ? "IDS_TUT_STEP1_FIRE_TV" : "IDS_TUT_STEP1");
        mTickStart = Utils::timer;
        break;
    case TutorialManager::STEP2_WOOSH:
        mBlock->setVisible(true);
        showText(hasRemote ? "IDS_TUT_STEP2_FIRE_TV" : "IDS_TUT_STEP2");
        mHand->setImage("one_finger_tap_woosh");
        break;
    case TutorialManager::STEP3: showText("IDS_TUT_STEP3"); break;
    default: break;
    }
}

void TutorialOverlay::showText(std::string_view textID) {
    mText->setText(textID);
    mText->setVisible(true);
}

void TutorialOverlay::update(double delta) {
    TobrikScreen::update(delta);
    // Until onLoadComplete() has run there is no hand to animate.
    if (!mHand) {
        return;
    }
    const int step = TutorialManager::getInstance().getCurrentStep();
    if (step == TutorialManager::STEP2_WOOSH && !Device::isAmazonFireTVModel()) {
        // Runs x from -500 to 499 and then jumps back. The 2.0 keeps the subtraction in floating
        // point, so that the first half comes out negative.
        mHand->setX(Utils::timer % SWIPE_TIME - SWIPE_TIME / 2.0);
    } else if (step == TutorialManager::STEP1_FLY_UP || step == TutorialManager::STEP2_WOOSH) {
        // Half a tap time is added so that the first press is short: the finger is down for 125 ms
        // after mTickStart, up until 375, down until 625, and so on.
        const bool isUp = (Utils::timer - mTickStart + TAP_TIME / 2) / TAP_TIME % 2 == 1;
        mHand->setImage(isUp ? "one_finger_tap_up" : "one_finger_tap");
    }
}

} // namespace tobrik
