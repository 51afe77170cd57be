#pragma once

#include "platform/base/Rectangle.h"
#include "system/basic/BaseObject.h"

#include <bitset>

namespace tobrik {

class InputEvent;

/// Turns touches and keys into what the player wants of the hero: to rise, or to dash.
class HeroControls final : public BaseObject {
public:
    /// Takes one of `TobrikMode`'s types.
    using DashCallback = Callback<std::string_view>;

    explicit HeroControls(const DashCallback& onDash);

    /// The keys that work the menus count again only after they have been let go. Otherwise the Enter that started a
    /// run would end the hero's hovering, and an arrow key would spend a tomato.
    void ignoreHeldKeys();

    /// Asks for the dash of every arrow key that is held. Call it in each frame of play, before `isRising`.
    void update();

    bool isRising() const;

private:
    static constexpr int KEY_CODES = 64;

    bool isHeld(int key) const;

    void onTouch() { mTouchDown = true; }
    void onTouchFinished();
    void onSlide(InputEvent& event);

    DashCallback mOnDash;
    bool mTouchDown = false;
    Point mTouchDelta; // the slide so far, in thousands of pixels
    std::bitset<KEY_CODES> mIgnoredKeys;
};

} // namespace tobrik
