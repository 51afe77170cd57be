#pragma once

#include "system/ui/XDisplayObject.h"

#include <string_view>
#include <vector>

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

/// Adds where the element and its subtree draw, in UI units on the canvas: the lines of each text, and the box of
/// everything else that has a picture. What is hidden or wholly transparent draws nothing.
void addDrawnAreas(XDisplayObject& element, std::vector<Rectangle>& areas);

/// A looping motion that draws the eye.
struct Wobble {
    double speed;
    double scale;
    double angle; ///< degrees
};

constexpr Wobble GENTLE_WOBBLE{.speed = 0.5, .scale = 0.025, .angle = 2};

void addWobble(XDisplayObject& element, const Wobble& wobble);

} // namespace tobrik
