/*
 * Works out a box's place within its parent, on demand. A changed field marks the bounds as dirty,
 * and `bounds` recalculates them when next asked. As `calcBounds` asks for the parent's bounds
 * first, dirty ancestors are settled from the top down. The result is a rectangle and a
 * translation, and `canvasBounds` adds up the translations along the ancestors.
 */
#include "system/ui/XBox.h"

#include "system/ui/enums/XAlign.h"

namespace tobrik {

void XBox::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

const Rectangle& XBox::bounds() {
    // The flag is cleared first, so a call that comes back here during the calculation gets the
    // earlier bounds instead of recursing.
    if (std::exchange(mBoundsDirty, false)) {
        calcBounds();
    }
    return mBounds;
}

Rectangle XBox::canvasBounds() {
    // Also brings this box's matrix up to date before the loop reads it.
    Rectangle rectangle = localBounds();
    for (const XBox* box = this; box; box = box->parentBox()) {
        rectangle.x += box->mLocalTransformMatrix.m41;
        rectangle.y += box->mLocalTransformMatrix.m42;
    }
    return rectangle;
}

Rectangle XBox::localBounds() {
    const Rectangle& laidOut = bounds();
    return {-pivotX(), -pivotY(), laidOut.width, laidOut.height};
}

void XBox::invalidateBounds() {
    // A box that is dirty already has told its children, so the walk down stops here.
    if (!std::exchange(mBoundsDirty, true)) {
        invalidateChildBounds();
    }
}

void XBox::calcBounds() {
    XBox* const parent = parentBox();
    // Must come before the scale and pivot are read, since laying out the parent updates those
    // too.
    const Rectangle frame = parent ? parent->bounds() : Rectangle();
    const Point frameScale = parent ? Point{parent->absolutScaleX(), parent->absolutScaleY()} : Point{1, 1};
    const Point framePivot = parent ? Point{parent->pivotX(), parent->pivotY()} : Point();

    const double fullWidth = mHorizontal.measure(frame.width, frameScale.x, mMargin);
    const double fullHeight = mVertical.measure(frame.height, frameScale.y, mMargin);
    const double left = x() * frameScale.x + XAlign::offsetX(mHAlign, frame.width - fullWidth) + mMargin + marginLeft();
    const double top = y() * frameScale.y + XAlign::offsetY(mVAlign, frame.height - fullHeight) + mMargin + marginTop();

    // The side margins cut into the full size: a width of 100 with margins of 10 and 5 leaves 85.
    mBounds = {frame.x + left, frame.y + top, fullWidth - marginRight() - marginLeft(),
               fullHeight - marginBottom() - marginTop()};
    // Leads from the parent's pivot to this box's: a left of 20, a pivot of 30 and a parent pivot
    // of 50 give 0.
    mLocalTransformMatrix.createTranslationMatrix(left + pivotX() - framePivot.x, top + pivotY() - framePivot.y, 0);
}

// A relative size wins over a fixed one, and NaN means unset; with neither, the length is 0. At
// scale 1 and margin 10, half of a parent length of 400 gives 180. A fixed size of 100 under a
// parent scale of 2 gives 160.
double XBox::Axis::measure(double parentLength, double parentScale, double margin) {
    absoluteScale = parentScale * scale;
    double length = 0;
    if (!std::isnan(relativeSize)) {
        // The parent's length already carries the parent's scale.
        length = (parentLength * relativeSize - 2 * margin) * scale;
    } else if (!std::isnan(size)) {
        length = (size - 2 * margin) * absoluteScale;
    }
    if (!std::isnan(relativePivot)) {
        pivot = length * relativePivot;
    }
    return length;
}

void XBox::change(double& field, double value) {
    // NaN differs from itself, so without the second test setting an unset field to unset would
    // invalidate the layout.
    if (field != value && !(std::isnan(field) && std::isnan(value))) {
        field = value;
        invalidateBounds();
    }
}

void XBox::change(std::string& field, std::string_view value) {
    if (field != value) {
        field = value;
        invalidateBounds();
    }
}

void XBox::setPivot(Axis& axis, double pivot) {
    // A relative pivot left in place would overwrite the fixed one at the next `measure`.
    change(axis.relativePivot, UNSET);
    change(axis.pivot, pivot);
}

// Takes the total offset, not a step: going from 10 to 15 shifts the box by 5. The finished layout
// is adjusted in place and nothing is marked dirty.
void XBox::moveTo(Point offset) {
    const Point shift{offset.x - mOffset.x, offset.y - mOffset.y};
    mOffset = offset;
    mBounds.x += shift.x;
    mBounds.y += shift.y;
    mLocalTransformMatrix.m41 += shift.x;
    mLocalTransformMatrix.m42 += shift.y;
}

} // namespace tobrik
