/*
 * Gathers touches and key presses into two wishes. Rising is a state that the owner polls; a dash
 * is reported through the callback, at once for a slide and on every poll for a held arrow key, so
 * the callback has to cope with repeats. Enter and the arrow keys count only after a key-down
 * event has marked them as fresh.
 */
#include "game/entities/hero/HeroControls.h"

#include "game/entities/hero/TobrikMode.h"
#include "platform/events/InputEvents.h"
#include "system/input/InputManager.h"
#include "system/ui/XUIManager.h"

#include <cmath>

namespace tobrik {

namespace {

namespace Keyboard = platform::Keyboard;

constexpr double SWIPE_LENGTH = 0.1; // thousands of pixels

constexpr std::pair<std::uint32_t, std::string_view> DASH_KEYS[] = {{Keyboard::RIGHT, TobrikMode::MODE_SPEED},
                                                                    {Keyboard::UP, TobrikMode::MODE_SPEED_UP},
                                                                    {Keyboard::DOWN, TobrikMode::MODE_SPEED_DOWN}};

/// Empty for a slide that is too short, diagonal or backward.
std::string_view dashOf(Point slide) {
    // One axis must pass the limit while the other stays under it: (0.15, 0.04) is a forward dash,
    // but (0.15, 0.12) fails both tests and gives none.
    if (slide.x > SWIPE_LENGTH && std::abs(slide.y) < SWIPE_LENGTH) {
        return TobrikMode::MODE_SPEED;
    }
    if (std::abs(slide.y) > SWIPE_LENGTH && std::abs(slide.x) < SWIPE_LENGTH) {
        return slide.y > 0 ? TobrikMode::MODE_SPEED_DOWN : TobrikMode::MODE_SPEED_UP;
    }
    return {};
}

} // namespace

HeroControls::HeroControls(const DashCallback& onDash) : mOnDash(onDash) {
    InputManager& input = InputManager::getInstance();
    registerXEventListener(XUIManager::getInstance(), XUIManager::TOUCH_OUTSIDE, {this, &HeroControls::onTouch});
    registerXEventListener(input, InputManager::TOUCH_FINISHED_EVENT, {this, &HeroControls::onTouchFinished});
    registerXEventListener(input, InputManager::SLIDE_EVENT, {this, &HeroControls::onSlide});
    registerXEventListener(input, InputManager::KEY_DOWN, {this, &HeroControls::onKeyDown});
}

void HeroControls::pollDashKeys() const {
    for (const auto& [key, type] : DASH_KEYS) {
        if (isHeld(key)) {
            mOnDash(type);
        }
    }
}

bool HeroControls::isRising() const {
    return mTouchDown || isHeld(Keyboard::ENTER) || InputManager::getInstance().isKeyDown(Keyboard::SPACE);
}

bool HeroControls::isHeld(std::uint32_t key) const {
    // Letting a key go does not clear its fresh mark, so the key must also be down right now.
    return mFreshKeys.test(key) && InputManager::getInstance().isKeyDown(key);
}

void HeroControls::onKeyDown(KeyEvent& event) {
    // The bitset has no bit for higher codes, and set would throw for them.
    if (event.getKeyCode() < KEY_CODES) {
        mFreshKeys.set(event.getKeyCode());
    }
}

void HeroControls::onTouchFinished() {
    mTouchDown = false;
    mTouchDelta = {};
}

void HeroControls::onSlide(InputEvent& event) {
    mTouchDelta.x += event.getDeltaSlideX();
    mTouchDelta.y += event.getDeltaSlideY();
    if (const std::string_view type = dashOf(mTouchDelta); !type.empty()) {
        // The slide starts again from zero, so a finger that keeps moving must cover the full
        // length once more before it asks for another dash.
        mTouchDelta = {};
        mOnDash(type);
    }
}

} // namespace tobrik
