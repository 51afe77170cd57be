/*
 * Holds the helpers behind the screens' layouts: the error for a missing element, the walk that
 * collects drawn areas, and the wobble.
 */
#include "screens/utils/Elements.h"

#include "system/ui/XText.h"
#include "system/ui/animation/XAnimations.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tobrik {

void throwMissingElement(std::string_view name) {
    throw std::runtime_error(fmt::format("Element {} not found", name));
}

void addDrawnAreas(XDisplayObject& element, std::vector<Rectangle>& areas) {
    // Returns before the children are visited, so a hidden parent leaves out its whole subtree.
    if (!element.visible() || element.alpha() == 0) {
        return;
    }
    // An empty text adds no area of its own, but its children are still visited.
    if (auto* text = dynamic_cast<XText*>(&element)) {
        if (!text->text().empty()) {
            areas.push_back(text->canvasTextBounds());
        }
    } else if (element.getRenderer()) {
        areas.push_back(element.canvasBounds());
    }
    for (const auto& child : element.getChildren()) {
        addDrawnAreas(*child, areas);
    }
}

void addWobble(XDisplayObject& element, const Wobble& wobble) {
    element.addAnimation(make<XWobbleAnimation>(wobble.speed, wobble.scale, wobble.angle));
}

} // namespace tobrik
