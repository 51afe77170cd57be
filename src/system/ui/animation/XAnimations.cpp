/*
 * Computes transform, colour and alpha for each kind of motion from the clock in XAnimation. The
 * fades and the swell follow progress and so end; the wobble and the focus pulse follow the
 * elapsed time through sine waves.
 */
#include "system/ui/animation/XAnimations.h"

#include <algorithm>
#include <numbers>

namespace tobrik {
namespace {

constexpr std::uint32_t FADE_IN_DURATION = 300; // milliseconds
constexpr std::uint32_t BLUBB_DURATION = 500;   // milliseconds
constexpr double PULSE_RATE = 0.005;            // radians a millisecond
constexpr double ROCK_RATE = 0.001;             // radians a millisecond

M3D uniformScale(double factor) {
    return M3D().createScaleMatrix(factor, factor, factor);
}

M3D flatScale(double factor) {
    return M3D().createScaleMatrix(factor, factor);
}

} // namespace

XFadeInAnimation::XFadeInAnimation() : XAnimation(FADE_IN_DURATION) {}

void XFadeInAnimation::compute() {
    mAlpha = getProgress();
    // Halfway, at 150 ms, alpha is 0.5 and the scale 0.75.
    mTransformMatrix = uniformScale(0.5 + 0.5 * getProgress());
}

void XFadeOutAnimation::compute() {
    mAlpha = std::max(1 - getProgress(), 0.0);
    // With a scaleOut of 3 it ends at 4 times its size. Unlike alpha, the scale isn't held at the
    // end.
    mTransformMatrix = uniformScale(1 + getProgress() * mScaleOut);
}

XWobbleAnimation::XWobbleAnimation(double speed, double scaleSize, double angle)
    : XAnimation(DEFAULT_DURATION, true), mSpeed(speed), mScaleSize(scaleSize), mAngle(angle) {
    // This restarts the clock that the base constructor started. A negative time still moves the
    // sines, so the delay shifts the phase without a pause.
    startOutOfPhase();
}

void XWobbleAnimation::compute() {
    // Progress would jump back to 0 at each loop, in the middle of a wave. At speed 1 a pulse
    // takes about 1257 ms, a rock about 6283 ms.
    const double time = getTimeSinceStart() * mSpeed;
    mTransformMatrix = flatScale(1 + mScaleSize * std::sin(PULSE_RATE * time));
    mTransformMatrix.appendRotation(V3D::Z_AXIS, mAngle * std::sin(ROCK_RATE * time));
}

XFocusAnimation::XFocusAnimation(double speed, double scaleSize)
    : XAnimation(DEFAULT_DURATION, true), mSpeed(speed), mScaleSize(scaleSize) {
    startOutOfPhase();
}

void XFocusAnimation::compute() {
    const double pulse = std::sin(PULSE_RATE * getTimeSinceStart() * mSpeed);
    mTransformMatrix = flatScale(1 + mScaleSize * pulse);
    // The factor runs from 1 to 2, so the colours are never darkened.
    mColorMatrix = uniformScale(1.5 + 0.5 * pulse);
}

XBlubbAnimation::XBlubbAnimation(double speed, double scaleSize)
    : XAnimation(BLUBB_DURATION), mSpeed(speed), mScaleSize(scaleSize) {}

void XBlubbAnimation::compute() {
    // At speed 1 this is half a wave, 0 at both ends: by default the scale peaks at 1.2 and the
    // colour at 1.5 after 250 ms.
    const double swell = std::sin(getProgress() * mSpeed * std::numbers::pi);
    mTransformMatrix = flatScale(1 + mScaleSize * swell);
    mColorMatrix = uniformScale(1 + 0.5 * swell);
}

} // namespace tobrik
