#pragma once

#include "platform/base/Rectangle.h"

namespace tobrik::display {

/// An affine map of the plane: (x, y) goes to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// This transform first, then the other.
    Transform operator*(const Transform& then) const {
        const Point origin = then.apply({tx, ty});
        return {a * then.a + b * then.c,
                a * then.b + b * then.d,
                c * then.a + d * then.c,
                c * then.b + d * then.d,
                origin.x,
                origin.y};
    }

    /// The way back. If there is none, because a scale is 0, every point comes out as not a number.
    Transform inverse() const;

    /// The smallest upright rectangle around the mapped one.
    Rectangle boundsOf(const Rectangle& rectangle) const;
};

} // namespace tobrik::display
