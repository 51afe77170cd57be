#pragma once

#include "platform/base/Rectangle.h"
#include "system/events/XEventDispatcher.h"
#include "system/math/M3D.h"

#include <limits>
#include <string>

namespace tobrik {

/// The layout half of an element: the attributes that place it in its parent, and the rectangle that follows from them.
/// Lengths are in UI units.
///
/// The origin of a box is its pivot. A negative width or scale makes it reach left from its position, and mirrors it;
/// a negative scale mirrors the children as well.
class XBox : public XEventDispatcher {
public:
    /// The value of a size or relative pivot that was not given. A box without a size is a point.
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    /// The offset from the aligned position. Changing it shifts the box, by the unscaled difference, and lays nothing
    /// out again: the subtree follows through the transforms.
    double x() const { return mOffset.x; }
    double y() const { return mOffset.y; }
    void setX(double x) { moveTo({x, y()}); }
    void setY(double y) { moveTo({x(), y}); }

    double width() const { return mHorizontal.size; }
    double height() const { return mVertical.size; }
    void setWidth(double width) { change(mHorizontal.size, width); }
    void setHeight(double height) { change(mVertical.size, height); }

    /// Fractions of the parent's size. Unless they are `UNSET` they win over the absolute size.
    double relativeWidth() const { return mHorizontal.relativeSize; }
    double relativeHeight() const { return mVertical.relativeSize; }
    void setRelativeWidth(double fraction) { change(mHorizontal.relativeSize, fraction); }
    void setRelativeHeight(double fraction) { change(mVertical.relativeSize, fraction); }

    double scaleX() const { return mHorizontal.scale; }
    double scaleY() const { return mVertical.scale; }
    void setScaleX(double scale) { change(mHorizontal.scale, scale); }
    void setScaleY(double scale) { change(mVertical.scale, scale); }
    void setScale(double scale);

    /// From the top left corner. Setting one switches the relative pivot off.
    double pivotX() const { return mHorizontal.pivot; }
    double pivotY() const { return mVertical.pivot; }
    void setPivotX(double pivot) { setPivot(mHorizontal, pivot); }
    void setPivotY(double pivot) { setPivot(mVertical, pivot); }

    double relativePivotX() const { return mHorizontal.relativePivot; }
    double relativePivotY() const { return mVertical.relativePivot; }
    void setRelativePivotX(double fraction) { change(mHorizontal.relativePivot, fraction); }
    void setRelativePivotY(double fraction) { change(mVertical.relativePivot, fraction); }

    /// One of `XAlign`.
    const std::string& hAlign() const { return mHAlign; }
    const std::string& vAlign() const { return mVAlign; }
    void setHAlign(std::string_view align) { change(mHAlign, align); }
    void setVAlign(std::string_view align) { change(mVAlign, align); }

    double margin() const { return mMargin; }
    double marginLeft() const { return mHorizontal.marginBefore; }
    double marginRight() const { return mHorizontal.marginAfter; }
    double marginTop() const { return mVertical.marginBefore; }
    double marginBottom() const { return mVertical.marginAfter; }
    void setMargin(double margin) { change(mMargin, margin); }
    void setMarginLeft(double margin) { change(mHorizontal.marginBefore, margin); }
    void setMarginRight(double margin) { change(mHorizontal.marginAfter, margin); }
    void setMarginTop(double margin) { change(mVertical.marginBefore, margin); }
    void setMarginBottom(double margin) { change(mVertical.marginAfter, margin); }

    /// The products of the scales from the root down, as of the last layout.
    double absolutScaleX() const { return mHorizontal.absoluteScale; }
    double absolutScaleY() const { return mVertical.absoluteScale; }

    /// The rectangle as it was laid out on the canvas; it does not follow an ancestor's later shifts.
    const Rectangle& bounds();

    /// Where the box lies on the canvas now, animations aside.
    Rectangle canvasBounds();

    /// The rectangle as seen from the box's own origin.
    Rectangle localBounds();

    /// The translation from the parent's origin.
    const M3D& getLocalTransform() const { return mLocalTransformMatrix; }

    /// Has this box and all inside it laid out again when their bounds are next read.
    void invalidateBounds();

protected:
    virtual XBox* parentBox() const = 0;
    virtual void invalidateChildBounds() = 0;

    /// Sets the rectangle and the local transform.
    virtual void calcBounds();

    Rectangle mBounds;

    /// While this is set, it is also set on every descendant.
    bool mBoundsDirty = true;

private:
    /// What is the same for width and height.
    struct Axis {
        double size = UNSET;
        double relativeSize = UNSET;
        double scale = 1;
        double absoluteScale = 1;
        double pivot = 0;
        double relativePivot = 0.5;
        double marginBefore = 0;
        double marginAfter = 0;

        /// Returns the length before the one-sided margins come off, and sets the absolute scale and the pivot.
        double measure(double parentLength, double parentScale, double margin);
    };

    void change(double& field, double value);
    void change(std::string& field, std::string_view value);
    void setPivot(Axis& axis, double pivot);
    void moveTo(Point offset);

    Point mOffset;
    Axis mHorizontal;
    Axis mVertical;
    double mMargin = 0;
    std::string mHAlign;
    std::string mVAlign;
    M3D mLocalTransformMatrix;
};

} // namespace tobrik
