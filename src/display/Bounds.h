#pragma once

#include "platform/base/Rectangle.h"

#include <algorithm>
#include <optional>

namespace tobrik::display {

/// The smallest upright rectangle around all that is added to it.
class Bounds final {
public:
    void add(const Rectangle& rectangle) {
        const Rectangle soFar = mRectangle.value_or(rectangle);
        const double left = std::min(soFar.left(), rectangle.left());
        const double top = std::min(soFar.top(), rectangle.top());
        mRectangle = {left, top, std::max(soFar.right(), rectangle.right()) - left,
                      std::max(soFar.bottom(), rectangle.bottom()) - top};
    }

    /// All zero while nothing has been added.
    Rectangle rectangle() const { return mRectangle.value_or(Rectangle{}); }

private:
    std::optional<Rectangle> mRectangle;
};

} // namespace tobrik::display
