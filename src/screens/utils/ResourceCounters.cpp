/*
 * Writes each new amount that a resource event carries into one of two texts of a screen, the
 * event's type choosing which. Other types are ignored.
 */
#include "screens/utils/ResourceCounters.h"

#include "enums/Resources.h"
#include "game/profile/ProfileManager.h"
#include "platform/base/Numbers.h"
#include "screens/utils/Elements.h"
#include "system/locale/Locale.h"
#include "system/ui/XText.h"

namespace tobrik {

// Nothing is written here, so the texts stay as they are until the first event.
ResourceCounters::ResourceCounters(XDisplayObject& screen)
    : mEmeralds(&requireElement<XText>(screen, "uiDiamondText")),
      mTomatoes(&requireElement<XText>(screen, "uiTomatoText")) {
    registerXEventListener(ProfileManager::getInstance(), ProfileManager::RESOURCE_UPDATE_EVENT,
                           {this, &ResourceCounters::onResourceUpdate});
}

void ResourceCounters::onResourceUpdate(XEvent& event) {
    const auto& update = *event.getData<ResourceUpdate>();
    // An update without a value is shown as 0.
    const int amount = toInt(update.value.value_or(0));
    if (update.type == Resources::MTX) {
        mEmeralds->setText("X " + Locale::number(amount));
    } else if (update.type == Resources::TOMATO) {
        mTomatoes->setText(Locale::number(amount) + " X");
    }
}

} // namespace tobrik
