/*
 * Gives the game static helpers on top of the platform: a stored frame time, the stage, edits of
 * the overlay tree, one shared random generator and padded numbers. The code here sets the time
 * only in updateTimer(), so whoever reads it between two calls gets the same value.
 */
#include "system/utils/Utils.h"

#include "platform/Platform.h"
#include "platform/base/Singleton.h"
#include "platform/overlay/OverlayContainer.h"
#include "system/math/Random.h"
#include "system/utils/Text.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

struct SharedRandom {
    Random generator{0};
};

} // namespace

void Utils::updateTimer() {
    timer = Platform::get().milliseconds();
}

platform::Stage& Utils::stage() {
    return Platform::get().stage();
}

void Utils::removeFromParent(platform::OverlayObject* object) {
    if (object && object->parent()) {
        object->parent()->removeChild(object);
    }
}

void Utils::removeChildren(platform::OverlayContainer* container) {
    // Index 0 is taken every time because the children behind it move up; an index that counted
    // upward would skip every second one.
    while (container && container->numChildren() > 0) {
        container->removeChild(&container->getChildAt(0));
    }
}

int Utils::countChildren(const platform::OverlayContainer* container) {
    int count = 0;
    for (int i = 0; container && i < container->numChildren(); ++i) {
        // The cast gives null for a child that is no container, and null counts as 0, which ends
        // the recursion.
        count += 1 + countChildren(dynamic_cast<const platform::OverlayContainer*>(&container->getChildAt(i)));
    }
    return count;
}

Random& Utils::rand() {
    return Singleton<SharedRandom>::get().generator;
}

std::string Utils::ndigits(double value, int digits) {
    // Pads the text of the number: 7 with 3 digits becomes "007", and 1234 with 2 digits stays
    // whole.
    return fmt::format("{:0>{}}", text::fromNumber(value), digits);
}

} // namespace tobrik
