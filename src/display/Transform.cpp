/*
 * Inverts affine maps and bounds mapped rectangles by formula, without visiting the corners.
 */
#include "display/Transform.h"

#include <limits>

namespace tobrik::display {

Transform Transform::inverse() const {
    const double determinant = a * d - b * c;
    // A scale of 2 by 4 has the determinant 8, and its inverse scales by 4/8 and 2/8.
    const double factor = determinant != 0 ? 1 / determinant : std::numeric_limits<double>::quiet_NaN();
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

Rectangle Transform::boundsOf(const Rectangle& rectangle) const {
    const Point center = apply(rectangle.center());
    // A quarter turn (a = 0, b = 1, c = -1, d = 0) makes 4 by 2 into 2 by 4.
    const double width = std::abs(a * rectangle.width) + std::abs(c * rectangle.height);
    const double height = std::abs(b * rectangle.width) + std::abs(d * rectangle.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

} // namespace tobrik::display
