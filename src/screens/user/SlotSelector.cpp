/*
 * Builds the choices for one equipment slot and shows the current one between its two neighbours.
 * The constructor collects them from the profile's items; after that, turn moves mIndex and show
 * brings the view, the profile's slot and the hero's picture into line with it.
 */
#include "screens/user/SlotSelector.h"

#include "game/profile/ProfileManager.h"
#include "platform/base/Numbers.h"
#include "screens/utils/Elements.h"
#include "system/ui/XImage.h"
#include "system/ui/XText.h"

#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

// The standing hero is twice the size of the flying one, and has his head further left in his picture.
constexpr double ART_SCALE = 2;
constexpr double HERO_CENTRE = 256;
constexpr double HEAD_SHIFT = -92;

// The family stays empty and there is no art, so choosing this entry empties the profile's slot
// and leaves the hero bare.
ShopEntry nothing() {
    ShopEntry entry;
    entry.nameID = entry.descriptionID = "IDS_SLOT_NOTHING";
    entry.icon = "no_item";
    return entry;
}

} // namespace

SlotSelector::SlotSelector(int slot, XDisplayObject& view, XDisplayObject& hero)
    : mSlot(slot), mView(&view), mHero(&hero), mChoices{nothing()} {
    const ProfileManager& profile = ProfileManager::getInstance();
    for (const std::string& item : profile.getItems()) {
        const Json data = profile.getItemData(item);
        ShopEntry entry = ShopEntry::read(json::textAt(data, "type"), json::integerAt(data, "level"), data);
        // An entry without a slot never equals a number, so it is skipped as well.
        if (entry.slot != slot) {
            continue;
        }
        // Taken before the entry is added, the size is the index it is about to get: 1 for the
        // first item, since "nothing" is at 0. If several levels of the family are owned, the last
        // one listed wins. Without a match the index stays 0.
        if (entry.family == profile.getSlot(slot)) {
            mIndex = static_cast<int>(mChoices.size());
        }
        mChoices.push_back(std::move(entry));
    }
    // This already writes to the profile: if the item in its slot was not found, the slot is
    // emptied.
    show();
}

bool SlotSelector::shows(const XDisplayObject& control) const {
    return mView == control.parent();
}

void SlotSelector::turn(int step) {
    mIndex = neighbour(step);
    show();
}

int SlotSelector::neighbour(int step) const {
    const int count = static_cast<int>(mChoices.size());
    // Adding the count keeps a step of -1 from going negative: at index 0 of 3, (0 - 1 + 3) % 3 is
    // 2. With a single choice the result is 0.
    return (mIndex + step + count) % count;
}

void SlotSelector::show() {
    const ShopEntry& choice = mChoices[mIndex];
    const bool hasItems = mChoices.size() > 1;
    requireElement<XImage>(*mView, "uiContainerLeft").setImage(mChoices[neighbour(-1)].icon);
    requireElement<XImage>(*mView, "uiContainerMiddle").setImage(choice.icon);
    requireElement<XImage>(*mView, "uiContainerRight").setImage(mChoices[neighbour(1)].icon);
    requireElement<XText>(*mView, "uiInfo").setText(hasItems ? choice.describe() : "IDS_SLOT_NO_ITEMS");
    requireElement(*mView, "uiInfobox").setEnabled(!hasItems);
    ProfileManager::getInstance().setSlot(mSlot, choice.family);
    dressHero(choice);
}

void SlotSelector::dressHero(const ShopEntry& choice) {
    // The old picture goes before the test for art, so that a choice without any also takes it
    // off.
    mArt = BaseObject::kill(mArt.lock());
    if (!choice.art) {
        return;
    }
    const auto art = make<XImage>(&mHero->context());
    art->setImage(choice.art->image);
    // An art position of (10, 10) lands at 2 * 10 + 256 - 92 = 184 across and 2 * 10 + 256 = 276
    // down.
    art->setX(toInt(ART_SCALE * choice.art->x + HERO_CENTRE + HEAD_SHIFT));
    art->setY(toInt(ART_SCALE * choice.art->y + HERO_CENTRE));
    mHero->addChild(art);
    mArt = art;
}

} // namespace tobrik
