#pragma once

#include "platform/base/Rectangle.h"
#include "system/basic/BaseObject.h"

#include <bitset>
#include <cstdint>

namespace tobrik {

class InputEvent;
class KeyEvent;

/// Turns touches and keys into what the player wants of the hero: to rise, or to dash.
class HeroControls final : public BaseObject {
public:
    /// Takes one of `TobrikMode`'s types.
    using DashCallback = Callback<std::string_view>;

    explicit HeroControls(const DashCallback& onDash);

    /// The keys that work the menus count again only after they have been let go. Otherwise the Enter that started a
    /// run would end the hero's hovering, and an arrow key would spend a tomato.
    void ignoreHeldKeys() { mFreshKeys.reset(); }

    /// Asks for the dash of every arrow key that is held.
    void pollDashKeys() const;

    bool isRising() const;

private:
    static constexpr std::size_t KEY_CODES = 64;

    bool isHeld(std::uint32_t key) const;

    void onKeyDown(KeyEvent& event);
    void onTouch() { mTouchDown = true; }
    void onTouchFinished();
    void onSlide(InputEvent& event);

    DashCallback mOnDash;
    bool mTouchDown = false;
    Point mTouchDelta;                 // the slide so far, in thousands of pixels
    std::bitset<KEY_CODES> mFreshKeys; // pressed since play began
};

} // namespace tobrik
