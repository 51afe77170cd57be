#pragma once

#include "baker/pictures/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace tobrik::baker {

/// A transparent surface to draw on with cairo.
class Canvas final {
public:
    explicit Canvas(Size size);

    cairo_t* context() const { return mContext.get(); }
    Bitmap toBitmap() const;

private:
    Size mSize;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mContext;
};

} // namespace tobrik::baker
