#include "screens/VersionTooOld.h"

#include "screens/utils/Elements.h"
#include "system/config/Settings.h"
#include "system/ui/XButton.h"

namespace tobrik {

void VersionTooOld::onCreated() {
    block();
    load("VersionTooOld.xml");
}

void VersionTooOld::onLoadComplete() {
    // Without the store's address there is nowhere to get the latest version from here.
    requireElement(*this, "uiBt1").setVisible(!Settings::get().storeUrl.empty());
    TobrikScreen::onLoadComplete();
}

void VersionTooOld::onButtonClick(XButton& button) {
    if (button.name() == "uiBt1") {
        openLink("IDS_PLAY_STORE_URL", Settings::get().storeUrl);
    } else {
        TobrikScreen::onButtonClick(button);
    }
}

} // namespace tobrik
