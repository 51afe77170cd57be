#pragma once

#include "platform/base/JsonText.h"
#include "platform/base/Ref.h"

#include <array>

namespace tobrik {

namespace display {
class Image;
class Sprite;
} // namespace display

class Bonus;

/// The hero's equipment: the pictures of what he wears, and what all of it adds to his values.
class Outfit final {
public:
    explicit Outfit(display::Sprite& wearer) : mWearer(wearer) {}

    /// Puts on what the profile's slots hold. Returns the hero's own values, plus those of the worn items and of the
    /// owned ones that need not be worn.
    Bonus equip();

    /// Shows a shop entry's picture in place of the one in its slot.
    void wear(const Json& item);

    void bringToFront();

private:
    void takeOff(Ref<display::Image>& image);

    display::Sprite& mWearer;
    std::array<Ref<display::Image>, 2> mSlotImage;
};

} // namespace tobrik
