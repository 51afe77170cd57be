/*
 * Loads the notice's layout, then fills in the message and sets the picture pulsing.
 */
#include "screens/utils/PleaseWait.h"

#include "screens/utils/Elements.h"
#include "system/ui/XText.h"

namespace tobrik {
namespace {

// An angle of 0 leaves out the tilt, so the picture only changes its size.
constexpr Wobble SLOW_PULSE{.speed = 0.5, .scale = 0.05, .angle = 0};

} // namespace

// The message is kept until onLoadComplete, as its text element comes with the layout.
PleaseWait::PleaseWait(std::string_view message) : mMessage(message) {}

void PleaseWait::onCreated() {
    block();
    load("PleaseWait.xml");
}

void PleaseWait::onLoadComplete() {
    requireElement<XText>(*this, "uiMessage").setText(mMessage);
    addWobble(requireElement(*this, "uiImgTobrik"), SLOW_PULSE);
    TobrikScreen::onLoadComplete();
}

} // namespace tobrik
