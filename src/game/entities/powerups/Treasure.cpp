/*
 * Shows a resource as a pulsing picture and can book one of it to the profile. Derived classes
 * decide in onCollision() whether to call payOut().
 */
#include "game/entities/powerups/Treasure.h"

#include "game/profile/ProfileManager.h"
#include "platform/Platform.h"

namespace tobrik {
namespace {

constexpr double PULSE_SPEED = 0.005; // radians per millisecond
constexpr double PULSE_SCALE = 0.07;
constexpr double PULSE_TURN = 0.25; // radians

} // namespace

// mResource only refers to the text passed in, which must outlive the treasure.
Treasure::Treasure(std::string_view resource, double x, double y) : PowerUp(x, y), mResource(resource) {}

void Treasure::onShow() {
    if (!mImage) {
        mImage = make<display::Image>(getSpriteTexture(mResource));
        addChild(mImage);
        centerPivot();
    }
    PowerUp::onShow();
}

void Treasure::update(double delta) {
    PowerUp::update(delta);
    const double now = Platform::get().milliseconds();
    // One sine drives size and tilt: in about 1257 milliseconds the scale runs between 0.43 and
    // 0.57 and the turn between -0.25 and 0.25 radians.
    const double pulse = std::sin((mTimerOffset + now) * PULSE_SPEED);
    setScale(SCALE + PULSE_SCALE * pulse);
    setRotation(PULSE_TURN * pulse);
}

void Treasure::payOut() const {
    ResourceBundle treasure;
    treasure.setResource(mResource, 1);
    ProfileManager::getInstance().add(treasure);
}

} // namespace tobrik
