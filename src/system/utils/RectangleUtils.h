#pragma once

#include "platform/base/Rectangle.h"

#include <algorithm>

namespace tobrik::RectangleUtils {

/// The overlap. Rectangles that only touch share an edge; those that lie apart give the empty rectangle.
inline Rectangle intersect(const Rectangle& rect1, const Rectangle& rect2) {
    const double left = std::max(rect1.left(), rect2.left());
    const double right = std::min(rect1.right(), rect2.right());
    const double top = std::max(rect1.top(), rect2.top());
    const double bottom = std::min(rect1.bottom(), rect2.bottom());
    return left > right || top > bottom ? Rectangle{} : Rectangle{left, top, right - left, bottom - top};
}

} // namespace tobrik::RectangleUtils
