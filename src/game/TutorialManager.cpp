/*
 * Moves a tutorial step by step from the game clock. Solving the current step sets a deadline, and
 * update goes on to the next step once that has passed; listeners hear of both by events. Flags
 * remember steps solved ahead of their turn.
 */
#include "game/TutorialManager.h"

#include "game/Game.h"
#include "game/IGameScreens.h"
#include "system/clock/ClockManager.h"
#include "system/utils/Utils.h"

namespace tobrik {

namespace {

constexpr double LEAD_IN = 250;                 // units scrolled before the first step
constexpr std::uint32_t SOLVED_DELAY = 500;     // milliseconds
constexpr std::uint32_t ADVICE_DURATION = 4000; // milliseconds

bool isStep(int step) {
    return step >= TutorialManager::STEP1_FLY_UP && step <= TutorialManager::STEP4;
}

} // namespace

void TutorialManager::start() {
    ClockManager::getInstance().addClockObject(this);
    IGameScreens::get().showTutorialOverlay();
    mIsTutorial = true;
    // In a manager that has never run, the step is already STEP0_START, so this returns early and
    // sends no event.
    setStep(STEP0_START);
}

void TutorialManager::setStep(int step) {
    if (step == mStep) {
        return;
    }
    mStep = step;
    dispatchSimpleXEvent(TUTORIAL_NEW_STEP, step);
    if (step == STEP3) {
        scheduleNextStep(ADVICE_DURATION);
    } else if (step == STEP4) {
        mIsTutorial = false;
        // Cleared before the check below, so that a flag for STEP4 cannot schedule a step beyond
        // the last.
        mSteps.reset();
    }
    if (isSolved(step)) {
        scheduleNextStep(SOLVED_DELAY);
    }
}

void TutorialManager::solveStep(int step) {
    // STEP0_START is -1 and has no bit; std::bitset::set throws on a position out of range.
    if (isStep(step)) {
        mSteps.set(step);
    }
    if (step == mStep) {
        scheduleNextStep(SOLVED_DELAY);
    }
}

void TutorialManager::update(double) {
    if (mStep == STEP0_START && Game::sExtraScrollPos > LEAD_IN) {
        setStep(STEP1_FLY_UP);
    }
    if (mStepChangeTime != 0 && mStepChangeTime < Utils::timer) {
        // Cleared before setStep, which may set a new deadline that a later clearing would erase.
        mStepChangeTime = 0;
        setStep(mStep + 1);
    }
}

bool TutorialManager::isSolved(int step) const {
    return isStep(step) && mSteps.test(step);
}

void TutorialManager::scheduleNextStep(std::uint32_t delay) {
    mStepChangeTime = Utils::timer + delay;
    dispatchSimpleXEvent(TUTORIAL_STEP_SOLVED, mStep);
}

} // namespace tobrik
