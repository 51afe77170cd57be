#pragma once

#include "system/ui/XDisplayObject.h"

#include <string_view>

namespace tobrik {

[[noreturn]] void throwMissingElement(std::string_view name);

/// An element that a screen cannot do without. Throws if the layout has none of that name and kind.
template <class Element = XDisplayObject>
Element& requireElement(XDisplayObject& parent, std::string_view name) {
    auto* element = parent.findAs<Element>(name);
    if (!element) {
        throwMissingElement(name);
    }
    return *element;
}

/// A looping motion that draws the eye.
struct Wobble {
    double speed;
    double scale;
    double angle; ///< degrees
};

constexpr Wobble GENTLE_WOBBLE{.speed = 0.5, .scale = 0.025, .angle = 2};

void addWobble(XDisplayObject& element, const Wobble& wobble);

} // namespace tobrik
