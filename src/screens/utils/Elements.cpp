#include "screens/utils/Elements.h"

#include "system/ui/animation/XAnimations.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tobrik {

void throwMissingElement(std::string_view name) {
    throw std::runtime_error(fmt::format("Element {} not found", name));
}

void addWobble(XDisplayObject& element, const Wobble& wobble) {
    element.addAnimation(make<XWobbleAnimation>(wobble.speed, wobble.scale, wobble.angle));
}

} // namespace tobrik
