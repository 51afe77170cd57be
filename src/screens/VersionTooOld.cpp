#include "screens/VersionTooOld.h"

#include "system/config/Settings.h"
#include "system/ui/XButton.h"

namespace tobrik {

void VersionTooOld::onCreated() {
    block();
    load("VersionTooOld.xml");
}

void VersionTooOld::onButtonClick(XButton& button) {
    if (button.name() == "uiBt1") {
        openLink("IDS_PLAY_STORE_URL", Settings::get().storeUrl);
    } else {
        TobrikScreen::onButtonClick(button);
    }
}

} // namespace tobrik
