#pragma once

#include "screens/TobrikScreen.h"

#include <cstdint>

namespace tobrik {

/// Shows each step of the tutorial as a text and a hand that acts it out, and closes itself after the last.
class TutorialOverlay final : public TobrikScreen {
public:
    void onCreated() override;

    void update(double delta) override;

private:
    void onLoadComplete() override;
    void onNewStep(XEvent& event);
    void showCurrentStep();
    void showText(std::string_view textID);

    Weak<XDisplayObject> mBlock;
    Weak<XImage> mHand;
    Weak<XText> mText;
    std::uint32_t mTickStart = 0; // milliseconds
};

} // namespace tobrik
