#pragma once

#include "platform/base/Singleton.h"
#include "system/clock/IClockObject.h"
#include "system/events/XEventDispatcher.h"

#include <bitset>
#include <cstdint>

namespace tobrik {

/// The steps of the tutorial. The hero solves them, the overlay shows them, and the course stands until the last.
class TutorialManager final : public XEventDispatcher, public IClockObject {
public:
    // Both carry the step as an `int`.
    static constexpr EventType TUTORIAL_NEW_STEP = "tutorialNewStep";
    static constexpr EventType TUTORIAL_STEP_SOLVED = "tutorialStepSolved";

    static constexpr int STEP0_START = -1;
    static constexpr int STEP1_FLY_UP = 0;
    static constexpr int STEP2_WOOSH = 1;
    static constexpr int STEP3 = 2; ///< a few words of advice
    static constexpr int STEP4 = 3; ///< the end

    static TutorialManager& getInstance() { return Singleton<TutorialManager>::get(); }

    void start();
    bool isTutorial() const { return mIsTutorial; }

    int getCurrentStep() const { return mStep; }
    void setStep(int step);

    /// A step may be solved before it has begun; it is then shown only briefly.
    void solveStep(int step);

    void update(double delta) override;

private:
    bool isSolved(int step) const;
    void scheduleNextStep(std::uint32_t delay);

    int mStep = STEP0_START;
    std::uint32_t mStepChangeTime = 0; // milliseconds; 0 while no change is scheduled
    bool mIsTutorial = false;
    std::bitset<STEP4 + 1> mSteps;
};

} // namespace tobrik
