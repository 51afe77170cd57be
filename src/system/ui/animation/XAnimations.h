#pragma once

#include "system/ui/animation/XAnimation.h"

namespace tobrik {

/// How a screen comes: from nothing and half its size.
class XFadeInAnimation final : public XAnimation {
public:
    XFadeInAnimation();

private:
    void compute() override;
};

/// How a screen goes: it fades while it grows by `scaleOut` times its size. The duration is in milliseconds.
class XFadeOutAnimation final : public XAnimation {
public:
    explicit XFadeOutAnimation(std::uint32_t duration = 300, double scaleOut = 3)
        : XAnimation(duration), mScaleOut(scaleOut) {}

private:
    void compute() override;

    const double mScaleOut;
};

/// Pulses by `scaleSize` and rocks by `angle` degrees to either side, without end.
class XWobbleAnimation final : public XAnimation {
public:
    explicit XWobbleAnimation(double speed = 1, double scaleSize = 0.05, double angle = 15);

private:
    void compute() override;

    const double mSpeed;
    const double mScaleSize;
    const double mAngle;
};

/// Marks the element that has the key focus: it pulses and glows.
class XFocusAnimation final : public XAnimation {
public:
    explicit XFocusAnimation(double speed = 2, double scaleSize = 0.01);

private:
    void compute() override;

    const double mSpeed;
    const double mScaleSize;
};

/// A button's answer to a tap: it swells and brightens once.
class XBlubbAnimation final : public XAnimation {
public:
    explicit XBlubbAnimation(double speed = 1, double scaleSize = 0.2);

private:
    void compute() override;

    const double mSpeed;
    const double mScaleSize;
};

} // namespace tobrik
