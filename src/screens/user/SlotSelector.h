#pragma once

#include "platform/base/Ref.h"
#include "screens/user/ShopEntry.h"

#include <vector>

namespace tobrik {

class XDisplayObject;
class XImage;

/// The equipment screen's carousel for one slot: none, and the owned items that go there. The choice in its middle is
/// put on the hero's picture, and into the profile's slot, at once.
class SlotSelector final {
public:
    /// Starts at what the profile's slot holds.
    SlotSelector(int slot, XDisplayObject& view, XDisplayObject& hero);

    bool shows(const XDisplayObject& control) const;

    /// Goes one choice to the left (-1) or to the right (1), and round at the ends.
    void turn(int step);

private:
    int neighbour(int step) const;
    void show();
    void dressHero(const ShopEntry& choice);

    int mSlot;
    Weak<XDisplayObject> mView;
    Weak<XDisplayObject> mHero;
    Weak<XImage> mArt;
    std::vector<ShopEntry> mChoices;
    int mIndex = 0;
};

} // namespace tobrik
